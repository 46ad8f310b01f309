/*
 * Connects the main window's events to its handlers and governs how the window is built, closed
 * and destroyed. The event table sends several controls to one handler: a page's PREV button
 * shares the handler of another page's NEXT button, and a row's focus and selection reports both
 * arrive at the same method, which may therefore run twice for one row. The constructor makes the
 * window, starts listening to the model and then sets off the first calculation. Closing goes
 * through OnClose, which may refuse; the destructor runs later and removes the side windows first.
 */
#include "ui/main/MainFrm.h"

#include "app/GravikApp.h"
#include "core/record/JournalFile.h"
#include "ui/BudgetDlg.h"
#include "ui/EccentricityDlg.h"
#include "ui/RepeatabilityDlg.h"

#include <wx/filehistory.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrm, wxFrame)
    EVT_CLOSE(                                              MainFrm::OnClose)
    EVT_TIMER(          ID_JOURNALTIMER,                    MainFrm::journalTimerTick)
    EVT_MENU(           ID_MNU_NEW,                         MainFrm::MenuFileNew)
    EVT_MENU(           ID_MNU_OPEN,                        MainFrm::MenuFileOpen)
    EVT_MENU_RANGE(     wxID_FILE1, wxID_FILE9,             MainFrm::MenuFileRecent)
    EVT_MENU(           ID_MNU_SAVE,                        MainFrm::MenuFileSave)
    EVT_MENU(           ID_MNU_SAVEAS,                      MainFrm::MenuFileSaveAs)
    EVT_MENU(           ID_MNU_CALIBRATIONDATA,             MainFrm::MenuCalibrationData)
    EVT_MENU(           ID_MNU_QUIT,                        MainFrm::MenuFileQuit)
    EVT_MENU(           ID_MNU_STANDARDSLIBRARY,            MainFrm::MenuStandardsLibrary)
    EVT_BUTTON(         ID_BTMAKEUPLOAD,                    MainFrm::btMakeUpLoadClick)
    EVT_MENU(           ID_MNU_BALANCELINK,                 MainFrm::MenuBalanceLink)
    EVT_MENU(           ID_MNU_FROMBALANCE,                 MainFrm::MenuFromBalance)
    EVT_BUTTON(         ID_BTFROMBALANCE,                   MainFrm::MenuFromBalance)
    EVT_MENU(           ID_MNU_REPEATABILITY,               MainFrm::MenuRepeatability)
    EVT_MENU(           ID_MNU_ECCENTRICITY,                MainFrm::MenuEccentricity)
    EVT_MENU(           ID_MNU_BUDGET,                      MainFrm::MenuBudget)
    EVT_TIMER(          ID_BALANCEREQUESTTIMER,             MainFrm::balanceRequestTimeout)
    EVT_TIMER(          ID_BALANCEHELDTIMER,                MainFrm::balanceHeldTimeout)
    EVT_BUTTON(         ID_BTVERCOPYTOCLIPBOARD,            MainFrm::btVerCopyToClipboardClick)
    EVT_BUTTON(         ID_BTREPORT,                        MainFrm::btReportClick)
    EVT_BUTTON(         ID_BTNEWPOINT,                      MainFrm::btNewPointClick)
    EVT_BUTTON(         ID_BTVERDELETEPOINT,                MainFrm::btVerDeletePointClick)
    EVT_BUTTON(         ID_BTVERADDPOINT,                   MainFrm::btVerAddPointClick)
    EVT_BUTTON(         ID_BTVERIFICATIONALLPOINTSPREV,     MainFrm::btMeasNextClick)
    EVT_LIST_ITEM_FOCUSED(ID_LSTVERIFPOINTS,                MainFrm::lstVerifPointsItemFocused)
    EVT_BUTTON(         ID_BTVERIFICATIONPOINTNEXT,         MainFrm::btVerificationPointNextClick)
    EVT_TEXT(           ID_TCVEREXTCOEFFICIENT,             MainFrm::tcReadingUnitUpdated)
    EVT_BUTTON(         ID_BTVERIFICATIONPOINTPREV,         MainFrm::btWeightNextClick)
    EVT_BUTTON(         ID_BTDELETEMEAS,                    MainFrm::btDeleteMeasClick)
    EVT_BUTTON(         ID_BTEDITMEAS,                      MainFrm::btAddMeasClick)
    EVT_BUTTON(         ID_BTADDMEAS,                       MainFrm::btAddMeasClick)
    EVT_LIST_ITEM_FOCUSED(ID_LSTMEAS,                       MainFrm::lstMeasItemFocused)
    EVT_BUTTON(         ID_BTMEASNEXT,                      MainFrm::btMeasNextClick)
    EVT_BUTTON(         ID_BTMEASPREV,                      MainFrm::btScaleNextClick)
    EVT_BUTTON(         ID_BTEDITWEIGHT,                    MainFrm::btNewWeightClick)
    EVT_BUTTON(         ID_BTDELETEWEIGHT,                  MainFrm::btDeleteWeightClick)
    EVT_BUTTON(         ID_BTNEWWEIGHT,                     MainFrm::btNewWeightClick)
    EVT_BUTTON(         ID_BTWEIGHTPREV,                    MainFrm::btWeightPrevClick)
    EVT_BUTTON(         ID_BTWEIGHTNEXT,                    MainFrm::btWeightNextClick)
    EVT_LIST_ITEM_FOCUSED(ID_LSTWEIGHT,                     MainFrm::lstWeightItemFocused)
    EVT_TEXT(           ID_TCVERCURRENTLOAD,                MainFrm::tcReadingUnitUpdated)
    EVT_BUTTON(         ID_BTSCALENEXT,                     MainFrm::btScaleNextClick)
    EVT_CHOICE(         ID_CHUNIT,                          MainFrm::chUnitSelected)
    EVT_TEXT(           ID_TCSCALEREADINGUNIT,              MainFrm::tcReadingUnitUpdated)
    EVT_TEXT(           ID_TCSCALEMAXLOAD,                  MainFrm::tcReadingUnitUpdated)
    EVT_TEXT(           ID_TCSCALEMINLOAD,                  MainFrm::tcReadingUnitUpdated)

    // Keyboard use.
    EVT_SHOW(                                               MainFrm::MainFrmShow)
    EVT_CHAR_HOOK(                                          MainFrm::MainFrmCharHook)
    EVT_TEXT_ENTER(     ID_TCVERCURRENTLOAD,                MainFrm::tcVerCurrentLoadEnter)
    EVT_TEXT_ENTER(     ID_TCVEREXTCOEFFICIENT,             MainFrm::tcVerExtCoefficientEnter)
    EVT_LIST_KEY_DOWN(  ID_LSTWEIGHT,                       MainFrm::lstWeightKeyDown)
    EVT_LIST_ITEM_ACTIVATED(ID_LSTWEIGHT,                   MainFrm::lstWeightItemActivated)
    EVT_LIST_KEY_DOWN(  ID_LSTMEAS,                         MainFrm::lstMeasKeyDown)
    EVT_LIST_ITEM_ACTIVATED(ID_LSTMEAS,                     MainFrm::lstMeasItemActivated)
    EVT_LIST_KEY_DOWN(  ID_LSTVERIFPOINTS,                  MainFrm::lstVerifPointsKeyDown)
    EVT_TEXT_ENTER(     ID_TCQUICKREADING,                  MainFrm::tcQuickReadingEnter)
    EVT_TEXT(           ID_TCQUICKREADING,                  MainFrm::tcQuickReadingUpdated)
    EVT_TEXT_PASTE(     ID_TCQUICKREADING,                  MainFrm::tcQuickReadingPaste)

    // The generic list control (GTK's) reports a focused row only when its current row
    // changes, and it makes a row current unreported when it gains the keyboard focus or
    // loses a row. A click or key that reaches such a row selects it, so the selection
    // report is the one that catches it.
    EVT_LIST_ITEM_SELECTED(ID_LSTWEIGHT,                    MainFrm::lstWeightItemFocused)
    EVT_LIST_ITEM_SELECTED(ID_LSTMEAS,                      MainFrm::lstMeasItemFocused)
    EVT_LIST_ITEM_SELECTED(ID_LSTVERIFPOINTS,               MainFrm::lstVerifPointsItemFocused)
