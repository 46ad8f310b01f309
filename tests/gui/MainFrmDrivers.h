#ifndef GRAVIK_TESTS_GUI_MAINFRMDRIVERS_H
#define GRAVIK_TESTS_GUI_MAINFRMDRIVERS_H

// What the main window's tests and the screenshot tool do through it as a user would: its dialogs
// answered, its fields filled, points stored, and a fresh main window for each test.

#include "gui/GuiTest.h"

#include "ui/WeightDlg.h"

#include <wx/textdlg.h>

#include <array>
#include <vector>

class CCalculation;
class MainFrm;

// The doubts that storing a point may raise, as the question words them.
extern const wxString kNoReadingDoubt;
extern const wxString kOneReadingDoubt;
extern const wxString kSameRowDoubt;
// The doubt of standards whose sum (e.g. "20.000000 g") is not the load of the point.
wxString SumDoubt(const wxString& sum, const wxString& load);
// The doubt of reading number `number`, typed as `typed`, too far from the load (a cell,
// e.g. "50.000000 g").
wxString FarReadingDoubt(int number, const wxString& typed, const wxString& load);
// The doubt of a load (a cell) above the scale's maximum (a cell).
wxString AboveMaxDoubt(const wxString& load, const wxString& maxLoad);
// The doubt of a point in `unit` under rows in `tableUnit`.
wxString UnitDoubt(const wxString& tableUnit, const wxString& unit);

// Expects the question asked before a doubtful point is stored, naming exactly `doubts` in this
// order, and answers it with `answer` (wxID_YES stores the point); fails the test at `site`.
// Expects the question asked before a calibration not saved since its last change is given up
// (caption "Zamykanie programu", "Nowe wzorcowanie" or "Otwieranie wzorcowania"), with its three
// buttons "Zapisz", "Nie zapisuj" and "Anuluj", and answers it with `answer` (wxID_YES saves,
// wxID_NO goes on without, wxID_CANCEL stays); fails the test at `site`.
ExpectDialog<wxMessageDialog> ExpectUnsavedQuestion(const wxString& caption, int answer,
                                                    CallSite site = Here());

ExpectDialog<wxMessageDialog> ExpectDoubts(const std::vector<wxString>& doubts,
                                           int answer = wxID_YES, CallSite site = Here());

// Stores a point at `load` with no standard and no reading, in grams, answering "Tak" to the two
// doubts this raises; fails the test at `site` when the question differs.
void StoreBarePoint(MainFrm* frame, const wxString& load, CallSite site = Here());

// Answers the reading prompt: checks its caption, the unit in its prompt and the value it
// came with, then types `typed` and closes it with `answer`; fails the test at `site`.
ExpectDialog<wxTextEntryDialog> AnswerReading(const wxString& typed, int answer = wxID_OK,
                                              const wxString& prefilled = wxEmptyString,
                                              const wxString& unit = "g", CallSite site = Here());

// The four fields of the standard dialog: nominal mass, error, expanded uncertainty and
// coverage factor.
using StandardFields = std::array<wxString, 4>;

// Answers the standard dialog as a user would: checks what it was opened with, types the
// four fields and presses "Zapisz" (or "Anuluj" when `save` is false); fails the test at `site`.
ExpectDialog<WeightDlg> AnswerStandard(const StandardFields& typed, const StandardFields& prefilled,
                                       bool save = true, CallSite site = Here());

// What the dialog shows for a new standard.
extern const StandardFields kNewStandard;

// Chooses an item of the menu bar, as a click or its shortcut does.
void ChooseMenu(MainFrm* frame, int id);

// The engine of the application, as the windows reach it.
CCalculation& Engine();

// Chooses the unit at `index` of the unit choice, as the user's choice reports it.
void SelectUnit(MainFrm* frame, int index);

// Types readable scale parameters (minimum, maximum load, division), without which no point
// may be stored.
void FillScale(MainFrm* frame, const wxString& minLoad = "0", const wxString& maxLoad = "1000",
               const wxString& readingUnit = "0.01");

// A small calibration through the window: a 1–1000 g scale read to 0.01, two standards, four
// readings, and points stored at 50, 100 and 150 (the first two despite the doubts that the
// standards, 150 g, do not make up their loads and that the readings are far from them).
void CalibrateSamplePoints(MainFrm* frame);

// Fresh application objects, as at start-up.
void ResetAppObjects();

// Fresh application objects and a main window built by the application's own function, shown.
MainFrm* OpenMainWindow();

// A main window as OpenMainWindow opens it, destroyed after the test.
class MainFrmTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    MainFrm* frame = nullptr;
};

#endif
