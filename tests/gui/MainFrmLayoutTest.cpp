/*
 * Compares the freshly built main window with its design: the place, size, name and id of its
 * controls, and its texts, colours, fonts and starting values. The fixture opens a new window for
 * each test, and design pixels pass through a DesignScale made from that window before they are
 * compared with real ones. Exact comparisons against the tables catch a control that moved, while
 * the tidiness checks look at how the texts really fit, also after the unit or a status line has
 * changed. The last tests put the standard dialog, the reading prompt and the report window on
 * screen and check them the same way.
 */
#include "gui/LayoutChecks.h"
#include "gui/MainFrmDrivers.h"

#include "core/text/Units.h"
#include "ui/ReportFrm.h"
#include "ui/WeightDlg.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/DesignScale.h"
#include "ui/look/Look.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/html/htmlwin.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{

// One row of the design. The name is the window's wx name, not its label, and the position is in
// design pixels relative to the parent, so both must be updated here when a control is moved or
// given another parent.
struct Placement
{
    wxWindow* window;
    const char* name;
    int id;
    wxWindow* parent;
    wxPoint pos;
    wxSize size; // wxDefaultSize: sized to its label
};

// The rows hold pointers into the given frame, so the table is built anew for each window and must
// not outlive it. "panel", "staticBitmap" and "notebook" are the names wxWidgets gives such
// controls by default. A control added to the window is not noticed by the tests until it has a
// row here.
std::vector<Placement> DesignedControls(MainFrm* f)
{
    const wxSize best = wxDefaultSize;
    return {
        {f->pnLogo, "panel", 1016, f, {0, 0}, best},
        {f->WxStaticBitmap1, "staticBitmap", 1018, f->pnLogo, {0, 0}, {164, 314}},
        {f->WxStaticText19, "WxStaticText19", 1074, f->pnLogo, {103, 244}, best},
        {f->WxStaticText21, "WxStaticText21", 1075, f->pnLogo, {26, 280}, best},
        {f->WxStaticText22, "WxStaticText22", 1076, f->pnLogo, {12, 264}, best},
        {f->WxStaticText23, "WxStaticText23", 1077, f->pnLogo, {13, 296}, best},
        {f->WxStaticText24, "WxStaticText24", 1078, f->pnLogo, {58, 1}, best},
        {f->WxStaticText25, "WxStaticText25", 1079, f->pnLogo, {25, 27}, best},
        {f->nbWizard, "notebook", 1017, f, {200, 0}, {409, 314}},
        {f->WxStaticText2, "WxStaticText2", 1008, f->pnScale, {30, 90}, best},
        {f->tcScaleMinLoad, "tcScaleMinLoad", 1009, f->pnScale, {150, 90}, {80, 19}},
        {f->WxStaticText3, "WxStaticText3", 1010, f->pnScale, {30, 130}, best},
        {f->tcScaleMaxLoad, "tcScaleMaxLoad", 1011, f->pnScale, {150, 130}, {80, 19}},
        {f->WxStaticText4, "WxStaticText4", 1013, f->pnScale, {30, 170}, best},
        {f->tcScaleReadingUnit, "tcScaleReadingUnit", 1014, f->pnScale, {150, 170}, {80, 19}},
        {f->chUnit, "chUnit", 1015, f->pnScale, {150, 50}, {47, 21}},
        {f->btScaleNext, "btScaleNext", 1021, f->pnScale, {270, 240}, {75, 25}},
        {f->WxStaticText6, "WxStaticText6", 1030, f->pnScale, {90, 8}, best},
        {f->WxStaticText13, "WxStaticText13", 1047, f->pnScale, {30, 50}, best},
        {f->stMinLoadUnit, "stMinLoadUnit", 1051, f->pnScale, {235, 90}, best},
        {f->stMaxLoadUnit, "stMaxLoadUnit", 1052, f->pnScale, {235, 130}, best},
        {f->stReadingUnit, "stReadingUnit", 1053, f->pnScale, {235, 170}, best},
        {f->WxStaticText15, "WxStaticText15", 1067, f->pnScale, {257, 162}, best},
        {f->stScaleStdUncertainity, "stScaleStdUncertainity", 1068, f->pnScale, {334, 170}, best},
        {f->WxStaticText11, "WxStaticText11", 1096, f->pnScale, {255, 180}, best},
        {f->WxStaticText10, "WxStaticText10", 1103, f->pnScale, {4, 210}, best},
        {f->tcVerCurrentLoad, "tcVerCurrentLoad", 1104, f->pnScale, {150, 210}, {80, 19}},
        {f->stVerCurrentLoadUnit, "stVerCurrentLoadUnit", 1105, f->pnScale, {235, 210}, best},
        {f->stScaleStatus, "stScaleStatus", 1115, f->pnScale, {4, 268}, best},
        {f->lstWeight, "lstWeight", 1019, f->pnWeight, {0, 37}, {394, 120}},
        {f->WxStaticText5, "WxStaticText5", 1020, f->pnWeight, {45, 8}, best},
        {f->btWeightNext, "btWeightNext", 1022, f->pnWeight, {270, 240}, {75, 25}},
        {f->btWeightPrev, "btWeightPrev", 1023, f->pnWeight, {190, 240}, {75, 25}},
        {f->btNewWeight, "btNewWeight", 1045, f->pnWeight, {10, 240}, {28, 28}},
        {f->btDeleteWeight, "btDeleteWeight", 1046, f->pnWeight, {66, 240}, {28, 28}},
        {f->btEditWeight, "btEditWeight", 1054, f->pnWeight, {38, 240}, {28, 28}},
        {f->WxStaticText17, "WxStaticText17", 1069, f->pnWeight, {20, 185}, best},
        {f->stWeightNominalMassSum, "stWeightNominalMassSum", 1070, f->pnWeight, {197, 187}, best},
        {f->WxStaticText20, "WxStaticText20", 1071, f->pnWeight, {67, 207}, best},
        {f->stWeightErrorSum, "stWeightErrorSum", 1072, f->pnWeight, {196, 207}, best},
        {f->btMeasPrev, "btMeasPrev", 1025, f->pnMeas, {190, 240}, {75, 25}},
        {f->btMeasNext, "btMeasNext", 1026, f->pnMeas, {270, 240}, {75, 25}},
        {f->WxStaticText7, "WxStaticText7", 1031, f->pnMeas, {30, 8}, best},
        {f->lstMeas, "lstMeas", 1032, f->pnMeas, {32, 36}, {155, 150}},
        {f->btAddMeas, "btAddMeas", 1058, f->pnMeas, {10, 240}, {28, 28}},
        {f->btEditMeas, "btEditMeas", 1059, f->pnMeas, {38, 240}, {28, 28}},
        {f->btDeleteMeas, "btDeleteMeas", 1060, f->pnMeas, {66, 240}, {28, 28}},
        {f->WxStaticText14, "WxStaticText14", 1061, f->pnMeas, {232, 48}, best},
        {f->stResultCount, "stResultCount", 1062, f->pnMeas, {265, 71}, best},
        {f->WxStaticText16, "WxStaticText16", 1063, f->pnMeas, {232, 106}, best},
        {f->stResultAverage, "stResultAverage", 1064, f->pnMeas, {269, 132}, best},
        {f->WxStaticText18, "WxStaticText18", 1065, f->pnMeas, {196, 161}, best},
        {f->stResultAverStdDev, "stResultAverStdDev", 1066, f->pnMeas, {272, 194}, best},
        {f->WxStaticText28, "WxStaticText28", 1140, f->pnMeas, {10, 194}, best},
        {f->tcQuickReading, "tcQuickReading", 1116, f->pnMeas, {52, 192}, {84, 19}},
        {f->btFromBalance, "btFromBalance", 1117, f->pnMeas, {140, 191}, {47, 21}},
        {f->stReadingRefusal, "stReadingRefusal", 1118, f->pnMeas, {10, 214}, best},
        {f->stBalanceStatus, "stBalanceStatus", 1119, f->pnMeas, {10, 270}, best},
        {f->btVerificationPointPrev,
         "btVerificationPointPrev",
         1029,
         f->pnVerificationPoint,
         {190, 240},
         {75, 25}},
        {f->WxStaticText1, "WxStaticText1", 1033, f->pnVerificationPoint, {30, 88}, best},
        {f->WxStaticText8, "WxStaticText8", 1034, f->pnVerificationPoint, {30, 168}, best},
        {f->WxStaticText9, "WxStaticText9", 1035, f->pnVerificationPoint, {30, 128}, best},
        {f->tcVerResultError,
         "tcVerResultError",
         1036,
         f->pnVerificationPoint,
         {180, 86},
         {121, 19}},
        {f->tcVerExtUncertainity,
         "tcVerExtUncertainity",
         1037,
         f->pnVerificationPoint,
         {180, 166},
         {121, 19}},
        {f->tcVerExtCoefficient,
         "tcVerExtCoefficient",
         1038,
         f->pnVerificationPoint,
         {180, 126},
         {121, 19}},
        {f->WxStaticText12, "WxStaticText12", 1043, f->pnVerificationPoint, {105, 8}, best},
        {f->btVerificationPointNext,
         "btVerificationPointNext",
         1085,
         f->pnVerificationPoint,
         {270, 240},
         {75, 25}},
        {f->stVerResultErrorUnit,
         "stVerResultErrorUnit",
         1091,
         f->pnVerificationPoint,
         {310, 88},
         best},
        {f->stVerExtUncertainityUnit,
         "stVerExtUncertainityUnit",
         1093,
         f->pnVerificationPoint,
         {310, 168},
         best},
        {f->WxStaticText27, "WxStaticText27", 1106, f->pnVerificationPoint, {104, 34}, best},
        {f->WxStaticText26, "WxStaticText26", 1083, f->pnVerificationAllPoints, {40, 8}, best},
        {f->lstVerifPoints,
         "lstVerifPoints",
         1084,
         f->pnVerificationAllPoints,
         {10, 36},
         {363, 190}},
        {f->btVerificationAllPointsPrev,
         "btVerificationAllPointsPrev",
         1086,
         f->pnVerificationAllPoints,
         {202, 240},
         {75, 25}},
        {f->btVerAddPoint, "btVerAddPoint", 1088, f->pnVerificationAllPoints, {37, 240}, {28, 28}},
        {f->btVerDeletePoint,
         "btVerDeletePoint",
         1089,
         f->pnVerificationAllPoints,
         {66, 240},
         {28, 28}},
        {f->btNewPoint, "btNewPoint", 1094, f->pnVerificationAllPoints, {105, 240}, {91, 25}},
        {f->btReport, "btReport", 1095, f->pnVerificationAllPoints, {284, 240}, {75, 25}},
        {f->btVerCopyToClipboard,
         "btVerCopyToClipboard",
         1107,
         f->pnVerificationAllPoints,
         {9, 240},
         {28, 28}},
    };
}

