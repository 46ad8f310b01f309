#ifndef GRAVIK_UI_DESKTOPLANGUAGE_H
#define GRAVIK_UI_DESKTOPLANGUAGE_H

// Lets the platform's own dialogs (choosing a file, printing, page setup) speak the desktop's
// language, as they do in every other program there; the program's own texts stay Polish. Only
// the language of messages is taken from the desktop: numbers keep the "C" convention (platform
// file). Called first thing at start, before any such dialog exists.
void UseDesktopLanguageInPlatformDialogs();

#endif
