// Platforms whose own dialogs speak the system's language by themselves (Windows among them):
// nothing to do.

#include "ui/look/DesktopLanguage.h"

void UseDesktopLanguageInPlatformDialogs()
{
}
