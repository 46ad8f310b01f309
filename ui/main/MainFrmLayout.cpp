/*
 * Builds the main window: a logo panel on the left and a notebook of five pages beside it.
 * CreateGUIControls first sets the theme and font, then has the Build methods create the controls
 * at the design's positions and store them in the frame's members. Once they exist, their
 * positions, sizes and column widths are mapped to the desktop's scale, and the frame is then
 * fitted around the result. A page is mostly a table given to MakeControls, followed by an
 * explicit Tab order, so moving a control may mean changing both.
 */
#include "ui/main/MainFrm.h"

#include "app/Version.h"
#include "ui/Keyboard.h"
#include "ui/ReportFrm.h"
#include "ui/images/Drawings.h"
#include "ui/look/ButtonTexts.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/ControlTable.h"
#include "ui/look/DesignScale.h"
#include "ui/look/Label.h"
#include "ui/look/Look.h"

#include <wx/bmpbndl.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <initializer_list>

namespace
{

// Buttons that do alike look alike: they share a drawing.
constexpr const char* MainFrm_btAddMeas = MainFrm_btNewWeight;
// With an alias for the button, the page's table can name the drawing after the button it is on;
// to give this button a picture of its own, only this line has to change.
constexpr const char* MainFrm_btEditMeas = MainFrm_btEditWeight;
constexpr const char* MainFrm_btDeleteMeas = MainFrm_btDeleteWeight;
constexpr const char* MainFrm_btVerDeletePoint = MainFrm_btDeleteWeight;

// A button's picture at its size on a screen at scale 1; a screen at another scale has it drawn
// afresh at its own size.
wxBitmapBundle ButtonPicture(const char* drawing)
{
    // The buttons that use this are 28 by 28 in the design, which leaves 2 on each side of the
    // picture.
    return wxBitmapBundle::FromSVG(drawing, wxSize(24, 24));
}

// One column of a list. The width is in the design's units until CreateGUIControls maps it with
// ApplyToColumns.
struct Column
{
    // Not owned: the titles are string literals, which live as long as the program.
    const wchar_t* title;
    int width;
};

// The columns left to right, at the design's widths.
void AddColumns(wxListCtrl* list, std::initializer_list<Column> columns)
{
    // The order given here becomes the column index, so code that fills a row by index depends on
    // it.
    for (const Column& column : columns)
        list->AppendColumn(column.title, wxLIST_FORMAT_LEFT, column.width);
}

// The logo panel only shows things. A panel without focusable children takes the focus
// itself, and would be the window's first Tab stop.
class LogoPanel : public wxPanel
{
public:
    // The base is default-constructed and created in a second step, so that MakeWhite comes before
    // the native window is made. A class of its own is needed because m_container is protected in
    // wxPanel.
    LogoPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    {
        MakeWhite(this);
        Create(parent, id, pos, size, style);
        m_container.DisableSelfFocus();
    }
};

// Makes an empty page and adds it at the end of the notebook, so the order of the calls is the
// order of the tabs. The page is a child of the notebook, which destroys it; callers keep a plain
// pointer. As with the logo panel, white is set between construction and Create.
wxPanel* NewPage(wxNotebook* notebook, wxWindowID id, const wxString& title, bool white)
{
    wxPanel* page = new wxPanel;
    if (white)
        MakeWhite(page);
    page->Create(notebook, id, wxPoint(4, 24), wxSize(401, 286), wxTAB_TRAVERSAL | wxNO_BORDER);
    // The false asks the notebook not to turn to the new page, so building the later pages does
    // not move the user away from the first.
    notebook->AddPage(page, title, false);
    return page;
}

} // namespace

