// Nothing entered is lost: the close asks first when it would lose something, and a window that
// ends without closing is restored by the next one from its journal.

#include "gui/MainFrmDrivers.h"
#include "support/FileBytes.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "core/record/CalibrationFile.h"
#include "core/record/Journal.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const wxString kCloseCaption = "Zamykanie programu";
const wxString kRestoreCaption = "Przywracanie wzorcowania";

// The question asked when the journal in `journal` is found at the start: it says when the
// calibration last changed, in local time to the minute.
wxString RestoreQuestion(const std::string& journal, int points, int standards, int readings)
{
    const wxDateTime changed = ReadJournal(journal).changed;
    return wxString::Format(wxString::FromUTF8("Poprzednie wzorcowanie (ostatnia zmiana %s) nie "
                                               "zostało zakończone (punkty: %d, wzorce: %d, "
                                               "pomiary: %d). Przywrócić wprowadzone dane?"),
                            changed.Format("%Y-%m-%d %H:%M"), points, standards, readings);
}

// A fresh folder for journals, removed with what is in it afterwards.
class ScopedFolder
{
public:
    ScopedFolder()
    {
        m_dir = wxFileName::CreateTempFileName("gravik-state-");
        wxRemoveFile(m_dir);
        m_folder = wxFileName(m_dir, "gravik").GetFullPath();
    }
    ~ScopedFolder() { wxFileName::Rmdir(m_dir, wxPATH_RMDIR_RECURSIVE); }

    const wxString& Path() const { return m_folder; }
    const wxString& Above() const { return m_dir; }
    wxString File(const wxString& name) const { return wxFileName(m_folder, name).GetFullPath(); }

    std::vector<wxString> Names(const wxString& pattern) const
    {
        wxArrayString found;
        if (wxDirExists(m_folder))
            wxDir::GetAllFiles(m_folder, &found, pattern, wxDIR_FILES);
        std::vector<wxString> names;
        for (const wxString& path : found)
            names.push_back(wxFileName(path).GetFullName());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    wxString m_dir;
    wxString m_folder;
};

// Everything a user sees of a calibration, and what the engine made of it.
struct Shown
{
    wxString unit;
    std::vector<wxString> fields;
    std::vector<wxString> unitLabels;
    std::vector<bool> marked;
    std::vector<std::vector<wxString>> standards, readings, points;
    std::vector<wxString> results;

