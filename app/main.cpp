/*
 * Supplies the program's entry point, which starts GravikApp through wxWidgets.
 */
#include "app/GravikApp.h"

wxIMPLEMENT_WXWIN_MAIN;
