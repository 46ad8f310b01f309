#ifndef GRAVIK_UI_MAINFRM_H
#define GRAVIK_UI_MAINFRM_H

#include "core/balance/BalanceLink.h"
#include "core/balance/ContinuousOutput.h"
#include "core/calibration/CalibrationModel.h"
#include "core/library/StandardsLibraryChange.h"
#include "core/record/Settings.h"

#include <wx/datetime.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <array>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

class BudgetDlg;
class DesignScale;
class EccentricityDlg;
class RepeatabilityDlg;
class ScaleTestDlg;
class wxFileHistory;
class JournalFile;
class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxChoice;
class wxClipboardTextEvent;
class wxListCtrl;
class wxKeyEvent;
class wxListEvent;
class wxNotebook;
class wxPanel;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

// The calibration wizard: a logo panel beside a notebook of five pages.
class MainFrm : public wxFrame
{
public:
    MainFrm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
            const wxSize& size, long style);
    ~MainFrm() override;

    void RefreshCalculation();

    // Keeps a journal of the calibration in `folder`, so that a crash loses nothing: first offers
    // to restore what a run that ended without closing left there, then writes every change.
    void KeepJournal(const wxString& folder);

    // Keeps the calibration files opened last in the settings file at `path` (none when empty),
    // and offers them in the File menu; connects the balance again if it was connected when the
    // program last ended. A settings file that cannot be read is told of.
    void KeepSettings(const wxString& path);

    // Keeps the lab's library of standards in the file at `path` (in memory only when empty),
    // loading it now; a file that cannot be read is set aside and told of.
    void KeepStandardsLibrary(const wxString& path);
    const StandardsLibrary& Library() const { return m_library; }

    // Puts the calibration of the file at `path` in place of the window's; false, telling the
    // user why and keeping what the window had, when it cannot be read.
    bool OpenCalibration(const wxString& path);

    // Opens the file the program was started with, first offering to save what would be lost.
    void OpenAtStart(const wxString& path);

    // Opens the link to the balance with `chosen` in place of any other, and remembers the choice
    // in the settings; why it cannot be, or nothing when it is open.
    wxString ConnectBalance(const BalanceLinkSettings& chosen);
    // Closes the link to the balance; a request waiting for its answer is given up.
    void DisconnectBalance();
    // How long the balance has to answer a request, and to take what is sent to it; for the
    // links made from now on.
    void SetBalanceTimeLimits(std::chrono::milliseconds answer, std::chrono::milliseconds send);

    // The calibration the window shows, and through which every change of it is made.
    CalibrationModel& Model() { return m_model; }
    // The calibration as entered: what the points table, the report, the clipboard and the
    // journal show.
    const Calibration& Entered() const { return m_model.Entered(); }
    // The calibration file the window's calibration was opened from or saved to; empty when none.
    const wxString& CalibrationFile() const { return m_file; }

    // The windows of the scale's tests, once the menu "Badania" has opened them; none before.
    RepeatabilityDlg* RepeatabilityWindow() const { return m_repeatability; }
    EccentricityDlg* EccentricityWindow() const { return m_eccentricity; }
    // The budget window, once the menu "Badania" has opened it; none before.
    BudgetDlg* BudgetWindow() const { return m_budget; }

    enum
    {
        ID_PNSCALE = 1004,
        ID_PNWEIGHT = 1005,
        ID_PNMEAS = 1006,
        ID_WXSTATICTEXT2 = 1008,
        ID_TCSCALEMINLOAD = 1009,
        ID_WXSTATICTEXT3 = 1010,
        ID_TCSCALEMAXLOAD = 1011,
        ID_PNVERIFICATIONPOINT = 1012,
        ID_WXSTATICTEXT4 = 1013,
        ID_TCSCALEREADINGUNIT = 1014,
        ID_CHUNIT = 1015,
        ID_PNLOGO = 1016,
        ID_NBWIZARD = 1017,
        ID_WXSTATICBITMAP1 = 1018,
        ID_LSTWEIGHT = 1019,
        ID_WXSTATICTEXT5 = 1020,
        ID_BTSCALENEXT = 1021,
        ID_BTWEIGHTNEXT = 1022,
        ID_BTWEIGHTPREV = 1023,
        ID_BTMEASPREV = 1025,
        ID_BTMEASNEXT = 1026,
        ID_BTVERIFICATIONPOINTPREV = 1029,
        ID_WXSTATICTEXT6 = 1030,
        ID_WXSTATICTEXT7 = 1031,
        ID_LSTMEAS = 1032,
        ID_WXSTATICTEXT1 = 1033,
        ID_WXSTATICTEXT8 = 1034,
        ID_WXSTATICTEXT9 = 1035,
        ID_TCVERRESULTERROR = 1036,
        ID_TCVEREXTUNCERTAINITY = 1037,
        ID_TCVEREXTCOEFFICIENT = 1038,
        ID_WXSTATICTEXT12 = 1043,
        ID_BTNEWWEIGHT = 1045,
        ID_BTDELETEWEIGHT = 1046,
        ID_WXSTATICTEXT13 = 1047,
        ID_STMINLOADUNIT = 1051,
        ID_STMAXLOADUNIT = 1052,
        ID_STREADINGUNIT = 1053,
        ID_BTEDITWEIGHT = 1054,
        ID_BTADDMEAS = 1058,
        ID_BTEDITMEAS = 1059,
        ID_BTDELETEMEAS = 1060,
        ID_WXSTATICTEXT14 = 1061,
        ID_STRESULTCOUNT = 1062,
        ID_WXSTATICTEXT16 = 1063,
        ID_STRESULTAVERAGE = 1064,
        ID_WXSTATICTEXT18 = 1065,
        ID_STRESULTAVERSTDDEV = 1066,
        ID_WXSTATICTEXT15 = 1067,
        ID_STSCALESTDUNCERTAINITY = 1068,
        ID_WXSTATICTEXT17 = 1069,
        ID_STWEIGHTNOMINALMASSSUM = 1070,
        ID_WXSTATICTEXT20 = 1071,
        ID_STWEIGHTERRORSUM = 1072,
        ID_WXSTATICTEXT19 = 1074,
        ID_WXSTATICTEXT21 = 1075,
        ID_WXSTATICTEXT22 = 1076,
        ID_WXSTATICTEXT23 = 1077,
        ID_WXSTATICTEXT24 = 1078,
        ID_WXSTATICTEXT25 = 1079,
        ID_PNVERIFICATIONALLPOINTS = 1082,
        ID_WXSTATICTEXT26 = 1083,
        ID_LSTVERIFPOINTS = 1084,
        ID_BTVERIFICATIONPOINTNEXT = 1085,
        ID_BTVERIFICATIONALLPOINTSPREV = 1086,
        ID_BTVERADDPOINT = 1088,
        ID_BTVERDELETEPOINT = 1089,
        ID_STVERRESULTERRORUNIT = 1091,
        ID_STVEREXTUNCERTAINITYUNIT = 1093,
        ID_BTNEWPOINT = 1094,
        ID_BTREPORT = 1095,
        ID_WXSTATICTEXT11 = 1096,
        ID_WXSTATICTEXT10 = 1103,
        ID_TCVERCURRENTLOAD = 1104,
        ID_STVERCURRENTLOADUNIT = 1105,
        ID_WXSTATICTEXT27 = 1106,
        ID_BTVERCOPYTOCLIPBOARD = 1107,
        ID_JOURNALTIMER = 1108,
        ID_MNU_NEW = 1109,
        ID_MNU_OPEN = 1110,
        ID_MNU_SAVE = 1111,
        ID_MNU_SAVEAS = 1112,
        ID_MNU_CALIBRATIONDATA = 1113,
        ID_MNU_QUIT = 1114,
        ID_STSCALESTATUS = 1115,
        ID_TCQUICKREADING = 1116,
        ID_BTFROMBALANCE = 1117,
        ID_STREADINGREFUSAL = 1118,
        ID_STBALANCESTATUS = 1119,
        ID_MNU_STANDARDSLIBRARY = 1130,
        ID_BTMAKEUPLOAD = 1131,
        ID_STSTANDARDMARKINGS = 1132,
        ID_MNU_BALANCELINK = 1120,
        ID_MNU_FROMBALANCE = 1121,
        ID_BALANCEREQUESTTIMER = 1122,
        ID_BALANCEHELDTIMER = 1123,
        ID_WXSTATICTEXT28 = 1140,
        ID_MNU_REPEATABILITY = 1141,
        ID_MNU_ECCENTRICITY = 1142,
        ID_MNU_BUDGET = 1143,
    };

    wxBitmapButton* btVerCopyToClipboard = nullptr;
    wxButton* btReport = nullptr;
    wxButton* btNewPoint = nullptr;
    wxBitmapButton* btVerDeletePoint = nullptr;
    wxBitmapButton* btVerAddPoint = nullptr;
    wxButton* btVerificationAllPointsPrev = nullptr;
    wxListCtrl* lstVerifPoints = nullptr;
    wxStaticText* WxStaticText26 = nullptr;
    wxPanel* pnVerificationAllPoints = nullptr;
    wxStaticText* WxStaticText27 = nullptr;
    wxStaticText* stVerExtUncertainityUnit = nullptr;
    wxStaticText* stVerResultErrorUnit = nullptr;
    wxButton* btVerificationPointNext = nullptr;
    wxStaticText* WxStaticText12 = nullptr;
    wxTextCtrl* tcVerExtCoefficient = nullptr;
    wxTextCtrl* tcVerExtUncertainity = nullptr;
    wxTextCtrl* tcVerResultError = nullptr;
    wxStaticText* WxStaticText9 = nullptr;
    wxStaticText* WxStaticText8 = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
    wxButton* btVerificationPointPrev = nullptr;
    wxPanel* pnVerificationPoint = nullptr;
    wxStaticText* stBalanceStatus = nullptr;
    wxStaticText* stReadingRefusal = nullptr;
    wxButton* btFromBalance = nullptr;
    wxTextCtrl* tcQuickReading = nullptr;
    wxStaticText* WxStaticText28 = nullptr;
    wxStaticText* stResultAverStdDev = nullptr;
    wxStaticText* WxStaticText18 = nullptr;
    wxStaticText* stResultAverage = nullptr;
    wxStaticText* WxStaticText16 = nullptr;
    wxStaticText* stResultCount = nullptr;
    wxStaticText* WxStaticText14 = nullptr;
    wxBitmapButton* btDeleteMeas = nullptr;
    wxBitmapButton* btEditMeas = nullptr;
    wxBitmapButton* btAddMeas = nullptr;
    wxListCtrl* lstMeas = nullptr;
    wxStaticText* WxStaticText7 = nullptr;
    wxButton* btMeasNext = nullptr;
    wxButton* btMeasPrev = nullptr;
    wxPanel* pnMeas = nullptr;
    wxStaticText* stWeightErrorSum = nullptr;
    wxStaticText* stStandardMarkings = nullptr;
    wxStaticText* WxStaticText20 = nullptr;
    wxStaticText* stWeightNominalMassSum = nullptr;
    wxStaticText* WxStaticText17 = nullptr;
    wxBitmapButton* btEditWeight = nullptr;
    wxBitmapButton* btDeleteWeight = nullptr;
    wxBitmapButton* btNewWeight = nullptr;
    wxButton* btWeightPrev = nullptr;
    wxButton* btWeightNext = nullptr;
    wxStaticText* WxStaticText5 = nullptr;
    wxListCtrl* lstWeight = nullptr;
    wxPanel* pnWeight = nullptr;
    wxStaticText* stVerCurrentLoadUnit = nullptr;
    wxTextCtrl* tcVerCurrentLoad = nullptr;
    wxStaticText* WxStaticText10 = nullptr;
    wxStaticText* WxStaticText11 = nullptr;
    wxStaticText* stScaleStdUncertainity = nullptr;
    wxStaticText* stScaleStatus = nullptr;
    wxStaticText* WxStaticText15 = nullptr;
    wxStaticText* stReadingUnit = nullptr;
    wxStaticText* stMaxLoadUnit = nullptr;
    wxStaticText* stMinLoadUnit = nullptr;
    wxStaticText* WxStaticText13 = nullptr;
    wxStaticText* WxStaticText6 = nullptr;
    wxButton* btScaleNext = nullptr;
    wxChoice* chUnit = nullptr;
    wxTextCtrl* tcScaleReadingUnit = nullptr;
    wxStaticText* WxStaticText4 = nullptr;
    wxTextCtrl* tcScaleMaxLoad = nullptr;
    wxStaticText* WxStaticText3 = nullptr;
    wxTextCtrl* tcScaleMinLoad = nullptr;
    wxStaticText* WxStaticText2 = nullptr;
    wxPanel* pnScale = nullptr;
    wxNotebook* nbWizard = nullptr;
    wxStaticText* WxStaticText25 = nullptr;
    wxStaticText* WxStaticText24 = nullptr;
    wxStaticText* WxStaticText23 = nullptr;
    wxStaticText* WxStaticText22 = nullptr;
    wxButton* btMakeUpLoad = nullptr;
    wxStaticText* WxStaticText21 = nullptr;
    wxStaticText* WxStaticText19 = nullptr;
    wxStaticBitmap* WxStaticBitmap1 = nullptr;
    wxPanel* pnLogo = nullptr;
    wxBoxSizer* szMain = nullptr;

    int selectedWeight = -1;
    int selectedMeas = -1;
    int selectedVerifPoint = -1;