// The order is that of the notebook's tabs, because tests use an index into this list as a page
// number: index 4 is the table of stored points.
std::vector<wxPanel*> Pages(MainFrm* f)
{
    return {f->pnScale, f->pnWeight, f->pnMeas, f->pnVerificationPoint, f->pnVerificationAllPoints};
}

} // namespace

// The layout tests run on the design's desktop and on desktops with larger text (see
// tests/CMakeLists.txt): every pixel below is the design's, mapped as the window maps it.
class MainFrmLayoutTest : public MainFrmTest
{
protected:
    // Made on each call from the current window, so it can be used in a test body, after SetUp has
    // opened the frame, but not in a constructor of the fixture.
    DesignScale Scale() const { return DesignScale(frame); }
};

TEST_F(MainFrmLayoutTest, TheDesignsDesktopKeepsTheDesignsPixelsLargerTextGrowsThem)
{
    const double fontPoints =
        wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFractionalPointSize();
    // The design's desktop has a 10-point font at a resolution of 96, which gives 10 / 10 * 96 /
    // 96 = 1. A 15-point font at 96, or a 10-point one at 144, gives 1.5.
    const double growth = fontPoints / 10 * TextResolution() / 96;
    // Smaller text does not shrink the window: an 8-point font at 96 gives a growth of 0.8, yet
    // the factor has to be exactly 1. With a growth of 1.5, a factor from 1.44 to 1.56 is
    // accepted.
    if (growth <= 1)
    {
        EXPECT_EQ(Scale().Factor(), 1.0);
    }
    else
    {
        // The factor is measured on text, which hinting rounds.
        EXPECT_NEAR(Scale().Factor(), growth, 0.06);
    }
}

