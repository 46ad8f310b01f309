/*
 * Plays the user's part against the main window: text is put into its fields, clicks and events
 * are sent to its controls, and the dialogs that open are met by prepared answers. The answer
 * builders return hooks that check a dialog when it appears and then yield its result, so a hook
 * is handed to wxTEST_DIALOG around the action that opens the dialog. The doubt builders spell out
 * the texts those hooks compare. Calculation and weight objects live in the application object,
 * shared by the windows, and are replaced before a new main window is built.
 */
#include "gui/MainFrmDrivers.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "calc/Weight.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

// A namespace-scope const has internal linkage by default; the extern declarations in the header
// included above are what make these texts visible to other test files.
const wxString kNoReadingDoubt = wxString::FromUTF8("Nie wprowadzono żadnego pomiaru.");
const wxString kOneReadingDoubt = wxString::FromUTF8(
    "Wprowadzono tylko jeden pomiar: niepewność nie obejmuje powtarzalności wagi.");
const wxString kSameRowDoubt =
    wxString::FromUTF8("Ten sam punkt jest już ostatnim punktem w tabeli.");

// Both arguments are finished cells with their unit: "0.000000 g" and "50.000000 g" give "...
// wzorców (0.000000 g) różni się od obciążenia punktu (50.000000 g).".
wxString SumDoubt(const wxString& sum, const wxString& load)
{
    return wxString::FromUTF8("Suma mas nominalnych wzorców (") + sum +
           wxString::FromUTF8(") różni się od obciążenia punktu (") + load + ").";
}

wxString FarReadingDoubt(int number, const wxString& typed, const wxString& load)
{
    // Just the number goes through Format. The typed text is appended afterwards, so it is not
    // read as a format, and the percent sign in the last piece stays single for the same reason.
    return wxString::Format("Pomiar nr %d (", number) + typed +
           wxString::FromUTF8(") odbiega od obciążenia punktu (") + load +
           wxString::FromUTF8(") o więcej niż 1 %.");
}

wxString AboveMaxDoubt(const wxString& load, const wxString& maxLoad)
{
    return wxString::FromUTF8("Obciążenie punktu (") + load +
           wxString::FromUTF8(") jest większe od maksymalnego obciążenia wagi (") + maxLoad + ").";
}

wxString UnitDoubt(const wxString& tableUnit, const wxString& unit)
{
    return wxString::FromUTF8("Punkty w tabeli są w ") + tableUnit + ", a ten punkt w " + unit +
           ".";
}

ExpectDialog<wxMessageDialog> ExpectUnsavedQuestion(const wxString& caption, int answer,
                                                    CallSite site)
{
    const ExpectDialog<wxMessageDialog> message = ExpectMessage(
        wxString::FromUTF8("Wprowadzone dane wzorcowania nie zostały zapisane. Zapisać je?"),
        caption, wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_QUESTION, answer, site);
    // The hook runs after this function has returned, so it holds copies of the message
    // expectation and the site. It checks the three button labels itself and leaves the answer to
    // the wrapped expectation.
    return ExpectDialog<wxMessageDialog>([=](wxMessageDialog* box) {
        ExpectEqualAt(
            site, "the question's buttons",
            std::vector<wxString>{box->GetYesLabel(), box->GetNoLabel(), box->GetCancelLabel()},
            std::vector<wxString>{"Zapisz", "Nie zapisuj", "Anuluj"});
        return message.Answer(box);
    });
}

ExpectDialog<wxMessageDialog> ExpectDoubts(const std::vector<wxString>& doubts, int answer,
                                           CallSite site)
{
    wxString question;
    // Doubts A and B become "A", "B", an empty line and the closing question, so the order of the
    // vector is part of what is compared.
    for (const wxString& doubt : doubts)
        question += doubt + "\n";
    question += wxString::FromUTF8("\nCzy mimo to dodać punkt?");
    return ExpectMessage(question, "Dodawanie punktu wzorcowania",
                         wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, answer, site);
}

void StoreBarePoint(MainFrm* frame, const wxString& load, CallSite site)
{
    frame->tcVerCurrentLoad->SetValue(load);
    // The question shows the load as a cell, not as typed: "150" is read and formatted to
    // "150.000000 g". The zero sum below holds only while no standard has been entered.
    const wxString loadCell = FormatFixed(ReadNumber(load).value) + " g";
    wxTEST_DIALOG(
        Click(frame->btVerAddPoint),
        ExpectDoubts({SumDoubt("0.000000 g", loadCell), kNoReadingDoubt}, wxID_YES, site));
}

ExpectDialog<wxTextEntryDialog> AnswerReading(const wxString& typed, int answer,
                                              const wxString& prefilled, const wxString& unit,
                                              CallSite site)
{
    return ExpectDialog<wxTextEntryDialog>([=](wxTextEntryDialog* dialog) {
        ExpectEqualAt(site, "reading prompt title", dialog->GetTitle(), wxString("Edycja pomiaru"));
        const wxString prompt = "Podaj wynik pomiaru w [" + unit + "]";
        // The failure is recorded without leaving the hook, so the dialog still gets its text and
        // its answer.
        if (!wxWindow::FindWindowByLabel(prompt, dialog))
            ADD_FAILURE_AT(site.file, site.line)
                << "the reading prompt does not say " << ::testing::PrintToString(prompt);
        // The prefilled value has to be read before the next line overwrites it.
        ExpectEqualAt(site, "reading prompt's value", dialog->GetValue(), prefilled);
        dialog->SetValue(typed);
        return answer;
    });
}