    bool operator==(const Shown& o) const
    {
        return unit == o.unit && fields == o.fields && unitLabels == o.unitLabels &&
               marked == o.marked && standards == o.standards && readings == o.readings &&
               points == o.points && results == o.results;
    }
};

std::vector<std::vector<wxString>> Rows(const wxListCtrl* list)
{
    std::vector<std::vector<wxString>> rows;
    for (long row = 0; row < list->GetItemCount(); ++row)
        rows.push_back(Row(list, row));
    return rows;
}

Shown ShownIn(MainFrm* frame)
{
    Shown shown;
    shown.unit = frame->chUnit->GetStringSelection();
    for (wxTextCtrl* field :
         {frame->tcScaleMinLoad, frame->tcScaleMaxLoad, frame->tcScaleReadingUnit,
          frame->tcVerCurrentLoad, frame->tcVerExtCoefficient})
    {
        shown.fields.push_back(field->GetValue());
        shown.marked.push_back(field->GetToolTip() != nullptr);
    }
    for (wxStaticText* label :
         {frame->stMinLoadUnit, frame->stReadingUnit, frame->stVerResultErrorUnit})
        shown.unitLabels.push_back(label->GetLabel());
    shown.standards = Rows(frame->lstWeight);
    shown.readings = Rows(frame->lstMeas);
    shown.points = Rows(frame->lstVerifPoints);
    shown.results = {
        frame->stScaleStdUncertainity->GetLabel(), frame->stWeightNominalMassSum->GetLabel(),
        frame->stWeightErrorSum->GetLabel(),       frame->stResultCount->GetLabel(),
        frame->stResultAverage->GetLabel(),        frame->stResultAverStdDev->GetLabel(),
        frame->tcVerResultError->GetValue(),       frame->tcVerExtUncertainity->GetValue()};
    return shown;
}

void ChooseUnit(MainFrm* frame, const wxString& unit)
{
    frame->chUnit->SetStringSelection(unit);
    wxCommandEvent chosen(wxEVT_CHOICE, MainFrm::ID_CHUNIT);
    chosen.SetEventObject(frame->chUnit);
    chosen.SetString(unit);
    frame->chUnit->GetEventHandler()->ProcessEvent(chosen);
}

// A window that ends without closing, as a crash or a kill ends it: no close event, nothing
// asked, nothing removed.
void EndWithoutClosing(MainFrm* frame)
{
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

bool IsClosing(MainFrm* frame)
{
    return wxPendingDelete.Member(frame);
}

class JournalTest : public MainFrmTest
{
protected:
    // A window started as the program starts one, with a journal in the test's folder; the
    // fixture destroys it with the first.
    MainFrm* NewWindow()
    {
        MainFrm* window = CreateMainWindow();
        window->Show(true);
        others.emplace_back(window);
        return window;
    }

    void TearDown() override
    {
        for (MainFrm* window : others)
            if (!IsClosing(window))
                window->Destroy();
        MainFrmTest::TearDown();
    }

    ScopedFolder state;
    ScopedWorkingDirectory workingDirectory;
    std::vector<MainFrm*> others;
};

} // namespace

TEST_F(JournalTest, CloseAsksOnlyWhenWhatWasEnteredWouldBeLost)
{
    frame->KeepJournal(state.Path());
    // A field typed and emptied again leaves nothing to lose.
    frame->tcScaleMinLoad->SetValue("1");
    frame->tcScaleMinLoad->SetValue("");
    EXPECT_TRUE(frame->Close());
    EXPECT_TRUE(IsClosing(frame));
    wxTheApp->ProcessIdle();

    frame = CreateMainWindow();
    frame->Show(true);
    frame->KeepJournal(state.Path());
    CalibrateSamplePoints(frame);
    const Shown before = ShownIn(frame);
    wxTEST_DIALOG(EXPECT_FALSE(frame->Close()), ExpectUnsavedQuestion(kCloseCaption, wxID_CANCEL));
    EXPECT_FALSE(IsClosing(frame));
    EXPECT_TRUE(ShownIn(frame) == before);
    EXPECT_EQ(state.Names("journal-*.json"), std::vector<wxString>{"journal-1.json"});

    wxTEST_DIALOG(EXPECT_TRUE(frame->Close()), ExpectUnsavedQuestion(kCloseCaption, wxID_NO));
    EXPECT_TRUE(IsClosing(frame));
    // A normal close leaves no journal to restore.
    EXPECT_EQ(state.Names("journal-*.json"), std::vector<wxString>{});
}

// A report is no save: only a calibration file holds all that was entered.
TEST_F(JournalTest, AReportIsNoSave)
{
    frame->KeepJournal(state.Path());
    CalibrateSamplePoints(frame);
    Click(frame->btReport);
    wxTEST_DIALOG(EXPECT_FALSE(frame->Close()), ExpectUnsavedQuestion(kCloseCaption, wxID_CANCEL));
    EXPECT_EQ(state.Names("journal-*.json"), std::vector<wxString>{"journal-1.json"});

    wxTEST_DIALOG(EXPECT_TRUE(frame->Close()), ExpectUnsavedQuestion(kCloseCaption, wxID_NO));
    EXPECT_TRUE(IsClosing(frame));
    EXPECT_EQ(state.Names("journal-*.json"), std::vector<wxString>{});
}

TEST_F(JournalTest, ACloseThatCannotBeRefusedKeepsTheJournal)
{
    frame->KeepJournal(state.Path());
    CalibrateSamplePoints(frame);
    EXPECT_TRUE(frame->Close(true));
    EXPECT_TRUE(IsClosing(frame));
    EXPECT_EQ(state.Names("journal-*.json"), std::vector<wxString>{"journal-1.json"});
}

// The next window shows what the last one held, field by field and row by row, computes the
// same results and writes the same report.
TEST_F(JournalTest, AWindowThatEndedWithoutClosingIsRestored)
{
    frame->KeepJournal(state.Path());
    CalibrateSamplePoints(frame);
    ChooseUnit(frame, "kg");
    frame->tcVerCurrentLoad->SetValue("12,5 kg");
    frame->tcScaleReadingUnit->SetValue("0,01");
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("150,004", wxID_OK, "", "kg"));
    Click(frame->btReport);
    const std::string report = FileBytes("raport.htm");
    const Shown before = ShownIn(frame);
    // Typed last, it reaches the journal within a second.
    ASSERT_TRUE(WaitFor("the load's text in the journal", [&] {
        return FileBytes(state.File("journal-1.json")).find("12,5 kg") != std::string::npos;
    }));