void MainFrm::CreateGUIControls()
{
    // Every position and size below is the design's; they are mapped to this desktop's
    // once the controls exist.
    const DesignScale scale(this);
    // Theme and font come before the first control, since a child takes over its parent's font
    // when it is created; set later, the font would have to be handed to the existing controls.
    ApplyCompactTheme(this);
    SetFont(CompactFont(scale));

    szMain = new wxBoxSizer(wxHORIZONTAL);
    // From here on the frame owns szMain and deletes it with itself; the member is only for
    // reaching it.
    SetSizer(szMain);
    SetAutoLayout(true);

    // Needs szMain, to which it adds its panel. A horizontal sizer places its items in the order
    // they are added, so the logo has to come before the notebook to stand on its left.
    BuildLogo(scale);

    // In the design the notebook starts at 200, where the logo panel ends, and has the same height
    // of 314; together they are 609 wide.
    nbWizard =
        new wxNotebook(this, ID_NBWIZARD, wxPoint(200, 0), wxSize(409, 314), wxTRANSPARENT_WINDOW);
    MakeWhite(nbWizard);
    // A horizontal sizer has no horizontal alignment: wx 3.2 asserts on wxALIGN_RIGHT
    // here, which earlier versions silently ignored.
    szMain->Add(nbWizard, 0, wxALL, 0);

    // Each page's Tab order follows the page as the eye reads it, top to bottom and left to
    // right, not the order in which its controls are made.
    BuildScalePage(scale);
    // The order of these calls numbers the pages from 0: the scale page is 0, which MenuFileNew
    // returns to, and the page of all points is 4. Ctrl+Page Down and Ctrl+Page Up go round in the
    // same order.
    BuildWeightPage(scale);
    BuildMeasPage(scale);
    BuildVerificationPointPage(scale);
    BuildVerificationAllPointsPage(scale);

    // The frame, the logo panel and the pages are passed one by one, as the parents of the
    // controls made above. A new page has to be added to the list below as well.
    scale.Apply(this);
    scale.Apply(pnLogo);
    for (wxPanel* page : {pnScale, pnWeight, pnMeas, pnVerificationPoint, pnVerificationAllPoints})
        scale.Apply(page);
    // Column widths are no part of a control's size and are mapped on their own. This needs the
    // columns to exist already, so a new list must get its columns in its Build method and its
    // place in this list.
    for (wxListCtrl* list : {lstWeight, lstMeas, lstVerifPoints})
        scale.ApplyToColumns(list);
    ShowUnit();

    // The menu bar is there before Fit, which works out the size of the frame around its client
    // area.
    BuildMenuBar();
    ShowTitle();
    // The icon is drawn from the SVG once at 32 and once at 64, so that the desktop can take the
    // size nearest to its need instead of stretching a single one.
    const wxBitmapBundle icon = wxBitmapBundle::FromSVG(Self_MainFrm, wxSize(32, 32));
    wxIconBundle icons;
    for (int side : {32, 64})
        icons.AddIcon(icon.GetIcon(wxSize(side, side)));
    SetIcons(icons);

    // This has to follow the scaling, as the sizer works from the sizes of its items. Fit brings
    // the frame to the smallest size that holds the logo and the notebook, and SetSizeHints keeps
    // the user from making it smaller than that.
    GetSizer()->Layout();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    // Centring uses the size of the frame, so it comes after the fitting.
    Centre(wxBOTH);
}

