/*
 * Gives dialogs laid out by sizers their common frame and their rows of results. LayOutDialog
 * comes after the content and button sizers are filled, because it fits the dialog to them at
 * once; a text changed later needs WidenToFit.
 */
#include "ui/look/SizedDialog.h"

#include "ui/look/Accessibility.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/WindowFrame.h"

#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

void LayOutDialog(wxDialog* dialog, wxSizer* content, wxSizer* buttons)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 gives the content the height left over when the dialog grows; the buttons, with
    // 0, keep theirs.
    top->Add(content, 1, wxEXPAND | wxALL, 12);
    // There is no top border: the content's own bottom border already puts 12 pixels between the
    // two, and another would make it 24.
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    dialog->SetSizerAndFit(top);
    MarkAsDialog(dialog);
    // The handler bound here uses the dialog's sizer, so the sizer must be set by the time the
    // dialog is shown.
    FitWhenShown(dialog);
    IgnoreFrameReportsWhileHidden(dialog);
    // Centring uses the dialog's size, so it follows the fit. FitWhenShown later grows the window
    // about this same centre.
    dialog->CentreOnParent();
}

void AddResult(wxFlexGridSizer* results, wxStaticText* label, wxStaticText* value,
               wxStaticText* unit)
{
    LabelField(value, label);
    results->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    results->Add(value, 0, wxALIGN_CENTER_VERTICAL);
    // The empty cell keeps the row three wide. Without it the next row's label would land in the
    // unit column and shift all that follows.
    if (unit)
        results->Add(unit, 0, wxALIGN_CENTER_VERTICAL);
    else
        results->AddSpacer(0);
}
