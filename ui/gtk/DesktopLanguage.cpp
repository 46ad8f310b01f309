// GTK translates its own dialogs through gettext, which reads the messages' locale of the process
// whenever it translates; the toolkit leaves the whole locale "C", so they stay English. Only
// LC_MESSAGES is taken from the environment: LC_NUMERIC would change the decimal point of every C
// library number conversion, and LC_CTYPE the toolkit's conversions of narrow strings.

#include "ui/look/DesktopLanguage.h"

#include <clocale>

void UseDesktopLanguageInPlatformDialogs()
{
    std::setlocale(LC_MESSAGES, "");
}