void MainFrm::BuildLogo(const DesignScale& scale)
{
    pnLogo = new LogoPanel(this, ID_PNLOGO, wxPoint(0, 0), wxSize(200, 314),
                           wxTAB_TRAVERSAL | wxNO_BORDER);
    // Proportion 0 keeps the panel at its own width when the frame grows; in a horizontal sizer
    // the centring acts on the height.
    szMain->Add(pnLogo, 0, wxALIGN_CENTER | wxALL, 0);

    // The picture takes 164 of the panel's 200 in width and its full height. The texts below are
    // children of the same panel and share that area: the version text, for one, starts at 103.
    WxStaticBitmap1 =
        new wxStaticBitmap(pnLogo, ID_WXSTATICBITMAP1,
                           wxBitmapBundle::FromSVG(MainFrm_WxStaticBitmap1, wxSize(164, 314)),
                           wxPoint(0, 0), wxSize(164, 314));
    // The picture is there to be looked at; disabled, it takes no input.
    WxStaticBitmap1->Enable(false);

    // One text on the logo. The positions are the design's, like those on the pages, and are
    // mapped later when the scale is applied to pnLogo.
    struct LogoLine
    {
        // A reference to the frame's own pointer, so the loop below can store the new label there.
        // It can do so although the table is const, because const does not reach through a
        // reference.
        wxStaticText*& member;
        wxWindowID id;
        wxString text;
        wxPoint pos;
        const char* name;
        // The font size in points, from which LogoFont makes the font for this scale: 16 for the
        // top line, 8 for the others.
        int points;
    };
    // clang-format off
    const LogoLine logoLines[] = {
        {WxStaticText19, ID_WXSTATICTEXT19, "wersja " GRAVIK_VERSION,  wxPoint(103, 244), "WxStaticText19", 8},
        {WxStaticText21, ID_WXSTATICTEXT21, "punkt po punkcie",        wxPoint(26, 280),  "WxStaticText21", 8},
        {WxStaticText22, ID_WXSTATICTEXT22, "Wagi nieautomatyczne",    wxPoint(12, 264),  "WxStaticText22", 8},
        {WxStaticText23, ID_WXSTATICTEXT23, "raport HTML i schowek",   wxPoint(13, 296),  "WxStaticText23", 8},
        {WxStaticText24, ID_WXSTATICTEXT24, "Gravik",                  wxPoint(58, 1),    "WxStaticText24", 16},
        {WxStaticText25, ID_WXSTATICTEXT25, "Program do wzorcowania",  wxPoint(25, 27),   "WxStaticText25", 8},
    };
    // clang-format on
    for (const LogoLine& line : logoLines)
    {
        line.member = new Label(pnLogo, line.id, line.text, line.pos, line.name,
                                LogoFont(scale, line.points), kLogoGrey);
    }
}

