/*
 * Declares the main window, its control identifiers, its controls and the handlers that react to
 * them. The constructor creates the frame, marks the three selections as none, builds the controls
 * and then sets the first coefficient, whose text event starts the first calculation. Later edits
 * of the load, reading unit and coefficient fields take the same path, through one shared handler.
 * The identifiers tie the controls to the event table in MainFrm.cpp, so a control and its table
 * entry must use the same one.
 */
#ifndef GRAVIK_UI_MAINFRM_H
#define GRAVIK_UI_MAINFRM_H

#include <wx/frame.h>

// Forward declarations are enough here because the class holds only pointers and references to
// these types. A source file that calls a control's methods includes that control's header itself,
// as MainFrm.cpp does for wxTextCtrl.
class DesignScale;
class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxChoice;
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
    // The base is default-constructed and the window made by Create in the body, so nothing may
    // use the frame as a parent before that call.
    MainFrm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
            const wxSize& size, long style);
    ~MainFrm() override;

    void RefreshCalculation();

    // Each identifier has an explicit value, so removing one does not shift the rest. A new one
    // must differ from all of these, or a table entry would also catch the other control's events;
    // the values stay below the range wxWidgets keeps for its stock identifiers, which starts at
    // 4999.
    enum
    {
        ID_PNSCALE = 1004,
        ID_PNWEIGHT = 1005,
        ID_PNMEAS = 1006,
        ID_WXSTATICTEXT2 = 1008,
        // Text events from this field, ID_TCSCALEMAXLOAD and ID_TCSCALEREADINGUNIT all go to
        // tcReadingUnitUpdated.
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
        // The constructor relies on this identifier: without it on the control, the initial text
        // would not reach tcReadingUnitUpdated.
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
    };

    // The control pointers have no initial value and must not be read before CreateGUIControls has
    // run. They do not own their controls: wxWidgets deletes child windows together with their
    // parent, and the destructor here is defaulted.
    wxBitmapButton* btVerCopyToClipboard;
    wxButton* btReport;
    wxButton* btNewPoint;
    wxBitmapButton* btVerDeletePoint;
    wxBitmapButton* btVerAddPoint;
    wxButton* btVerificationAllPointsPrev;
    wxListCtrl* lstVerifPoints;
    wxStaticText* WxStaticText26;
    wxPanel* pnVerificationAllPoints;
    wxStaticText* WxStaticText27;
    wxStaticText* stVerExtUncertainityUnit;
    wxStaticText* stVerResultErrorUnit;
    wxButton* btVerificationPointNext;
    wxStaticText* WxStaticText12;
    // Receives "2" as the constructor's last step, so whatever tcReadingUnitUpdated touches has to
    // exist by then.
    wxTextCtrl* tcVerExtCoefficient;
    wxTextCtrl* tcVerExtUncertainity;
    wxTextCtrl* tcVerResultError;
    wxStaticText* WxStaticText9;
    wxStaticText* WxStaticText8;
    wxStaticText* WxStaticText1;
    wxButton* btVerificationPointPrev;
    wxPanel* pnVerificationPoint;
    wxStaticText* stResultAverStdDev;
    wxStaticText* WxStaticText18;
    wxStaticText* stResultAverage;
    wxStaticText* WxStaticText16;
    wxStaticText* stResultCount;
    wxStaticText* WxStaticText14;
    wxBitmapButton* btDeleteMeas;
    wxBitmapButton* btEditMeas;
    wxBitmapButton* btAddMeas;
    wxListCtrl* lstMeas;
    wxStaticText* WxStaticText7;
    wxButton* btMeasNext;
    wxButton* btMeasPrev;
    wxPanel* pnMeas;
    wxStaticText* stWeightErrorSum;
    wxStaticText* WxStaticText20;
    wxStaticText* stWeightNominalMassSum;
    wxStaticText* WxStaticText17;
    wxBitmapButton* btEditWeight;
    wxBitmapButton* btDeleteWeight;
    wxBitmapButton* btNewWeight;
    wxButton* btWeightPrev;
    wxButton* btWeightNext;
    wxStaticText* WxStaticText5;
    wxListCtrl* lstWeight;
    wxPanel* pnWeight;
    wxStaticText* stVerCurrentLoadUnit;
    wxTextCtrl* tcVerCurrentLoad;
    wxStaticText* WxStaticText10;
    wxStaticText* WxStaticText11;
    wxStaticText* stScaleStdUncertainity;
    wxStaticText* WxStaticText15;
    wxStaticText* stReadingUnit;
    wxStaticText* stMaxLoadUnit;
    wxStaticText* stMinLoadUnit;
    wxStaticText* WxStaticText13;
    wxStaticText* WxStaticText6;
    wxButton* btScaleNext;
    // Changing the selection from code sends no wxEVT_CHOICE, so the event table calls
    // chUnitSelected only for a choice the user makes.
    wxChoice* chUnit;
    wxTextCtrl* tcScaleReadingUnit;
    wxStaticText* WxStaticText4;
    wxTextCtrl* tcScaleMaxLoad;
    wxStaticText* WxStaticText3;
    wxTextCtrl* tcScaleMinLoad;
    wxStaticText* WxStaticText2;
    wxPanel* pnScale;
    wxNotebook* nbWizard;
    wxStaticText* WxStaticText25;
    wxStaticText* WxStaticText24;
    wxStaticText* WxStaticText23;
    wxStaticText* WxStaticText22;
    wxStaticText* WxStaticText21;
    wxStaticText* WxStaticText19;
    wxStaticBitmap* WxStaticBitmap1;
    wxPanel* pnLogo;
    wxBoxSizer* szMain;

    // Rows count from 0, so -1 stands for no selection and 0 is the first row. The three are set
    // before the controls are built, so an event raised during building already finds a defined
    // value.
    int selectedWeight;
    int selectedMeas;
    int selectedVerifPoint;