TEST_F(MainFrmLayoutTest, EveryControlHasItsNameIdParentPlaceAndSize)
{
    const DesignScale scale = Scale();
    for (const Placement& c : DesignedControls(frame))
    {
        SCOPED_TRACE(c.name);
        // The lines below use the pointer, so a missing control ends the test here; the trace
        // above tells which row it was.
        ASSERT_NE(c.window, nullptr);
        EXPECT_EQ(c.window->GetName(), c.name);
        EXPECT_EQ(c.window->GetId(), c.id);
        EXPECT_EQ(c.window->GetParent(), c.parent);
        // The logo panel and the notebook are placed side by side by the frame, and the notebook
        // starts where the logo really ends, not at the design's 200. Their arrangement is checked
        // in the test of the client area instead.
        if (c.parent != frame)
        {
            EXPECT_EQ(c.window->GetPosition(), scale(c.pos));
        }
        // Rows marked with the default size belong to controls that take their size from their
        // content, which varies with the font, so there is no fixed number to compare.
        if (c.size != wxDefaultSize)
        {
            // The size is read off the scaled rectangle rather than scaled alone, so the
            // expectation includes whatever the scaling does to a rectangle at this position.
            EXPECT_EQ(c.window->GetSize(), scale(wxRect(c.pos, c.size)).GetSize());
        }
    }
}

