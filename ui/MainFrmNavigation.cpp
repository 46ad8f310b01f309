#include "ui/MainFrm.h"

#include <wx/msgdlg.h>
#include <wx/notebook.h>

// Each Back button shares the handler of the Next button that leads to the same page.
// ChangeSelection, not SetSelection: no page-change events, as for a tab click.

void MainFrm::btWeightPrevClick(wxCommandEvent&)
{
    nbWizard->ChangeSelection(0);
}

void MainFrm::btScaleNextClick(wxCommandEvent&)
{
    nbWizard->ChangeSelection(1);
}

void MainFrm::btWeightNextClick(wxCommandEvent&)
{
    nbWizard->ChangeSelection(2);
}

void MainFrm::btMeasNextClick(wxCommandEvent&)
{
    nbWizard->ChangeSelection(3);
}

void MainFrm::btVerificationPointNextClick(wxCommandEvent&)
{
    nbWizard->ChangeSelection(4);
    if (wxMessageBox(L"Czy chcesz dodać do listy aktualny punkt wzorcowania?",
                     "Dodawanie punktu wzorcowania", wxYES_NO | wxICON_QUESTION) != wxYES)
        return;

    // Posted, not called: the point is stored after this handler has returned, exactly
    // as if the add-point button had been clicked.
    wxCommandEvent click(wxEVT_BUTTON, ID_BTVERADDPOINT);
    wxPostEvent(this, click);
}