private:
    // Runs once, after Create, since the controls need an existing frame as their parent.
    void CreateGUIControls();
    // This and the page builders borrow the scale only while they run; the class has no member
    // that keeps it.
    void BuildLogo(const DesignScale& scale);
    void BuildScalePage(const DesignScale& scale);
    void BuildWeightPage(const DesignScale& scale);
    void BuildMeasPage(const DesignScale& scale);
    void BuildVerificationPointPage(const DesignScale& scale);
    void BuildVerificationAllPointsPage(const DesignScale& scale);
    void DescribeForScreenReaders();
    void ShowPage(int page);
    // Asks before the selected row of a list is removed: false, once the user is told so, when
    // no row is selected, and when the user declines.
    static bool ConfirmDeletion(int selected, const wxString& caption,
                                const wxString& nothingSelected, const wxString& question);

    // Destroys the frame without asking and without a veto. Destroy is used rather than delete
    // because events may still be pending for the window.
    void OnClose(wxCloseEvent& event);
    // Declaring a handler does not connect it: it needs an event table entry or a Bind call, with
    // an event of the class named in its parameter.
    void btVerCopyToClipboardClick(wxCommandEvent& event);
    void btReportClick(wxCommandEvent& event);
    void btNewPointClick(wxCommandEvent& event);
    void btVerDeletePointClick(wxCommandEvent& event);
    void btVerAddPointClick(wxCommandEvent& event);
    void lstVerifPointsItemFocused(wxListEvent& event);
    void btVerificationPointNextClick(wxCommandEvent& event);
    // Serves five text fields: minimum load, maximum load, reading unit, current load and
    // coefficient. It runs on every change of text, not on leaving the field, so it meets empty
    // and half-typed numbers: typing 0.5 passes through "0" and "0." first.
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
    // A char hook sees a key before the focused control does, so a key it neither uses nor skips
    // would never reach that control.
    void MainFrmCharHook(wxKeyEvent& event);
    void tcVerCurrentLoadEnter(wxCommandEvent& event);
    void tcVerExtCoefficientEnter(wxCommandEvent& event);
    // List key events arrive as wxListEvent, which carries the key code, and not as the wxKeyEvent
    // that MainFrmCharHook takes.
    void lstWeightKeyDown(wxListEvent& event);
    void lstWeightItemActivated(wxListEvent& event);
    void lstMeasKeyDown(wxListEvent& event);
    void lstMeasItemActivated(wxListEvent& event);
    void lstVerifPointsKeyDown(wxListEvent& event);

    // Keep this last: the macro changes the access level, so members declared after it would no
    // longer be private. It needs exactly one matching table, the one in MainFrm.cpp.
    wxDECLARE_EVENT_TABLE();
};

#endif