wxEND_EVENT_TABLE()
// clang-format on

MainFrm::MainFrm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style)
    : m_model(*wxGetApp().m_pCalculation),
      m_journalTimer(this, ID_JOURNALTIMER),
      m_balanceRequest(this, ID_BALANCEREQUESTTIMER),
      m_balanceHeld(this, ID_BALANCEHELDTIMER)
{
    // The base class was built by its default constructor, so the native window exists only from
    // this call on, and child controls can be made only after it. The initializer list has by now
    // dereferenced the application's m_pCalculation, so that object must exist before the frame is
    // constructed.
    Create(parent, id, title, pos, size, style, "frame");
    CreateGUIControls();
    DescribeForScreenReaders();
    // Listening starts before the SetValue below, so that changes in the model that follow from
    // its text event are already heard. The lambda holds a bare pointer to this frame and must not
    // be called after the frame is gone.
    m_model.Listen([this](const CalibrationChange& change) { CalibrationChanged(change); });

    // SetValue, not ChangeValue: the text event feeds the engine and writes every
    // result before the window is first shown.
    tcVerExtCoefficient->SetValue(FirstCoefficient());
}

// C++ runs this body first, then destroys the members, then runs the base class destructor, which
// deletes the remaining child windows. Left to that last step, a child window would outlive the
// members of this class.
MainFrm::~MainFrm()
{
    // The windows beside this one use the calibration through the model: they go before it does.
    delete m_repeatability;
    // Deleting a null pointer does nothing, so a window that was never opened needs no test. A
    // pointer that is not null must still refer to a living window: had the window already been
    // destroyed elsewhere, it would be deleted twice.
    delete m_eccentricity;
    delete m_budget;
}