// A row gives the member to fill, the id, the name, the design position and the size, then as
// needed the text, look, extra style and picture. A field at 150 with a width of 80 ends at 230,
// and its unit label starts at 235. tcVerCurrentLoad carries wxTE_PROCESS_ENTER because a text
// field without it sends no Enter event, and tcVerCurrentLoadEnter would not get to press
// btScaleNext.
void MainFrm::BuildScalePage(const DesignScale& scale)
{
    // One string serves both the tab and the heading on the page, so the two cannot drift apart.
    const wxString title = "Parametry wagi";
    pnScale = NewPage(nbWizard, ID_PNSCALE, title, true);
    // clang-format off
    MakeControls(pnScale, scale, {
        {&WxStaticText2,          ID_WXSTATICTEXT2,          "WxStaticText2",          {30, 90},   {},       L"Minimalne obciążenie:"},
        {&tcScaleMinLoad,         ID_TCSCALEMINLOAD,         "tcScaleMinLoad",         {150, 90},  {80, 19}},
        {&WxStaticText3,          ID_WXSTATICTEXT3,          "WxStaticText3",          {30, 130},  {},       L"Maksymalne obciążenie:"},
        {&tcScaleMaxLoad,         ID_TCSCALEMAXLOAD,         "tcScaleMaxLoad",         {150, 130}, {80, 19}},
        {&WxStaticText4,          ID_WXSTATICTEXT4,          "WxStaticText4",          {30, 170},  {},       L"Działka odczytowa:"},
        {&tcScaleReadingUnit,     ID_TCSCALEREADINGUNIT,     "tcScaleReadingUnit",     {150, 170}, {80, 19}},
        {&chUnit,                 ID_CHUNIT,                 "chUnit",                 {150, 50},  {47, 21}},
        {&btScaleNext,            ID_BTSCALENEXT,            "btScaleNext",            {270, 240}, {75, 25}, kNextButton, Look::White},
        {&WxStaticText6,          ID_WXSTATICTEXT6,          "WxStaticText6",          {90, 8},    {},       title, Look::Heading},
        {&WxStaticText13,         ID_WXSTATICTEXT13,         "WxStaticText13",         {30, 50},   {},       "Jednostka:"},
        {&stMinLoadUnit,          ID_STMINLOADUNIT,          "stMinLoadUnit",          {235, 90},  {}},
        {&stMaxLoadUnit,          ID_STMAXLOADUNIT,          "stMaxLoadUnit",          {235, 130}, {}},
        {&stReadingUnit,          ID_STREADINGUNIT,          "stReadingUnit",          {235, 170}, {}},
        {&WxStaticText15,         ID_WXSTATICTEXT15,         "WxStaticText15",         {257, 162}, {},       L"Niepewność", Look::Green},
        {&stScaleStdUncertainity, ID_STSCALESTDUNCERTAINITY, "stScaleStdUncertainity", {334, 170}, {},       "---", Look::Green},
        {&WxStaticText11,         ID_WXSTATICTEXT11,         "WxStaticText11",         {255, 180}, {},       "standardowa:", Look::Green},
        {&WxStaticText10,         ID_WXSTATICTEXT10,         "WxStaticText10",         {4, 210},   {},       "Aktualny punkt wzorcowania:"},
        {&tcVerCurrentLoad,       ID_TCVERCURRENTLOAD,       "tcVerCurrentLoad",       {150, 210}, {80, 19}, {}, Look::Plain, wxTE_PROCESS_ENTER},
        {&stVerCurrentLoadUnit,   ID_STVERCURRENTLOADUNIT,   "stVerCurrentLoadUnit",   {235, 210}, {}},
        {&stScaleStatus,          ID_STSCALESTATUS,          "stScaleStatus",          {4, 268},   {},       {},       Look::Warning},
    });
    // clang-format on
    ShowScaleStatus(wxEmptyString);
    // The unit choice comes late in the table but stands at 50, above the fields at 90, 130, 170
    // and 210, so it is the first stop here. The labels take no keyboard and are left out.
    SetTabOrder({chUnit, tcScaleMinLoad, tcScaleMaxLoad, tcScaleReadingUnit, tcVerCurrentLoad,
                 btScaleNext});
}