TEST_F(MainFrmLayoutTest, NotebookHoldsFivePagesInWizardOrder)
{
    const wxString titles[] = {"Parametry wagi", "Wzorce", "Pomiary", "Aktualny punkt",
                               "Wszystkie punkty"};
    const int ids[] = {1004, 1005, 1006, 1012, 1082};
    // The loop below indexes five pages, so a wrong count has to stop the test before a page that
    // does not exist is asked for.
    ASSERT_EQ(frame->nbWizard->GetPageCount(), 5u);
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(frame->nbWizard->GetPageText(i), titles[i]);
        // Compares the window itself, so two pages swapped under correct titles would still be
        // found out.
        EXPECT_EQ(frame->nbWizard->GetPage(i), Pages(frame)[i]);
        EXPECT_EQ(frame->nbWizard->GetPage(i)->GetId(), ids[i]);
        EXPECT_EQ(frame->nbWizard->GetPage(i)->GetName(), "panel");
    }
    EXPECT_EQ(frame->nbWizard->GetSelection(), 0);
}

TEST_F(MainFrmLayoutTest, ClientAreaIsLogoBesideNotebookAt314PixelsHigh)
{
    const DesignScale scale = Scale();
    EXPECT_EQ(frame->GetClientSize().GetHeight(), scale(314));
    EXPECT_EQ(frame->nbWizard->GetSize(), scale(wxSize(409, 314)));
    // The logo's width is taken from the real panel because the design leaves it open. The sum
    // says that nothing else takes up width in the client area, and the last check that the
    // notebook begins right at the logo's edge, with neither gap nor overlap.
    EXPECT_EQ(frame->GetClientSize().GetWidth(),
              frame->pnLogo->GetSize().GetWidth() + frame->nbWizard->GetSize().GetWidth());
    EXPECT_EQ(frame->nbWizard->GetPosition().x, frame->pnLogo->GetSize().GetWidth());
}

