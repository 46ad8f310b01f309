#include "ui/main/MainFrm.h"

#include "core/calibration/PointCheck.h"
#include "ui/Keyboard.h"

#include <wx/msgdlg.h>
#include <wx/notebook.h>

// Each Back button shares the handler of the Next button that leads to the same page.
// ChangeSelection, not SetSelection: no page-change events, as for a tab click.

// The keyboard focus goes to the first field or list of the page shown: left where it was,
// on a button of a hidden page, the toolkit would hand it to whatever it finds first, which
// may be the Back button, so that a second Enter goes back.
void MainFrm::ShowPage(int page)
{
    nbWizard->ChangeSelection(page);
    if (wxWindow* first = FirstTabStop(nbWizard->GetPage(page)))
        first->SetFocus();
}

void MainFrm::btWeightPrevClick(wxCommandEvent&)
{
    ShowPage(0);
}

void MainFrm::btScaleNextClick(wxCommandEvent&)
{
    ShowPage(1);
}

void MainFrm::btWeightNextClick(wxCommandEvent&)
{
    ShowPage(2);
}

void MainFrm::btMeasNextClick(wxCommandEvent&)
{
    ShowPage(3);
}

void MainFrm::btVerificationPointNextClick(wxCommandEvent&)
{
    ShowPage(4);
    if (wxMessageBox(L"Czy chcesz dodać do listy aktualny punkt wzorcowania?", kAddingPointCaption,
                     wxYES_NO | wxICON_QUESTION) != wxYES)
        return;

    // Posted, not called: the point is stored after this handler has returned, exactly
    // as if the add-point button had been clicked.
    wxCommandEvent click(wxEVT_BUTTON, ID_BTVERADDPOINT);
    wxPostEvent(this, click);
}