// The bottom row is tight: three picture buttons side by side from 10 to 94, btMakeUpLoad from 100
// to 185, Back from 190 to 265 and Next from 270 to 345. A wider button has to push its neighbours
// along, within a page 401 wide.
void MainFrm::BuildWeightPage(const DesignScale& scale)
{
    pnWeight = NewPage(nbWizard, ID_PNWEIGHT, "Wzorce", true);
    // clang-format off
    MakeControls(pnWeight, scale, {
        {&lstWeight,              ID_LSTWEIGHT,              "lstWeight",              {0, 37},    {394, 120}},
        {&WxStaticText5,          ID_WXSTATICTEXT5,          "WxStaticText5",          {45, 8},    {},       L"Wzorzec / Lista wzorców masy", Look::Heading},
        {&btWeightNext,           ID_BTWEIGHTNEXT,           "btWeightNext",           {270, 240}, {75, 25}, kNextButton, Look::White},
        {&btWeightPrev,           ID_BTWEIGHTPREV,           "btWeightPrev",           {190, 240}, {75, 25}, kBackButton, Look::White},
        {&btNewWeight,            ID_BTNEWWEIGHT,            "btNewWeight",            {10, 240},  {28, 28}, "Dodaj wzorzec", Look::Plain, 0, ButtonPicture(MainFrm_btNewWeight)},
        {&btDeleteWeight,         ID_BTDELETEWEIGHT,         "btDeleteWeight",         {66, 240},  {28, 28}, L"Usuń wzorzec", Look::Plain, 0, ButtonPicture(MainFrm_btDeleteWeight)},
        {&btEditWeight,           ID_BTEDITWEIGHT,           "btEditWeight",           {38, 240},  {28, 28}, "Edytuj wzorzec", Look::Plain, 0, ButtonPicture(MainFrm_btEditWeight)},
        {&WxStaticText17,         ID_WXSTATICTEXT17,         "WxStaticText17",         {20, 185},  {},       L"Suma mas nominalnych wzorców:"},
        {&stWeightNominalMassSum, ID_STWEIGHTNOMINALMASSSUM, "stWeightNominalMassSum", {197, 187}, {},       "---"},
        {&WxStaticText20,         ID_WXSTATICTEXT20,         "WxStaticText20",         {67, 207},  {},       L"Suma błędów wzorców:"},
        {&stWeightErrorSum,       ID_STWEIGHTERRORSUM,       "stWeightErrorSum",       {196, 207}, {},       "---"},
        {&stStandardMarkings,     ID_STSTANDARDMARKINGS,     "stStandardMarkings",     {4, 162},   {}},
        {&btMakeUpLoad,           ID_BTMAKEUPLOAD,           "btMakeUpLoad",           {100, 240}, {85, 25}, "Dobierz wzorce", Look::White},
    });
    // The widths add up to 390 in a list 394 wide; a column widened by more than the remaining 4
    // brings a horizontal scroll bar.
    AddColumns(lstWeight, {
        {L"Masa nomin.",    72},
        {L"Błąd wzorca",    70},
        {L"Niepew. rozsz.", 84},
        {L"Współ. rozsz.",  78},
        {L"Niepew. stand.", 86},
    });
    // clang-format on
    ShowStatusLine(stStandardMarkings, wxEmptyString);
    // The buttons follow their places from left to right, 10, 38, 66, 100, 190 and 270, while the
    // table above has them in another order.
    SetTabOrder({lstWeight, btNewWeight, btEditWeight, btDeleteWeight, btMakeUpLoad, btWeightPrev,
                 btWeightNext});
}

