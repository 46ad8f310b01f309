#ifndef GRAVIK_UI_STOCKTEXTS_H
#define GRAVIK_UI_STOCKTEXTS_H

// Makes the toolkit's own texts (the buttons of message boxes and of its dialogs) Polish, as
// the rest of the program is, whatever the desktop's language. Only the toolkit's catalogue
// is loaded: no locale is set, so numbers keep the "C" convention.
void UsePolishStockTexts();

// A loader of the toolkit's catalogue from where this platform's build keeps it (platform file).
class wxTranslationsLoader* NewCatalogueLoader();

// Hands the toolkit's translated button texts on to the platform's own stock buttons, where
// the platform draws some (platform file).
void TranslatePlatformStockButtons();

#endif