    const std::string journal = FileBytes(state.File("journal-1.json"));
    EndWithoutClosing(frame);
    ResetAppObjects();
    wxRemoveFile("raport.htm");

    frame = CreateMainWindow();
    frame->Show(true);
    wxTEST_DIALOG(frame->KeepJournal(state.Path()),
                  ExpectMessage(RestoreQuestion(journal, 3, 2, 5), kRestoreCaption,
                                wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION, wxID_YES));
    EXPECT_TRUE(ShownIn(frame) == before);
    EXPECT_EQ(before.marked, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(Engine().results.size(), 5u);
    EXPECT_EQ(Engine().weights.size(), 2u);

    // What was restored is asked about at the close, and reports as it did.
    wxTEST_DIALOG(EXPECT_FALSE(frame->Close()), ExpectUnsavedQuestion(kCloseCaption, wxID_CANCEL));
    Click(frame->btReport);
    EXPECT_EQ(FileBytes("raport.htm"), report);
}

// A window ended with nothing changed since its file was opened (the desktop ends it at a
// log-out) leaves nothing the file does not hold: the next start asks nothing. One changed since
// is offered as any other.
TEST_F(JournalTest, AJournalThatHoldsWhatItsFileHoldsAsksNothing)
{
    CalibrateSamplePoints(frame);
    const wxString path = wxFileName(wxGetCwd(), "waga.gravik").GetFullPath();
    wxString reason;
    ASSERT_TRUE(SaveCalibrationFile(path, frame->Entered(), wxDateTime::Now(), reason)) << reason;
    DestroyTopLevel(frame);
    ResetAppObjects();

    frame = CreateMainWindow();
    frame->Show(true);
    frame->KeepJournal(state.Path());
    ASSERT_TRUE(frame->OpenCalibration(path));
    EndWithoutClosing(frame);
    ResetAppObjects();

    frame = CreateMainWindow();
    frame->Show(true);
    frame->KeepJournal(state.Path());
    EXPECT_TRUE(frame->Entered() == UntouchedCalibration());
    EXPECT_EQ(state.Names("*.json"), std::vector<wxString>{});
    ASSERT_TRUE(frame->OpenCalibration(path));
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("150,005"));
    const std::string journal = FileBytes(state.File("journal-1.json"));
    EndWithoutClosing(frame);
    ResetAppObjects();

    frame = CreateMainWindow();
    frame->Show(true);
    wxTEST_DIALOG(frame->KeepJournal(state.Path()),
                  ExpectMessage(RestoreQuestion(journal, 3, 2, 5), kRestoreCaption,
                                wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION, wxID_YES));
    EXPECT_EQ(frame->Entered().readings.back(), "150,005");
}

TEST_F(JournalTest, AnsweringNoStartsEmptyAndKeepsTheJournalAside)
{
    frame->KeepJournal(state.Path());
    CalibrateSamplePoints(frame);
    const std::string journal = FileBytes(state.File("journal-1.json"));
    EndWithoutClosing(frame);
    ResetAppObjects();

    frame = CreateMainWindow();
    frame->Show(true);
    const Shown untouched = ShownIn(frame);
    // Kept aside under the time of its last change, and the user is told where.
    const wxString keptPath =
        state.File("kept-" + ReadJournal(journal).changed.Format("%Y-%m-%d-%H%M%S") + ".json");
    wxTEST_DIALOG(frame->KeepJournal(state.Path()),
                  ExpectMessage(RestoreQuestion(journal, 3, 2, 4), kRestoreCaption,
                                wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION, wxID_NO),
                  ExpectMessage(wxString::FromUTF8("Poprzednie wzorcowanie zachowano w pliku ") +
                                    keptPath + ".",
                                kRestoreCaption, wxOK | wxICON_INFORMATION));
    EXPECT_TRUE(ShownIn(frame) == untouched);
    const std::vector<wxString> kept = state.Names("kept-*.json");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(FileBytes(state.File(kept[0])), journal);
    EXPECT_EQ(state.Names("journal-*.json"), std::vector<wxString>{});
}