// Under the list is a row for quick entry: the field runs from 52 to 136 and btFromBalance from
// 140 to 187, which is also the right edge of the list. The field has wxTE_PROCESS_ENTER so that
// Enter in it arrives as an event. Back and Next stand where they do on the weight page, so the
// mouse can stay in place while the pages turn.
void MainFrm::BuildMeasPage(const DesignScale& scale)
{
    pnMeas = NewPage(nbWizard, ID_PNMEAS, "Pomiary", true);
    // clang-format off
    MakeControls(pnMeas, scale, {
        {&btMeasPrev,             ID_BTMEASPREV,             "btMeasPrev",             {190, 240}, {75, 25},  kBackButton, Look::White},
        {&btMeasNext,             ID_BTMEASNEXT,             "btMeasNext",             {270, 240}, {75, 25},  kNextButton, Look::White},
        {&WxStaticText7,          ID_WXSTATICTEXT7,          "WxStaticText7",          {30, 8},    {},        L"Lista pomiarów", Look::Heading},
        {&lstMeas,                ID_LSTMEAS,                "lstMeas",                {32, 36},   {155, 150}},
        {&btAddMeas,              ID_BTADDMEAS,              "btAddMeas",              {10, 240},  {28, 28},  "Dodaj nowy pomiar", Look::White, 0, ButtonPicture(MainFrm_btAddMeas)},
        {&btEditMeas,             ID_BTEDITMEAS,             "btEditMeas",             {38, 240},  {28, 28},  "Edytuj pomiar", Look::Plain, 0, ButtonPicture(MainFrm_btEditMeas)},
        {&btDeleteMeas,           ID_BTDELETEMEAS,           "btDeleteMeas",           {66, 240},  {28, 28},  L"Usuń pomiar", Look::White, wxTRANSPARENT_WINDOW, ButtonPicture(MainFrm_btDeleteMeas)},
        {&WxStaticText14,         ID_WXSTATICTEXT14,         "WxStaticText14",         {232, 48},  {},        L"Liczba pomiarów:"},
        {&stResultCount,          ID_STRESULTCOUNT,          "stResultCount",          {265, 71},  {},        "---"},
        {&WxStaticText16,         ID_WXSTATICTEXT16,         "WxStaticText16",         {232, 106}, {},        L"Średnia pomiarów:"},
        {&stResultAverage,        ID_STRESULTAVERAGE,        "stResultAverage",        {269, 132}, {},        "---"},
        {&WxStaticText18,         ID_WXSTATICTEXT18,         "WxStaticText18",         {196, 161}, {},        L"Odchylenie standardowe średniej:"},
        {&stResultAverStdDev,     ID_STRESULTAVERSTDDEV,     "stResultAverStdDev",     {272, 194}, {},        "---"},
        {&WxStaticText28,         ID_WXSTATICTEXT28,         "WxStaticText28",         {10, 194},  {},        "Pomiar:"},
        {&tcQuickReading,         ID_TCQUICKREADING,         "tcQuickReading",         {52, 192},  {84, 19},  {}, Look::Plain, wxTE_PROCESS_ENTER},
        {&btFromBalance,          ID_BTFROMBALANCE,          "btFromBalance",          {140, 191}, {47, 21},  "Z wagi"},
        {&stReadingRefusal,       ID_STREADINGREFUSAL,       "stReadingRefusal",       {10, 214},  {},        {}, Look::Warning},
        {&stBalanceStatus,        ID_STBALANCESTATUS,        "stBalanceStatus",        {10, 270},  {},        kBalanceNotConnected},
    });
    // 67 and 84 make 151 in a list 155 wide.
    AddColumns(lstMeas, {
        {L"Nr pomiaru",    67},
        {L"Wynik pomiaru", 84},
    });
    // clang-format on
    // The balance link enables it once a balance answers.
    btFromBalance->Disable();
    // The refusal line starts out empty. It stands at 214, right below the quick entry field,
    // which ends at 211.
    ShowStatusLine(stReadingRefusal, wxEmptyString);
    // The field at 192 and its button at 191 count as one row, read from left to right, so the
    // field comes first although it stands one unit lower.
    SetTabOrder({lstMeas, tcQuickReading, btFromBalance, btAddMeas, btEditMeas, btDeleteMeas,
                 btMeasPrev, btMeasNext});
}

// The two computed values have the look of results, while the coefficient between them is a plain
// field. That one takes wxTE_PROCESS_ENTER, on which tcVerExtCoefficientEnter relies to press
// Next. The three are 121 wide and end at 301, with the unit labels for the error and the
// uncertainty at 310.
void MainFrm::BuildVerificationPointPage(const DesignScale& scale)
{
    pnVerificationPoint = NewPage(nbWizard, ID_PNVERIFICATIONPOINT, "Aktualny punkt", true);
    // clang-format off
    MakeControls(pnVerificationPoint, scale, {
        {&btVerificationPointPrev,  ID_BTVERIFICATIONPOINTPREV,  "btVerificationPointPrev",  {190, 240}, {75, 25},  kBackButton, Look::White},
        {&WxStaticText1,            ID_WXSTATICTEXT1,            "WxStaticText1",            {30, 88},   {},        L"Błąd pomiaru wagi:"},
        {&WxStaticText8,            ID_WXSTATICTEXT8,            "WxStaticText8",            {30, 168},  {},        L"Niepewność rozszerzona:"},
        {&WxStaticText9,            ID_WXSTATICTEXT9,            "WxStaticText9",            {30, 128},  {},        L"Współczynnik rozszerzania:"},
        {&tcVerResultError,         ID_TCVERRESULTERROR,         "tcVerResultError",         {180, 86},  {121, 19}, {}, Look::Result},
        {&tcVerExtUncertainity,     ID_TCVEREXTUNCERTAINITY,     "tcVerExtUncertainity",     {180, 166}, {121, 19}, {}, Look::Result},
        {&tcVerExtCoefficient,      ID_TCVEREXTCOEFFICIENT,      "tcVerExtCoefficient",      {180, 126}, {121, 19}, {}, Look::Plain, wxTE_PROCESS_ENTER},
        {&WxStaticText12,           ID_WXSTATICTEXT12,           "WxStaticText12",           {105, 8},   {},        "Wyniki wzorcowania", Look::Heading},
        {&btVerificationPointNext,  ID_BTVERIFICATIONPOINTNEXT,  "btVerificationPointNext",  {270, 240}, {75, 25},  kNextButton, Look::White},
        {&stVerResultErrorUnit,     ID_STVERRESULTERRORUNIT,     "stVerResultErrorUnit",     {310, 88},  {}},
        {&stVerExtUncertainityUnit, ID_STVEREXTUNCERTAINITYUNIT, "stVerExtUncertainityUnit", {310, 168}, {}},
        {&WxStaticText27,           ID_WXSTATICTEXT27,           "WxStaticText27",           {104, 34},  {},        "w aktualnym punkcie", Look::Heading},
    });
    // clang-format on
    SetTabOrder({tcVerResultError, tcVerExtCoefficient, tcVerExtUncertainity,
                 btVerificationPointPrev, btVerificationPointNext});
}

