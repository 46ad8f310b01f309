#include "gui/GuiTest.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Weight.h"
#include "ui/MainFrm.h"

#include <wx/listctrl.h>
#include <wx/utils.h>

#include <chrono>
#include <thread>

namespace
{

const long kStyleBits = wxYES_NO | wxOK | wxCANCEL | wxICON_MASK | wxCENTRE;

// The style a message box ends up with: wxMessageBox adds the icon the style lacks, and
// a box with no buttons named gets an OK button.
long AsShown(long style)
{
    if (!(style & wxICON_MASK))
        style |= (style & wxYES) ? wxICON_QUESTION : wxICON_INFORMATION;
    if (!(style & (wxYES_NO | wxOK | wxCANCEL)))
        style |= wxOK;
    return style;
}

} // namespace

ExpectDialog<wxMessageDialog> ExpectMessage(const wxString& message, const wxString& caption,
                                            long style, int answer)
{
    return ExpectDialog<wxMessageDialog>(
        [=](wxMessageDialog* box)
        {
            EXPECT_EQ(box->GetMessage(), message);
            EXPECT_EQ(box->GetCaption(), caption);
            EXPECT_EQ(box->GetMessageDialogStyle() & kStyleBits, AsShown(style) & kStyleBits)
                << message.utf8_string();
            return answer;
        });
}

bool WaitFor(const std::function<bool()>& done, int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void Click(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void FocusRow(wxListCtrl* list, long row)
{
    list->SetItemState(row, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
}

wxString CellText(const wxListCtrl* list, long row, int column)
{
    return list->GetItemText(row, column);
}

void ResetAppObjects()
{
    GravikApp& app = wxGetApp();
    delete app.m_pCalculation;
    delete app.m_pWeight;
    app.m_pWeight = new CWeight;
    app.m_pCalculation = new CCalculation;
}

void DestroyTopLevel(wxWindow* window)
{
    window->Destroy();
    wxTheApp->ProcessIdle();
}

void MainFrmTest::SetUp()
{
    ResetAppObjects();
    frame = new MainFrm(nullptr, 1, "TESK Gravik", wxDefaultPosition, wxDefaultSize,
                        wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    frame->Show(true);
}

void MainFrmTest::TearDown()
{
    DestroyTopLevel(frame);
}