// Two windows at once, as two programs on one bench: neither offers or overwrites the other's.
TEST_F(JournalTest, AJournalOfALiveWindowIsNeitherOfferedNorOverwritten)
{
    frame->KeepJournal(state.Path());
    CalibrateSamplePoints(frame);
    const std::string first = FileBytes(state.File("journal-1.json"));

    MainFrm* second = NewWindow();
    // Any question would fail the test through the safety net.
    second->KeepJournal(state.Path());
    wxTEST_DIALOG(Click(second->btAddMeas), AnswerReading("7"));
    EXPECT_EQ(FileBytes(state.File("journal-1.json")), first);
    const JournalRead read = ReadJournal(FileBytes(state.File("journal-2.json")));
    ASSERT_TRUE(read.calibration) << read.fault;
    EXPECT_EQ(read.calibration->readings, std::vector<wxString>{"7"});
}

TEST_F(JournalTest, AnUnreadableJournalIsKeptAsideAndSaidSo)
{
    ASSERT_TRUE(wxFileName::Mkdir(state.Path(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    {
        wxFile broken(state.File("journal-1.json"), wxFile::write);
        ASSERT_TRUE(broken.Write("{\"format\": \"gravik-journal\", \"version\": 7}"));
    }
    const wxString kept = state.File(
        "kept-" +
        wxFileName(state.File("journal-1.json")).GetModificationTime().Format("%Y-%m-%d-%H%M%S") +
        ".json");
    wxTEST_DIALOG(frame->KeepJournal(state.Path()),
                  ExpectMessage(wxString::FromUTF8("Nie można odczytać zapisanego wzorcowania: "
                                                   "nieobsługiwana wersja zapisu. Plik zachowano "
                                                   "jako ") +
                                    kept + ".",
                                kRestoreCaption, wxOK | wxICON_INFORMATION));
    EXPECT_EQ(FileBytes(kept), "{\"format\": \"gravik-journal\", \"version\": 7}");
    EXPECT_TRUE(frame->Entered() == UntouchedCalibration());
}

// A journal that cannot be written is said once; the program goes on, and the first write that
// succeeds ends the trouble without a word.
TEST_F(JournalTest, AJournalThatCannotBeWrittenIsSaidOnceAndTriedAgain)
{
    // A file stands where the folder above the journal's should be.
    {
        wxFile blocker(state.Above(), wxFile::write);
        ASSERT_TRUE(blocker.IsOpened());
    }
    frame->KeepJournal(state.Path());
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("7"),
                  ExpectMessage(wxString::FromUTF8("Nie można zapisać wzorcowania w folderze ") +
                                    state.Path() +
                                    wxString::FromUTF8(": folder nie istnieje. Program działa "
                                                       "dalej, a zapis zostanie ponowiony przy "
                                                       "następnej zmianie."),
                                "Zapisywanie wzorcowania", wxOK | wxICON_WARNING));
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("8"));
    EXPECT_EQ(frame->lstMeas->GetItemCount(), 2);

    ASSERT_TRUE(wxRemoveFile(state.Above()));
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("9"));
    const JournalRead read = ReadJournal(FileBytes(state.File("journal-1.json")));
    ASSERT_TRUE(read.calibration) << read.fault;
    EXPECT_EQ(read.calibration->readings, (std::vector<wxString>{"7", "8", "9"}));
}

// Typing reaches the journal within about a second, not at every keystroke.
TEST_F(JournalTest, TypingIsJournaledWithinASecond)
{
    frame->KeepJournal(state.Path());
    frame->tcScaleMinLoad->SetValue("12,5");
    EXPECT_EQ(FileBytes(state.File("journal-1.json")), "");
    ASSERT_TRUE(WaitFor(
        "the typed text in the journal",
        [&] {
            const JournalRead read = ReadJournal(FileBytes(state.File("journal-1.json")));
            return read.calibration && read.calibration->fields.minLoad == "12,5";
        },
        3000));
}