const StandardFields kNewStandard = {"0.000000", "0.000000", "0.000000", "2.000000"};

ExpectDialog<WeightDlg> AnswerStandard(const StandardFields& typed, const StandardFields& prefilled,
                                       bool save, CallSite site)
{
    return ExpectDialog<WeightDlg>([=](WeightDlg* dialog) {
        dialog->InitDialog(); // what ShowModal does before the dialog appears
        ExpectEqualAt(site, "standard dialog title", dialog->GetTitle(),
                      wxString("Parametry wzorca"));
        const StandardFields shown = {
            dialog->tcNominalMass->GetValue(), dialog->tcError->GetValue(),
            dialog->tcUncertainity->GetValue(), dialog->tcCoefficient->GetValue()};
        ExpectEqualAt(site, "standard dialog's fields", shown, prefilled);
        dialog->tcNominalMass->SetValue(typed[0]);
        dialog->tcError->SetValue(typed[1]);
        dialog->tcUncertainity->SetValue(typed[2]);
        dialog->tcCoefficient->SetValue(typed[3]);
        // The button's own handler runs here. After saving, the result is the code the dialog set
        // for itself, so its decision reaches the caller; cancelling is reported directly.
        Click(save ? dialog->btSave : dialog->btCancel);
        return save ? dialog->GetReturnCode() : int(wxID_CANCEL);
    });
}

void ChooseMenu(MainFrm* frame, int id)
{
    // The event is processed before this returns, so a dialog opened by the menu item must already
    // have its answer prepared.
    wxCommandEvent chosen(wxEVT_MENU, id);
    chosen.SetEventObject(frame);
    frame->ProcessWindowEvent(chosen);
}

CCalculation& Engine()
{
    // The reference is good until ResetAppObjects deletes the engine; fetch it again after a
    // reset.
    return *wxGetApp().m_pCalculation;
}

void ResetAppObjects()
{
    GravikApp& app = wxGetApp();
    // The calculation is deleted first and created last, so a weight object exists for as long as
    // the calculation does.
    delete app.m_pCalculation;
    delete app.m_pWeight;
    app.m_pWeight = new CWeight;
    app.m_pCalculation = new CCalculation;
}

void SelectUnit(MainFrm* frame, int index)
{
    frame->chUnit->SetSelection(index);
    // SetSelection changes the choice without sending an event, so the one a user's choice would
    // cause is built and sent by hand.
    wxCommandEvent selected(wxEVT_CHOICE, frame->chUnit->GetId());
    selected.SetEventObject(frame->chUnit);
    selected.SetInt(index);
    frame->chUnit->GetEventHandler()->ProcessEvent(selected);
}

void FillScale(MainFrm* frame, const wxString& minLoad, const wxString& maxLoad,
               const wxString& readingUnit)
{
    frame->tcScaleMinLoad->SetValue(minLoad);
    frame->tcScaleMaxLoad->SetValue(maxLoad);
    frame->tcScaleReadingUnit->SetValue(readingUnit);
}

void CalibrateSamplePoints(MainFrm* frame)
{
    FillScale(frame, "1", "1000", "0,01");
    frame->tcVerCurrentLoad->SetValue("150");
    // Commas and points are mixed as decimal separators on purpose of the data: the doubts below
    // quote "150,003" just as it was typed.
    const char* const readings[] = {"150.002", "150,003", "150.001", "150.002"};
    wxTEST_DIALOG(Click(frame->btNewWeight),
                  AnswerStandard({"100", "0,001", "0.0016", "2"}, kNewStandard));
    wxTEST_DIALOG(Click(frame->btNewWeight),
                  AnswerStandard({"50", "-0.0005", "0.0012", "2"}, kNewStandard));
    for (const char* reading : readings)
        wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading(reading));
    // The standards and the readings are those of the last load only: the first two points are
    // stored despite it.
    for (const char* load : {"50", "100"})
    {
        frame->tcVerCurrentLoad->SetValue(load);
        const wxString loadCell = load + wxString(".000000 g");
        std::vector<wxString> doubts = {SumDoubt("150.000000 g", loadCell)};
        // Readings near 150 are far beyond 1 % of 50 or 100, so the four of them are doubted,
        // numbered from 1.
        for (int i = 0; i < 4; ++i)
            doubts.push_back(FarReadingDoubt(i + 1, readings[i], loadCell));
        wxTEST_DIALOG(Click(frame->btVerAddPoint), ExpectDoubts(doubts));
    }
    // Here the standards give 100 + 50 = 150 and the farthest reading is 0.003 off, about 0.002 %,
    // so no question is expected and the click stands without an answer.
    frame->tcVerCurrentLoad->SetValue("150");
    Click(frame->btVerAddPoint);
}

MainFrm* OpenMainWindow()
{
    // The reset comes before the window is built, so that the window starts on the new objects and
    // not on ones about to be deleted.
    ResetAppObjects();
    MainFrm* frame = CreateMainWindow();
    frame->Show(true);
    return frame;
}

void MainFrmTest::SetUp()
{
    frame = OpenMainWindow();
}

void MainFrmTest::TearDown()
{
    DestroyTopLevel(frame);
}
