// Where the toolkit's catalogue is a file of its own, installed beside the toolkit (on Debian, by
// wx3.2-i18n): every platform but Windows.

#include "ui/look/StockTexts.h"

#include <wx/translation.h>

wxTranslationsLoader* NewCatalogueLoader()
{
    return new wxFileTranslationsLoader;
}