// Runs for each request to close the window. If the close can be refused, OfferToSave decides, and
// a false answer leaves everything running. If it cannot, no question is asked and the window goes
// in any case. The journal is ended and the balance disconnected only once the close is certain.
void MainFrm::OnClose(wxCloseEvent& event)
{
    // A close that cannot be refused (the session ends) keeps the journal for the next start.
    const bool wouldLose = m_unsaved && !(m_model.Entered() == UntouchedCalibration());
    // CanVeto is tested first, so the offer to save is skipped when the answer could not stop the
    // close. Swapping the two would put up a question at the end of a session.
    if (event.CanVeto() && !OfferToSave(L"Zamykanie programu"))
    {
        // The veto tells whoever asked for the close that the window stays. The return matters as
        // much: without it the journal would end and the window would be destroyed despite the
        // refusal.
        event.Veto();
        return;
    }
    // The argument is true only when the close cannot be refused and there are unsaved entries
    // that differ from an untouched calibration. After a close that could be refused it is false,
    // whatever m_unsaved was. For example, unsaved entries at a forced close give true && !false,
    // so true; the same entries at an ordinary close give true && !true, so false.
    EndJournal(wouldLose && !event.CanVeto());
    // The window goes once idle: no line of the balance may reach it in between.
    DisconnectBalance();
    // Handling the close event replaces the toolkit's default, which destroys the window, so
    // without this call the window would stay open. Destroy rather than delete, because events for
    // this window may still be waiting.
    Destroy();
}

// Asks before something selected is deleted, but deletes nothing itself: the caller does that, and
// only on true. The result is false both when nothing is selected and when the user does not
// agree, so a caller needs no test of its own for a missing selection.
bool MainFrm::ConfirmDeletion(int selected, const wxString& caption,
                              const wxString& nothingSelected, const wxString& question)
{
    // Row 0 is a valid selection; only a negative index, such as the -1 the toolkit's lists use
    // for no item, means that there is none.
    if (selected < 0)
    {
        wxMessageBox(nothingSelected, caption, wxICON_INFORMATION);
        return false;
    }
    // wxMessageBox answers with wxYES, not with the identifier wxID_YES that a dialog's ShowModal
    // returns, and comparing with the latter would never match. Any answer other than wxYES counts
    // as a no.
    return wxMessageBox(question, caption, wxYES_NO | wxICON_QUESTION) == wxYES;
}