TEST_F(MainFrmLayoutTest, PagesZeroToThreeAndLogoAreWhitePageFourIsNot)
{
    EXPECT_EQ(frame->pnLogo->GetBackgroundColour(), *wxWHITE);
    // Stops before index 4, the page of stored points, which must keep another background and is
    // checked on its own below.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Pages(frame)[i]->GetBackgroundColour(), *wxWHITE) << "page " << i;
    EXPECT_NE(frame->pnVerificationAllPoints->GetBackgroundColour(), *wxWHITE);
}

TEST_F(MainFrmLayoutTest, ListsHaveTheirColumnsLeftToRight)
{
    struct Column
    {
        wxListCtrl* list;
        int index;
        wxString title;
        int width;
    };
    // Titles with Polish letters are wide literals, so they do not depend on the locale's narrow
    // encoding. The widths of a list add up to 4 less than its design width: 72 + 70 + 84 + 78 +
    // 86 = 390 of 394, 67 + 84 = 151 of 155, and 105 + 123 + 131 = 359 of 363. Widening one column
    // therefore calls for another look at the list's width.
    const Column columns[] = {
        {frame->lstWeight, 0, L"Masa nomin.", 72},
        {frame->lstWeight, 1, L"Błąd wzorca", 70},
        {frame->lstWeight, 2, L"Niepew. rozsz.", 84},
        {frame->lstWeight, 3, L"Współ. rozsz.", 78},
        {frame->lstWeight, 4, L"Niepew. stand.", 86},
        {frame->lstMeas, 0, L"Nr pomiaru", 67},
        {frame->lstMeas, 1, L"Wynik pomiaru", 84},
        {frame->lstVerifPoints, 0, L"Obciążenie wagi", 105},
        {frame->lstVerifPoints, 1, L"Błąd wskazania wagi", 123},
        {frame->lstVerifPoints, 2, L"Niepewność rozszerzona", 131},
    };
    // The counts catch an extra column, which the loop over the expected ones would pass by.
    EXPECT_EQ(frame->lstWeight->GetColumnCount(), 5);
    EXPECT_EQ(frame->lstMeas->GetColumnCount(), 2);
    EXPECT_EQ(frame->lstVerifPoints->GetColumnCount(), 3);
    for (const Column& c : columns)
    {
        wxListItem item;
        // GetColumn fills in the parts the mask asks for; without a flag here the matching
        // comparison below would test a value that was never fetched.
        item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
        ASSERT_TRUE(c.list->GetColumn(c.index, item));
        EXPECT_EQ(item.GetText(), c.title);
        EXPECT_EQ(item.GetWidth(), Scale()(c.width)) << c.title;
        EXPECT_EQ(item.GetAlign(), wxLIST_FORMAT_LEFT) << c.title;
        EXPECT_TRUE(c.list->HasFlag(wxLC_REPORT) && c.list->HasFlag(wxLC_SINGLE_SEL));
        EXPECT_EQ(c.list->GetItemCount(), 0);
    }
}

// The expected strings go through FromUTF8 where they hold Polish letters, and the samples cover
// labels, a button and tooltips, since these are set by different calls. The last text is plain
// ASCII and needs no conversion.
TEST_F(MainFrmLayoutTest, PolishTextsReadBackExactly)
{
    // A narrow literal with Polish letters would arrive here empty.
    EXPECT_EQ(frame->WxStaticText2->GetLabel(), wxString::FromUTF8("Minimalne obciążenie:"));
    EXPECT_EQ(frame->WxStaticText18->GetLabel(),
              wxString::FromUTF8("Odchylenie standardowe średniej:"));
    EXPECT_EQ(frame->WxStaticText9->GetLabel(), wxString::FromUTF8("Współczynnik rozszerzania:"));
    EXPECT_EQ(frame->btNewPoint->GetLabel(), wxString::FromUTF8("Następny punkt"));
    EXPECT_EQ(frame->btDeleteWeight->GetToolTipText(), wxString::FromUTF8("Usuń wzorzec"));
    EXPECT_EQ(frame->btVerCopyToClipboard->GetToolTipText(), "Kopiuj dane z tabeli do Schowka");
}