private:
    // The caption of the messages about saving the calibration, to its file or to the journal.
    static constexpr wchar_t kSavingCaption[] = L"Zapisywanie wzorcowania";
    // The balance's status line while no balance is connected.
    static constexpr wchar_t kBalanceNotConnected[] = L"Waga: brak połączenia";

    // Reads the library file again, for what another window has changed in it since; the changes
    // this window made that the file could not take are made again to what it read.
    void ReadStandardsLibrary();

    CalibrationModel m_model;
    wxString m_file;
    // The calibration changed since it was last saved to its file or written in a report.
    bool m_unsaved = false;
    std::unique_ptr<wxFileHistory> m_recentFiles;
    wxString m_settingsPath;
    Settings m_settings;
    wxString m_libraryPath;
    StandardsLibrary m_library;
    std::vector<LibraryChange> m_libraryUnwritten;
    // The markings of the standards whose passed certificates the user agreed to use for the
    // current point: not asked again until the next point.
    std::set<wxString> m_agreedExpired;
    std::unique_ptr<JournalFile> m_journal;
    // Typing in a field reaches the journal within a second, not at every keystroke.
    wxTimer m_journalTimer;
    wxDateTime m_changed;
    bool m_journalTroubleTold = false;
    // The link to the balance; none while not connected. Its lines and changes reach the window
    // as events, so it is closed before anything they would reach goes. Each carries the number
    // of the link it came from: one from a link closed since is dropped.
    std::unique_ptr<BalanceLink> m_balance;
    unsigned m_balanceNumber = 0;
    // A reading asked of the balance, given up when no stable answer comes in time.
    wxTimer m_balanceRequest;
    std::chrono::milliseconds m_balanceAnswerLimit{10000};
    std::chrono::milliseconds m_balanceSendLimit{kSendLimit};
    // The lines the balance sends unasked, and the time when what it holds of them is next due.
    ContinuousOutput m_unaskedLines;
    wxTimer m_balanceHeld;
    // The windows of the scale's tests, made when first chosen and kept, hidden, once closed;
    // and the one of them the technician worked in last, which takes the balance's readings.
    RepeatabilityDlg* m_repeatability = nullptr;
    EccentricityDlg* m_eccentricity = nullptr;
    ScaleTestDlg* m_lastTest = nullptr;
    // The budget window, made when first chosen and kept, hidden, once closed.
    BudgetDlg* m_budget = nullptr;

    void CreateGUIControls();
    void BuildMenuBar();
    // The title names the open file, marked while it is not saved.
    void ShowTitle();
    // Asks, when the calibration changed since it was saved, whether to save it before it is
    // given up: true to go on (saved, or not to be), false to stay as it is.
    bool OfferToSave(const wxString& caption);
    // Save to the open file, or under a name the user chooses; false when nothing was saved.
    bool Save();
    bool SaveAs();
    bool SaveTo(const wxString& path);
    // The window holds the file at `path` (none when empty), as saved.
    void HoldFile(const wxString& path);
    void BuildLogo(const DesignScale& scale);
    void BuildScalePage(const DesignScale& scale);
    void BuildWeightPage(const DesignScale& scale);
    void BuildMeasPage(const DesignScale& scale);
    void BuildVerificationPointPage(const DesignScale& scale);
    void BuildVerificationAllPointsPage(const DesignScale& scale);
    void DescribeForScreenReaders();
    void ShowPage(int page);
    // The chosen unit beside every field and result that is a mass.
    void ShowUnit();
    // The five live fields as the model holds them, each marked when it holds no number.
    void ShowFields();
    // Marks each live field whose text is no number, and the load limits when they are at odds.
    void MarkFields();
    // The status line of "Parametry wagi"; empty for none.
    void ShowScaleStatus(const wxString& status);
    // The rows of each list follow a change of the model: one function per list.
    void ShowStandards(const CalibrationChange& change);
    void ShowMarkings();
    void ShowReadings(const CalibrationChange& change);
    void ShowPoints(const CalibrationChange& change);
    // What the window does after each change of the model: shows it, and keeps it in the journal.
    void CalibrationChanged(const CalibrationChange& change);
    // A change is kept: the calibration is no longer as saved, and the journal takes it at once.
    void KeepChange();
    // The calibration is no longer as saved: the title says so.
    void MarkUnsaved();
    // The journal takes the calibration as it is now, or says once why it cannot.
    void WriteJournal();
    // The journal's end with the window: removed, or kept for the next start when a close that
    // cannot be refused would lose what it holds.
    void EndJournal(bool keep);
    // Asks before the selected row of a list is removed: false, once the user is told so, when
    // no row is selected, and when the user declines.
    static bool ConfirmDeletion(int selected, const wxString& caption,
                                const wxString& nothingSelected, const wxString& question);

    // A new link to the balance, whose lines and changes reach the window's thread as events
    // of its own number.
    std::unique_ptr<BalanceLink> MakeBalanceLink();
    // The link to the balance as it was when the program last ended: connected again, or waited
    // for when the port is not there.
    void ConnectBalanceAtStart();
    // Keeps in the settings file the link chosen and whether it is connected.
    void RememberBalanceConnected(bool connected);
    // Each line of link number `link`, on the window's thread: an answer to a request is stored
    // or refused at once, a line sent unasked once it is known to be no continuous output.
    void BalanceLineArrived(unsigned link, const std::string& line);
    void BalanceStateChanged(unsigned link, LinkState state);
    // "Z wagi" of the main window and of the tests' windows, offered or not.
    void OfferBalance(bool offered);
    // The window of a test that takes the balance's readings in place of the point: the one
    // worked in last of those open; none while none is open.
    ScaleTestDlg* ShownTest() const;
    // The tests' windows made so far; a null in place of one not made.
    std::array<ScaleTestDlg*, 2> TestWindows() const;
    // Shows `window`, made by `make` when there is none yet, or brings it to the front.
    template <class Window, class Make>
    void OpenTest(Window*& window, Make make);
    // What became due of the lines sent unasked, shown with one bell at most; and when to look
    // again.
    void ShowUnaskedLines(const ContinuousOutput::Due& due);
    // Adds the balance's line as a reading, showing the link's status; or shows why not, and
    // returns false.
    bool StoreBalanceLine(const std::string& line);
    // The balance's status line: `text`, as a warning or as what the link does.
    void ShowBalanceStatus(const wxString& text, bool warning);
    // The balance's status line as a warning, with the bell.
    void WarnOfBalance(const wxString& text);

    void OnClose(wxCloseEvent& event);
    void MenuFileNew(wxCommandEvent& event);
    void MenuFileOpen(wxCommandEvent& event);
    void MenuFileRecent(wxCommandEvent& event);
    void MenuFileSave(wxCommandEvent& event);
    void MenuFileSaveAs(wxCommandEvent& event);
    void MenuCalibrationData(wxCommandEvent& event);
    void MenuFileQuit(wxCommandEvent& event);
    void MenuStandardsLibrary(wxCommandEvent& event);
    void btMakeUpLoadClick(wxCommandEvent& event);
    void MenuBalanceLink(wxCommandEvent& event);
    void MenuFromBalance(wxCommandEvent& event);
    void MenuRepeatability(wxCommandEvent& event);
    void MenuEccentricity(wxCommandEvent& event);
    void MenuBudget(wxCommandEvent& event);
    void balanceRequestTimeout(wxTimerEvent& event);
    void balanceHeldTimeout(wxTimerEvent& event);
    void journalTimerTick(wxTimerEvent& event);
    void btVerCopyToClipboardClick(wxCommandEvent& event);
    void btReportClick(wxCommandEvent& event);
    void btNewPointClick(wxCommandEvent& event);
    void btVerDeletePointClick(wxCommandEvent& event);
    void btVerAddPointClick(wxCommandEvent& event);
    void lstVerifPointsItemFocused(wxListEvent& event);
    void btVerificationPointNextClick(wxCommandEvent& event);
    void tcReadingUnitUpdated(wxCommandEvent& event);
    void btDeleteMeasClick(wxCommandEvent& event);
    void btAddMeasClick(wxCommandEvent& event);
    void lstMeasItemFocused(wxListEvent& event);
    void btMeasNextClick(wxCommandEvent& event);
    void btScaleNextClick(wxCommandEvent& event);
    void btNewWeightClick(wxCommandEvent& event);
    void btDeleteWeightClick(wxCommandEvent& event);
    void btWeightPrevClick(wxCommandEvent& event);
    void btWeightNextClick(wxCommandEvent& event);
    void lstWeightItemFocused(wxListEvent& event);
    void chUnitSelected(wxCommandEvent& event);
    void MainFrmShow(wxShowEvent& event);
    void MainFrmCharHook(wxKeyEvent& event);
    void tcVerCurrentLoadEnter(wxCommandEvent& event);
    void tcVerExtCoefficientEnter(wxCommandEvent& event);
    void lstWeightKeyDown(wxListEvent& event);
    void lstWeightItemActivated(wxListEvent& event);
    void lstMeasKeyDown(wxListEvent& event);
    void lstMeasItemActivated(wxListEvent& event);
    void lstVerifPointsKeyDown(wxListEvent& event);
    void tcQuickReadingEnter(wxCommandEvent& event);
    void tcQuickReadingUpdated(wxCommandEvent& event);
    void tcQuickReadingPaste(wxClipboardTextEvent& event);

    wxDECLARE_EVENT_TABLE();
};

#endif
