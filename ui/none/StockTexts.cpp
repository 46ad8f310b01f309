// Platforms whose buttons take their texts from the toolkit itself: nothing more to do.

#include "ui/StockTexts.h"

#include <wx/translation.h>

void TranslatePlatformStockButtons()
{
}

// The catalogue installed with the toolkit (on Debian, by wx3.2-i18n).
wxTranslationsLoader* NewCatalogueLoader()
{
    return new wxFileTranslationsLoader;
}