TEST_F(MainFrmLayoutTest, InitialStateOfInputsResultsAndUnits)
{
    // The first and last entries fix the ends of the list, and the selected "g" shows that the
    // window does not simply start on the first unit.
    EXPECT_EQ(frame->chUnit->GetCount(), 4u);
    EXPECT_EQ(frame->chUnit->GetString(0), "mg");
    EXPECT_EQ(frame->chUnit->GetString(3), "t");
    EXPECT_EQ(frame->chUnit->GetStringSelection(), "g");
    for (wxTextCtrl* input : {frame->tcScaleMinLoad, frame->tcScaleMaxLoad,
                              frame->tcScaleReadingUnit, frame->tcVerCurrentLoad})
        EXPECT_EQ(input->GetValue(), "");
    // Computed results must refuse typing and be skipped by the Tab key. The coverage factor's
    // field on the same page is not part of this check.
    for (wxTextCtrl* result : {frame->tcVerResultError, frame->tcVerExtUncertainity})
    {
        EXPECT_FALSE(result->IsEditable()) << result->GetName();
        EXPECT_FALSE(result->CanAcceptFocusFromKeyboard()) << result->GetName();
    }
    EXPECT_FALSE(frame->WxStaticBitmap1->IsEnabled());
    EXPECT_EQ(frame->stScaleStdUncertainity->GetForegroundColour(), kDarkGreen);
    EXPECT_EQ(frame->WxStaticText24->GetForegroundColour(), kLogoGrey);
    // Fonts keep the design's sizes on its desktop and grow with the desktop's font.
    const DesignScale scale = Scale();
    // Point sizes are fractional once scaled, hence a small tolerance instead of equality.
    EXPECT_NEAR(frame->WxStaticText6->GetFont().GetFractionalPointSize(), scale.Points(14), 0.01);
    EXPECT_EQ(frame->WxStaticText6->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_NEAR(frame->WxStaticText24->GetFont().GetFractionalPointSize(), scale.Points(16), 0.01);
    EXPECT_NEAR(frame->tcScaleMinLoad->GetFont().GetFractionalPointSize(), scale.Points(8), 0.01);

    // Every result was written while the window was built.
    for (wxStaticText* result :
         {frame->stScaleStdUncertainity, frame->stWeightNominalMassSum, frame->stWeightErrorSum,
          frame->stResultCount, frame->stResultAverage, frame->stResultAverStdDev})
        EXPECT_NE(result->GetLabel(), "---") << result->GetName();
}

TEST_F(MainFrmLayoutTest, NoSiblingsOverlapAndEveryLabelFitsItsRectangle)
{
    // The bitmap fills 164 by 314 from the panel's corner and the logo's texts stand on top of it,
    // for example at (103, 244). It is therefore named separately to the check, while the texts
    // are still held against one another.
    ExpectTidy(frame->pnLogo, frame->WxStaticBitmap1);
    for (wxPanel* page : Pages(frame))
        ExpectTidy(page);
}

// The status line of "Parametry wagi", when it says something, fits under the page's last row
// and its button.
TEST_F(MainFrmLayoutTest, ScaleStatusFitsItsPage)
{
    EXPECT_FALSE(frame->stScaleStatus->IsShown());
    // The reading goes straight into the model, without the prompt, so that there is one when the
    // unit changes. The line was hidden before these two steps and has to be visible after them,
    // since checking the fit of a hidden line would prove little.
    ASSERT_TRUE(frame->Model().AddReading("100.001"));
    SelectUnit(frame, 2);
    ASSERT_TRUE(frame->stScaleStatus->IsShown());
    EXPECT_EQ(frame->stScaleStatus->GetPosition(), Scale()(wxPoint(4, 268)));
    ExpectTidy(frame->pnScale);
}

// The lines of "Pomiary" that say why a reading was refused and what the balance link does fit
// their page with the longest texts they are given.
TEST_F(MainFrmLayoutTest, ReadingRefusalAndBalanceStatusFitTheirPage)
{
    EXPECT_FALSE(frame->stReadingRefusal->IsShown());
    EXPECT_EQ(frame->stReadingRefusal->GetForegroundColour(), kDarkOrange);
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), wxString::FromUTF8("Waga: brak połączenia"));
    EXPECT_EQ(frame->btFromBalance->GetLabel(), "Z wagi");
    EXPECT_FALSE(frame->btFromBalance->IsEnabled());
    // Checked once in the starting state and again below with both lines filled, because either
    // state could break the page by itself.
    ExpectTidy(frame->pnMeas);

    // The texts are written directly into the lines, so neither a connected balance nor a refused
    // reading is needed. Room is tight: the refusal starts at 214 with the buttons at 240 below
    // it, and the status starts at 270, just 2 under the buttons' end at 240 + 28 = 268.
    ShowStatusLine(frame->stReadingRefusal,
                   L"Wiersz 10: Waga podaje wynik w kg, a wybrana jednostka to mg.");
    ShowStatusLine(frame->stBalanceStatus,
                   L"Waga: połączona (/dev/ttyUSB0, Ogólny (liczba i jednostka), 115200 8N1)");
    EXPECT_TRUE(frame->stReadingRefusal->IsShown());
    ExpectTidy(frame->pnMeas);
}

