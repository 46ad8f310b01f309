// An edit dialog opens on what was typed, and one saved with no field changed changes nothing:
// the calibration keeps its texts, the journal is not written and the title says it is saved.

#include "gui/MainFrmDrivers.h"

#include "calc/Calculation.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/listctrl.h>

namespace
{

// A calibration saved to a file, its journal kept in a folder of its own.
class UnchangedEditTest : public MainFrmTest
{
protected:
    void SetUp() override
    {
        MainFrmTest::SetUp();
        frame->KeepJournal(State());
        FillScale(frame);
    }

    // Saves the calibration to a file, then removes the journal that the save wrote: a later
    // write makes it again.
    void SaveAndForgetTheJournal()
    {
        const wxString path = wxFileName(folder.Path(), "waga.gravik").GetFullPath();
        wxTEST_DIALOG(ChooseMenu(frame, MainFrm::ID_MNU_SAVEAS),
                      ExpectDialog<wxFileDialog>([path](wxFileDialog* dialog) {
                          ChoosePath(dialog, path);
                          return int(wxID_OK);
                      }));
        ASSERT_EQ(frame->CalibrationFile(), path);
        ASSERT_FALSE(frame->GetTitle().StartsWith("*")) << frame->GetTitle();
        ASSERT_TRUE(wxRemoveFile(Journal()));
    }

    // Whether the calibration reads as changed since its save: the journal written again and
    // the title marked.
    void ExpectChanged(bool changed, CallSite site = Here())
    {
        ExpectEqualAt(site, "journal written", wxFileExists(Journal()), changed);
        ExpectEqualAt(site, "title marked unsaved", frame->GetTitle().StartsWith("*"), changed);
    }

    wxString State() const { return wxFileName(folder.Path(), "state").GetFullPath(); }
    wxString Journal() const { return wxFileName(State(), "journal-1.json").GetFullPath(); }

    ScopedWorkingDirectory folder;
};

} // namespace

// A 1 mg standard's error and uncertainty below the engine's six places show as typed, not as
// the numbers rounded, and "Zapisz" with nothing changed keeps them.
TEST_F(UnchangedEditTest, StandardShowsWhatWasTypedAndSavedAsItCameIsNoChange)
{
    const StandardFields typed = {"0,001", "0,0000012", "0,0000006", "2"};
    wxTEST_DIALOG(Click(frame->btNewWeight), AnswerStandard(typed, kNewStandard));
    SaveAndForgetTheJournal();

    FocusRow(frame->lstWeight, 0);
    wxTEST_DIALOG(Click(frame->btEditWeight), AnswerStandard(typed, typed));
    ASSERT_EQ(frame->Entered().standards.size(), 1u);
    const WeightFields& kept = frame->Entered().standards[0];
    EXPECT_EQ((StandardFields{kept.nominalMass, kept.error, kept.uncertainty, kept.coefficient}),
              typed);
    EXPECT_EQ(Engine().weights[0].error, 0.0000012);
    EXPECT_EQ(Engine().weights[0].extUncertainity, 0.0000006);
    ExpectChanged(false);

    // A field changed is a change.
    FocusRow(frame->lstWeight, 0);
    wxTEST_DIALOG(Click(frame->btEditWeight),
                  AnswerStandard({"0,001", "0,0000013", "0,0000006", "2"}, typed));
    EXPECT_EQ(frame->Entered().standards[0].error, "0,0000013");
    ExpectChanged(true);
}

TEST_F(UnchangedEditTest, ReadingSavedAsItCameIsNoChange)
{
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("150,0050"));
    SaveAndForgetTheJournal();

    FocusRow(frame->lstMeas, 0);
    wxTEST_DIALOG(Click(frame->btEditMeas), AnswerReading("150,0050", wxID_OK, "150,0050"));
    EXPECT_EQ(frame->Entered().readings, std::vector<wxString>{"150,0050"});
    ExpectChanged(false);

    FocusRow(frame->lstMeas, 0);
    wxTEST_DIALOG(Click(frame->btEditMeas), AnswerReading("150,005", wxID_OK, "150,0050"));
    EXPECT_EQ(frame->Entered().readings, std::vector<wxString>{"150,005"});
    ExpectChanged(true);
}
