// Elsewhere the toolkit asks the system for each window's frame and keeps no record to spoil.

#include "ui/look/WindowFrame.h"

void IgnoreFrameReportsWhileHidden(wxTopLevelWindow*)
{
}

void ShowWithoutWaitingForFrame(wxTopLevelWindow*)
{
}