// Whatever the unit, its label keeps a few pixels of its page clear between itself and whatever
// stands beside it on its line: the field before it, and the scale's uncertainty after it.
TEST_F(MainFrmLayoutTest, UnitLabelsKeepClearOfTheirNeighboursInEveryUnit)
{
    const int clearance = Scale()(3);
    for (size_t unit = 0; unit < std::size(kUnits); ++unit)
    {
        SCOPED_TRACE(kUnits[unit].utf8_string());
        // The index in kUnits is also the index in the unit choice; the label comparison below
        // fails if the two orders drift apart.
        SelectUnit(frame, int(unit));
        ExpectTidy(frame->pnScale);
        ExpectTidy(frame->pnVerificationPoint);
        for (wxStaticText* label : {frame->stMinLoadUnit, frame->stMaxLoadUnit,
                                    frame->stReadingUnit, frame->stVerCurrentLoadUnit,
                                    frame->stVerResultErrorUnit, frame->stVerExtUncertainityUnit})
        {
            SCOPED_TRACE(label->GetName().utf8_string());
            EXPECT_EQ(label->GetLabel(), kUnits[unit]);
            const wxRect own = label->GetRect();
            for (const wxWindow* other : label->GetParent()->GetChildren())
            {
                const wxRect beside = other->GetRect();
                // Siblings that lie wholly above or below the label do not share its line and
                // cannot crowd it, so they are skipped, as is the label itself.
                if (other == label || beside.GetBottom() < own.GetTop() ||
                    beside.GetTop() > own.GetBottom())
                    continue;
                // One of the two differences is negative when the windows stand apart, so the
                // larger is the distance on the side where the neighbour is. Right edges are
                // inclusive, hence the 1 taken off. In design pixels a field at 150, 80 wide, ends
                // at 229, and a label at 235 gives 235 - 229 - 1 = 5 clear pixels, enough for the
                // 3 required. Overlapping windows give a negative gap and fail.
                const int gap =
                    std::max(beside.GetLeft() - own.GetRight(), own.GetLeft() - beside.GetRight()) -
                    1;
                EXPECT_GE(gap, clearance) << other->GetName();
            }
        }
    }
}

