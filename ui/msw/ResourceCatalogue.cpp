// The toolkit's Polish catalogue travels inside the executable, as a resource: the program is one
// file a lab copies anywhere.

#include "ui/look/StockTexts.h"

#include <wx/translation.h>

wxTranslationsLoader* NewCatalogueLoader()
{
    return new wxResourceTranslationsLoader;
}