// As the last page it has a Back button but no Next, and btReport stands at the right end of the
// row instead. Six buttons share that row, so Back is at 202 here and not at 190 as on the pages
// before.
void MainFrm::BuildVerificationAllPointsPage(const DesignScale& scale)
{
    // The one page that keeps the default background.
    pnVerificationAllPoints =
        NewPage(nbWizard, ID_PNVERIFICATIONALLPOINTS, "Wszystkie punkty", false);
    // clang-format off
    MakeControls(pnVerificationAllPoints, scale, {
        {&WxStaticText26,              ID_WXSTATICTEXT26,              "WxStaticText26",              {40, 8},    {},         "Wzorcowanie - wszystkie punkty", Look::Heading},
        {&lstVerifPoints,              ID_LSTVERIFPOINTS,              "lstVerifPoints",              {10, 36},   {363, 190}},
        {&btVerificationAllPointsPrev, ID_BTVERIFICATIONALLPOINTSPREV, "btVerificationAllPointsPrev", {202, 240}, {75, 25},   kBackButton, Look::White},
        {&btVerAddPoint,               ID_BTVERADDPOINT,               "btVerAddPoint",               {37, 240},  {28, 28},   "Dodaj aktualny punkt wzorcowania", Look::Plain, 0, ButtonPicture(MainFrm_btVerAddPoint)},
        {&btVerDeletePoint,            ID_BTVERDELETEPOINT,            "btVerDeletePoint",            {66, 240},  {28, 28},   L"Usuń punkt wzorcowania", Look::White, wxTRANSPARENT_WINDOW, ButtonPicture(MainFrm_btVerDeletePoint)},
        {&btNewPoint,                  ID_BTNEWPOINT,                  "btNewPoint",                  {105, 240}, {91, 25},   L"Następny punkt", Look::White},
        {&btReport,                    ID_BTREPORT,                    "btReport",                    {284, 240}, {75, 25},   ReportFrm::kTitle, Look::White},
        {&btVerCopyToClipboard,        ID_BTVERCOPYTOCLIPBOARD,        "btVerCopyToClipboard",        {9, 240},   {28, 28},   "Kopiuj dane z tabeli do Schowka", Look::Plain, 0, ButtonPicture(MainFrm_btVerCopyToClipboard)},
    });
    // The widths add up to 359 in a list 363 wide, the same margin of 4 as in the other two lists.
    AddColumns(lstVerifPoints, {
        {L"Obciążenie wagi",        105},
        {L"Błąd wskazania wagi",    123},
        {L"Niepewność rozszerzona", 131},
    });
    // clang-format on
    SetTabOrder({lstVerifPoints, btVerCopyToClipboard, btVerAddPoint, btVerDeletePoint, btNewPoint,
                 btVerificationAllPointsPrev, btReport});
}