TEST_F(MainFrmLayoutTest, AllFiveTabsShowSideBySide)
{
    // Lets pending events run first, so that the notebook has been laid out before its tabs are
    // measured.
    wxYield();
    const wxRect room(wxPoint(0, 0), frame->nbWizard->GetSize());
    // An empty rectangle has its right edge at -1, so the first tab passes the order check without
    // a special case.
    wxRect previous;
    for (size_t page = 0; page < frame->nbWizard->GetPageCount(); ++page)
    {
        SCOPED_TRACE(frame->nbWizard->GetPageText(page).utf8_string());
        const wxRect tab = ShownTabRect(frame->nbWizard, page);
        EXPECT_FALSE(tab.IsEmpty()) << "not shown";
        EXPECT_TRUE(room.Contains(tab));
        // GetRight is the last pixel inside a tab, so neighbouring tabs may share one pixel
        // column, but no more than that.
        EXPECT_GE(tab.GetLeft(), previous.GetRight());
        previous = tab;
    }
}

TEST_F(MainFrmLayoutTest, StandardDialogIsTidy)
{
    WeightDlg* dlg = new WeightDlg(frame, 1, "Parametry wzorca", wxDefaultPosition, wxDefaultSize,
                                   wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX |
                                       wxDIALOG_NO_PARENT);
    // Shown without a modal loop, so the test goes on and can measure the dialog itself. Being on
    // screen is waited for because the window system may show it later than this call returns.
    dlg->Show();
    WaitFor("the dialog shown on screen", [dlg] { return dlg->IsShownOnScreen(); });
    ExpectTidy(dlg);
    DestroyTopLevel(dlg);
}

TEST_F(MainFrmLayoutTest, ReadingDialogIsTidyAndItsFieldHoldsItsText)
{
    // Declared outside the block because it is read after the dialog has gone; by then it is just
    // compared with null and not followed.
    wxTextEntryDialog* shown = nullptr;
    {
        // The dialog has to run in a real modal loop here, since a hook that answers in place of
        // ShowModal would leave nothing on screen to measure. The block ends this arrangement
        // before the final check.
        AnswerInRealLoops answers({[&shown](wxDialog* dialog) {
            shown = dynamic_cast<wxTextEntryDialog*>(dialog);
            ASSERT_NE(shown, nullptr);
            WaitFor("the dialog shown on screen", [dialog] { return dialog->IsShownOnScreen(); });
            ExpectTidy(dialog);
            // Cancelling lets the click below return without a reading being entered.
            EndDialog(dialog, wxID_CANCEL);
        }});
        Click(frame->btAddMeas);
    }
    // Without this the test would pass with nothing measured if the click opened no prompt.
    EXPECT_NE(shown, nullptr);
}

TEST_F(MainFrmLayoutTest, ReportWindowShowsTheWholeTableWidth)
{
    // Declared first, so it is in force before the report is made and is released after the report
    // window has been destroyed.
    ScopedWorkingDirectory directory;
    // The scale must be filled in before a point may be stored, and the stored point gives the
    // report's table a row.
    FillScale(frame);
    StoreBarePoint(frame, "150");
    Click(frame->btReport);
    ReportFrm* report = nullptr;
    // The click hands back no pointer, so the report window is looked for among the frame's
    // children by its type.
    for (wxWindow* child : frame->GetChildren())
        if (auto* window = dynamic_cast<ReportFrm*>(child))
            report = window;
    ASSERT_NE(report, nullptr);
    WaitFor("the report window shown on screen", [report] { return report->IsShownOnScreen(); });
    ExpectTidy(report);
    // A table wider than the window would need a horizontal scroll bar.
    EXPECT_LE(report->htmlWindow->GetVirtualSize().GetWidth(),
              report->htmlWindow->GetClientSize().GetWidth());
    // Closed here so that the report is gone before TearDown destroys the frame that is its
    // parent.
    DestroyTopLevel(report);
}
