// Platforms without an accessibility interface of the program's own: the toolkit's defaults stay.

#include "ui/look/Accessibility.h"

void NameWindow(wxWindow*, const wxString&)
{
}

void LabelField(wxWindow*, wxStaticText*)
{
}

void MarkAsDialog(wxDialog*)
{
}

void DescribeFocusedRow(wxListCtrl*, long)
{
}
