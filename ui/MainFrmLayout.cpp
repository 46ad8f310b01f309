/*
 * Builds the main window: a logo panel on the left and a five-page notebook on the right, with the
 * controls on them placed at fixed design coordinates. Small helpers give labels, fields, buttons,
 * lists and pages their common settings, and CreateGUIControls calls them page by page, keeping
 * the controls in members. The order of its stages matters: theme and font come first, then the
 * controls, then the Tab order, then the mapping of design positions to the desktop, and the sizer
 * measures the window last. Heading and logo fonts go through the scale earlier, as they are made.
 */
#include "ui/MainFrm.h"

#include "app/Version.h"
#include "ui/Colours.h"
#include "ui/CompactTheme.h"
#include "ui/DesignScale.h"
#include "ui/Keyboard.h"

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

#include <utility>

#include "images/MainFrm_WxStaticBitmap1_XPM.xpm"
#include "images/MainFrm_WxStaticBitmap1_XPM_2x.xpm"
#include "images/MainFrm_btAddMeas_XPM.xpm"
#include "images/MainFrm_btAddMeas_XPM_2x.xpm"
#include "images/MainFrm_btDeleteMeas_XPM.xpm"
#include "images/MainFrm_btDeleteMeas_XPM_2x.xpm"
#include "images/MainFrm_btDeleteWeight_XPM.xpm"
#include "images/MainFrm_btDeleteWeight_XPM_2x.xpm"
#include "images/MainFrm_btEditMeas_XPM.xpm"
#include "images/MainFrm_btEditMeas_XPM_2x.xpm"
#include "images/MainFrm_btEditWeight_XPM.xpm"
#include "images/MainFrm_btEditWeight_XPM_2x.xpm"
#include "images/MainFrm_btNewWeight_XPM.xpm"
#include "images/MainFrm_btNewWeight_XPM_2x.xpm"
#include "images/MainFrm_btVerAddPoint_XPM.xpm"
#include "images/MainFrm_btVerAddPoint_XPM_2x.xpm"
#include "images/MainFrm_btVerCopyToClipboard_XPM.xpm"
#include "images/MainFrm_btVerCopyToClipboard_XPM_2x.xpm"
#include "images/MainFrm_btVerDeletePoint_XPM.xpm"
#include "images/MainFrm_btVerDeletePoint_XPM_2x.xpm"
#include "images/Self_MainFrm_XPM.xpm"
#include "images/Self_MainFrm_XPM_2x.xpm"

namespace
{

// White paper with black ink: the desktop's theme picks the text colour of any window
// that sets none, and a dark theme's light text vanishes on white.
void MakeWhite(wxWindow* window)
{
    window->SetBackgroundColour(*wxWHITE);
    window->SetForegroundColour(*wxBLACK);
}

// Each picture with its twin drawn at twice the size, for screens at scale 2.
const std::pair<const char* const*, const char* const*> kPictures[] = {
    {MainFrm_WxStaticBitmap1_XPM, MainFrm_WxStaticBitmap1_XPM_2x},
    {MainFrm_btAddMeas_XPM, MainFrm_btAddMeas_XPM_2x},
    {MainFrm_btDeleteMeas_XPM, MainFrm_btDeleteMeas_XPM_2x},
    {MainFrm_btDeleteWeight_XPM, MainFrm_btDeleteWeight_XPM_2x},
    {MainFrm_btEditMeas_XPM, MainFrm_btEditMeas_XPM_2x},
    {MainFrm_btEditWeight_XPM, MainFrm_btEditWeight_XPM_2x},
    {MainFrm_btNewWeight_XPM, MainFrm_btNewWeight_XPM_2x},
    {MainFrm_btVerAddPoint_XPM, MainFrm_btVerAddPoint_XPM_2x},
    {MainFrm_btVerCopyToClipboard_XPM, MainFrm_btVerCopyToClipboard_XPM_2x},
    {MainFrm_btVerDeletePoint_XPM, MainFrm_btVerDeletePoint_XPM_2x},
};

// A picture as sharp at scale 2 as at scale 1.
wxBitmapBundle Picture(const char* const* xpm)
{
    // The search compares the addresses of the XPM arrays, not their contents, so a new picture
    // needs a row in kPictures that names the very array passed here. The smaller bitmap gives the
    // bundle its default size, and the larger one is taken where the screen's scale calls for it.
    for (const auto& [single, twice] : kPictures)
        if (single == xpm)
            return wxBitmapBundle::FromBitmaps(wxBitmap(single), wxBitmap(twice));
    wxFAIL_MSG("a picture without its scale-2 twin");
    // If the program goes on after the assertion, the control still gets its picture: a bundle of
    // one bitmap, which wxWidgets enlarges at scale 2.
    return wxBitmapBundle(wxBitmap(xpm));
}

// The face name is a wish: where that face is not installed the system substitutes another, with
// the swiss family as a hint. The size goes through the scale here, at creation.
wxFont LogoFont(const DesignScale& scale, double points)
{
    return wxFont(
        wxFontInfo(scale.Points(points)).Family(wxFONTFAMILY_SWISS).FaceName("Comic Sans MS"));
}

// Names no face, so the desktop supplies its own sans-serif one in bold.
wxFont HeadingFont(const DesignScale& scale)
{
    return wxFont(wxFontInfo(scale.Points(14)).Family(wxFONTFAMILY_SWISS).Bold());
}

// The label is created without a size of its own; FitLabel is called when the text is already in
// place. This form leaves the font to what the label takes from its parent.
wxStaticText* NewLabel(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos,
                       const wxString& name)
{
    wxStaticText* label = new wxStaticText(parent, id, text, pos, wxDefaultSize, 0, name);
    FitLabel(label);
    return label;
}

// A label in a font of its own.
wxStaticText* NewLabel(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos,
                       const wxString& name, const wxFont& font)
{
    wxStaticText* label = new wxStaticText(parent, id, text, pos, wxDefaultSize, 0, name);
    // The font goes on before FitLabel, so that FitLabel meets the label as it will be drawn. In
    // the opposite order it would work from the parent's font, and a heading at 14 points is
    // larger than the text around it.
    label->SetFont(font);
    FitLabel(label);
    return label;
}

wxTextCtrl* NewField(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                     const wxString& name, long style = 0)
{
    return new wxTextCtrl(parent, id, wxEmptyString, pos, size, style, wxDefaultValidator, name);
}

// A field that shows a result: read-only, so that its number keeps the colours of any
// input (a disabled field greys it out), and out of the Tab order as a disabled one was.
void MakeResultField(wxTextCtrl* field)
{
    field->SetEditable(false);
    // This affects the keyboard alone: the field can still be clicked, and its number selected and
    // copied.
    field->DisableFocusFromKeyboard();
}

wxButton* NewButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                    const wxSize& size, const wxString& name)
{
    wxButton* button = new wxButton(parent, id, label, pos, size, 0, wxDefaultValidator, name);
    MakeWhite(button);
    return button;
}

// The button has no caption, so the tooltip is the text that tells the user what it does. The
// style given is added to wxBU_AUTODRAW, and the colours are left to the caller. The size is fixed
// at 28 by 28 design units, which the callers count on when they set buttons side by side.
wxBitmapButton* NewPictureButton(wxWindow* parent, wxWindowID id, const char* const* xpm,
                                 const wxPoint& pos, long style, const wxString& tooltip,
                                 const wxString& name)
{
    wxBitmapButton* button = new wxBitmapButton(parent, id, Picture(xpm), pos, wxSize(28, 28),
                                                wxBU_AUTODRAW | style, wxDefaultValidator, name);
    button->SetToolTip(tooltip);
    return button;
}

// In report mode a list shows nothing until it has columns, so the caller must insert them before
// any row is added. Single selection matches handlers that work on one row at a time.
wxListCtrl* NewList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                    const wxString& name)
{
    return new wxListCtrl(parent, id, pos, size, wxLC_REPORT | wxLC_SINGLE_SEL, wxDefaultValidator,
                          name);
}

// The logo panel only shows things. A panel without focusable children takes the focus
// itself, and would be the window's first Tab stop.
class LogoPanel : public wxPanel
{
public:
    LogoPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
        : wxPanel(parent, id, pos, size, style)
    {
        // wxWidgets keeps m_container protected, which is why this takes a derived class and not a
        // call from outside.
        m_container.DisableSelfFocus();
    }
};

// Pages are appended, so the order of the calls fixes their indexes, 0 for the scale up to 4 for
// the stored points. The page must be a child of the notebook before it is added to it.
wxPanel* NewPage(wxNotebook* notebook, wxWindowID id, const wxString& title, bool white)
{
    wxPanel* page =
        new wxPanel(notebook, id, wxPoint(4, 24), wxSize(401, 286), wxTAB_TRAVERSAL | wxNO_BORDER);
    if (white)
        MakeWhite(page);
    // With false as the last argument, adding a later page leaves the first one in view.
    notebook->AddPage(page, title, false);
    return page;
}

} // namespace

// Meant to run once for a window: it assigns a new control to each member, so a second call would
// lay a second set over the first. Nothing is deleted here, since each control belongs to its
// parent window and goes with it.
void MainFrm::CreateGUIControls()
{
    // Every position and size below is the design's; they are mapped to this desktop's
    // once the controls exist.
    const DesignScale scale(this);
    ApplyCompactTheme(this);
    // Children take their font from the parent as they are created, so the frame's font has to be
    // set before the first control.
    SetFont(scale.CompactFont());

    // The sizer places just two things, the logo panel and the notebook. Inside them the controls
    // stand at absolute positions, so a longer text does not push its neighbours aside.
    szMain = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(szMain);
    SetAutoLayout(true);

    pnLogo = new LogoPanel(this, ID_PNLOGO, wxPoint(0, 0), wxSize(200, 314),
                           wxTAB_TRAVERSAL | wxNO_BORDER);
    MakeWhite(pnLogo);
    szMain->Add(pnLogo, 0, wxALIGN_CENTER | wxALL, 0);

    // The logo labels lie over this picture: the version at (103, 244), for example, falls within
    // its 164 by 314.
    WxStaticBitmap1 =
        new wxStaticBitmap(pnLogo, ID_WXSTATICBITMAP1, Picture(MainFrm_WxStaticBitmap1_XPM),
                           wxPoint(0, 0), wxSize(164, 314));
    WxStaticBitmap1->Enable(false);

    struct LogoLine
    {
        // A reference to the pointer, so that the loop below fills the MainFrm member itself. With
        // a plain pointer here the new label would be stored in the table and the member would
        // stay unset.
        wxStaticText*& member;
        wxWindowID id;
        wxString text;
        wxPoint pos;
        const char* name;
        int points;
    };
    // The version is joined to the text by the compiler, so GRAVIK_VERSION must be a macro that
    // expands to a string literal. The title at the end of this method relies on the same.
    const LogoLine logoLines[] = {
        {WxStaticText19, ID_WXSTATICTEXT19, "wersja " GRAVIK_VERSION, wxPoint(103, 244),
         "WxStaticText19", 8},
        {WxStaticText21, ID_WXSTATICTEXT21, "punkt po punkcie", wxPoint(26, 280), "WxStaticText21",
         8},
        {WxStaticText22, ID_WXSTATICTEXT22, "Wagi nieautomatyczne", wxPoint(12, 264),
         "WxStaticText22", 8},
        {WxStaticText23, ID_WXSTATICTEXT23, "raport HTML i schowek", wxPoint(13, 296),
         "WxStaticText23", 8},
        {WxStaticText24, ID_WXSTATICTEXT24, "Gravik", wxPoint(58, 1), "WxStaticText24", 16},
        {WxStaticText25, ID_WXSTATICTEXT25, "Program do wzorcowania", wxPoint(25, 27),
         "WxStaticText25", 8},
    };
    for (const LogoLine& line : logoLines)
    {
        line.member =
            NewLabel(pnLogo, line.id, line.text, line.pos, line.name, LogoFont(scale, line.points));
        // The panel was given black ink by MakeWhite; the labels over the picture get their own
        // grey.
        line.member->SetForegroundColour(kLogoGrey);
    }

    // Starts at x 200, where the logo panel ends. With its width of 409 the two make a content
    // area of 609 by 314 design units.
    nbWizard =
        new wxNotebook(this, ID_NBWIZARD, wxPoint(200, 0), wxSize(409, 314), wxTRANSPARENT_WINDOW);
    MakeWhite(nbWizard);
    // A horizontal sizer has no horizontal alignment: wx 3.2 asserts on wxALIGN_RIGHT
    // here, which earlier versions silently ignored.
    szMain->Add(nbWizard, 0, wxALL, 0);

    // Page 0: the scale.
    pnScale = NewPage(nbWizard, ID_PNSCALE, "Parametry wagi", true);
    // The page is a grid: captions from x 30, fields from x 150 and units from x 240, in rows 40
    // apart at y 50, 90, 130, 170 and 210. The last caption starts at x 4 instead, as its longer
    // text has to end before the field.
    WxStaticText2 = NewLabel(pnScale, ID_WXSTATICTEXT2, L"Minimalne obciążenie:", wxPoint(30, 90),
                             "WxStaticText2");
    tcScaleMinLoad =
        NewField(pnScale, ID_TCSCALEMINLOAD, wxPoint(150, 90), wxSize(80, 19), "tcScaleMinLoad");
    WxStaticText3 = NewLabel(pnScale, ID_WXSTATICTEXT3, L"Maksymalne obciążenie:", wxPoint(30, 130),
                             "WxStaticText3");
    tcScaleMaxLoad =
        NewField(pnScale, ID_TCSCALEMAXLOAD, wxPoint(150, 130), wxSize(80, 19), "tcScaleMaxLoad");
    WxStaticText4 = NewLabel(pnScale, ID_WXSTATICTEXT4, L"Działka odczytowa:", wxPoint(30, 170),
                             "WxStaticText4");
    tcScaleReadingUnit = NewField(pnScale, ID_TCSCALEREADINGUNIT, wxPoint(150, 170), wxSize(80, 19),
                                  "tcScaleReadingUnit");
    const wxString units[] = {"mg", "g", "kg", "t"};
    // The 4 is the length of the units array; the two must change together, because the control
    // reads as many strings as it is told.
    chUnit = new wxChoice(pnScale, ID_CHUNIT, wxPoint(150, 50), wxSize(47, 21), 4, units, 0,
                          wxDefaultValidator, "chUnit");
    // Index 1 is "g", the text the unit labels are created with. Selecting from code sends no
    // event that would update them, so another default here needs the same change in the labels of
    // this page and of the results page.
    chUnit->SetSelection(1);
    btScaleNext = NewButton(pnScale, ID_BTSCALENEXT, "Dalej", wxPoint(270, 240), wxSize(75, 25),
                            "btScaleNext");
    WxStaticText6 = NewLabel(pnScale, ID_WXSTATICTEXT6, "Parametry wagi", wxPoint(90, 8),
                             "WxStaticText6", HeadingFont(scale));
    WxStaticText13 =
        NewLabel(pnScale, ID_WXSTATICTEXT13, "Jednostka:", wxPoint(30, 50), "WxStaticText13");
    stMinLoadUnit = NewLabel(pnScale, ID_STMINLOADUNIT, "g", wxPoint(240, 90), "stMinLoadUnit");
    stMaxLoadUnit = NewLabel(pnScale, ID_STMAXLOADUNIT, "g", wxPoint(240, 130), "stMaxLoadUnit");
    stReadingUnit = NewLabel(pnScale, ID_STREADINGUNIT, "g", wxPoint(240, 170), "stReadingUnit");
    // One caption split over two labels, at y 162 and 180, with its value between them at y 170
    // and to the right. The three share a green that sets this computed figure apart from the
    // typed ones.
    WxStaticText15 =
        NewLabel(pnScale, ID_WXSTATICTEXT15, L"Niepewność", wxPoint(257, 162), "WxStaticText15");
    WxStaticText15->SetForegroundColour(kDarkGreen);
    // The dashes hold the place of a number until there is one to show; the other pages use them
    // in the same way.
    stScaleStdUncertainity = NewLabel(pnScale, ID_STSCALESTDUNCERTAINITY, "---", wxPoint(334, 170),
                                      "stScaleStdUncertainity");
    stScaleStdUncertainity->SetForegroundColour(kDarkGreen);
    WxStaticText11 =
        NewLabel(pnScale, ID_WXSTATICTEXT11, "standardowa:", wxPoint(255, 180), "WxStaticText11");
    WxStaticText11->SetForegroundColour(kDarkGreen);
    WxStaticText10 = NewLabel(pnScale, ID_WXSTATICTEXT10,
                              "Aktualny punkt wzorcowania:", wxPoint(4, 210), "WxStaticText10");
    // Without wxTE_PROCESS_ENTER the field would send no event for the Enter key.
    tcVerCurrentLoad = NewField(pnScale, ID_TCVERCURRENTLOAD, wxPoint(150, 210), wxSize(80, 19),
                                "tcVerCurrentLoad", wxTE_PROCESS_ENTER);
    stVerCurrentLoadUnit =
        NewLabel(pnScale, ID_STVERCURRENTLOADUNIT, "g", wxPoint(240, 210), "stVerCurrentLoadUnit");

    // Page 1: the mass standards.
    pnWeight = NewPage(nbWizard, ID_PNWEIGHT, "Wzorce", true);
    lstWeight = NewList(pnWeight, ID_LSTWEIGHT, wxPoint(0, 37), wxSize(394, 138), "lstWeight");
    // Each column is inserted at index 0 and pushes the earlier ones to the right, so the calls
    // read from right to left. On screen column 0 is the nominal mass and column 4 the standard
    // uncertainty, and code that fills rows must use these final indexes. The widths add up to 390
    // of the list's 394.
    lstWeight->InsertColumn(0, L"Niepew. stand.", wxLIST_FORMAT_LEFT, 86);
    lstWeight->InsertColumn(0, L"Współ. rozsz.", wxLIST_FORMAT_LEFT, 78);
    lstWeight->InsertColumn(0, L"Niepew. rozsz.", wxLIST_FORMAT_LEFT, 84);
    lstWeight->InsertColumn(0, L"Błąd wzorca", wxLIST_FORMAT_LEFT, 70);
    lstWeight->InsertColumn(0, L"Masa nomin.", wxLIST_FORMAT_LEFT, 72);
    WxStaticText5 = NewLabel(pnWeight, ID_WXSTATICTEXT5, L"Wzorzec / Lista wzorców masy",
                             wxPoint(45, 8), "WxStaticText5", HeadingFont(scale));
    btWeightNext = NewButton(pnWeight, ID_BTWEIGHTNEXT, "Dalej", wxPoint(270, 240), wxSize(75, 25),
                             "btWeightNext");
    btWeightPrev = NewButton(pnWeight, ID_BTWEIGHTPREV, "Wstecz", wxPoint(190, 240), wxSize(75, 25),
                             "btWeightPrev");
    // The three picture buttons stand at x 10, 38 and 66, a step of 28 that equals their width, so
    // they touch without overlapping. On screen the order is add, edit, delete, although delete is
    // created before edit.
    btNewWeight = NewPictureButton(pnWeight, ID_BTNEWWEIGHT, MainFrm_btNewWeight_XPM,
                                   wxPoint(10, 240), 0, "Dodaj wzorzec", "btNewWeight");
    btDeleteWeight = NewPictureButton(pnWeight, ID_BTDELETEWEIGHT, MainFrm_btDeleteWeight_XPM,
                                      wxPoint(66, 240), 0, L"Usuń wzorzec", "btDeleteWeight");
    btEditWeight = NewPictureButton(pnWeight, ID_BTEDITWEIGHT, MainFrm_btEditWeight_XPM,
                                    wxPoint(38, 240), 0, "Edytuj wzorzec", "btEditWeight");
    // The sums are plain labels under the list, which ends at y 175, and show dashes until they
    // are filled.
    WxStaticText17 = NewLabel(pnWeight, ID_WXSTATICTEXT17, L"Suma mas nominalnych wzorców:",
                              wxPoint(20, 185), "WxStaticText17");
    stWeightNominalMassSum = NewLabel(pnWeight, ID_STWEIGHTNOMINALMASSSUM, "---", wxPoint(197, 187),
                                      "stWeightNominalMassSum");
    WxStaticText20 = NewLabel(pnWeight, ID_WXSTATICTEXT20, L"Suma błędów wzorców:",
                              wxPoint(67, 207), "WxStaticText20");
    stWeightErrorSum =
        NewLabel(pnWeight, ID_STWEIGHTERRORSUM, "---", wxPoint(196, 207), "stWeightErrorSum");

    // Page 2: the readings.
    pnMeas = NewPage(nbWizard, ID_PNMEAS, "Pomiary", true);
    btMeasPrev =
        NewButton(pnMeas, ID_BTMEASPREV, "Wstecz", wxPoint(190, 240), wxSize(75, 25), "btMeasPrev");
    btMeasNext =
        NewButton(pnMeas, ID_BTMEASNEXT, "Dalej", wxPoint(270, 240), wxSize(75, 25), "btMeasNext");
    WxStaticText7 = NewLabel(pnMeas, ID_WXSTATICTEXT7, L"Lista pomiarów", wxPoint(30, 8),
                             "WxStaticText7", HeadingFont(scale));
    lstMeas = NewList(pnMeas, ID_LSTMEAS, wxPoint(32, 36), wxSize(155, 197), "lstMeas");
    // Inserted in reverse again: the number ends up in column 0 and the result in column 1, which
    // is where ShowReading writes them. The widths make 151 of the list's 155.
    lstMeas->InsertColumn(0, "Wynik pomiaru", wxLIST_FORMAT_LEFT, 84);
    lstMeas->InsertColumn(0, "Nr pomiaru", wxLIST_FORMAT_LEFT, 67);
    btAddMeas = NewPictureButton(pnMeas, ID_BTADDMEAS, MainFrm_btAddMeas_XPM, wxPoint(10, 240), 0,
                                 "Dodaj nowy pomiar", "btAddMeas");
    MakeWhite(btAddMeas);
    btEditMeas = NewPictureButton(pnMeas, ID_BTEDITMEAS, MainFrm_btEditMeas_XPM, wxPoint(38, 240),
                                  0, "Edytuj pomiar", "btEditMeas");
    btDeleteMeas =
        NewPictureButton(pnMeas, ID_BTDELETEMEAS, MainFrm_btDeleteMeas_XPM, wxPoint(66, 240),
                         wxTRANSPARENT_WINDOW, L"Usuń pomiar", "btDeleteMeas");
    MakeWhite(btDeleteMeas);
    // The statistics stand to the right of the list, which ends at x 187; the leftmost of their
    // captions starts at x 196.
    WxStaticText14 = NewLabel(pnMeas, ID_WXSTATICTEXT14, L"Liczba pomiarów:", wxPoint(232, 48),
                              "WxStaticText14");
    stResultCount = NewLabel(pnMeas, ID_STRESULTCOUNT, "---", wxPoint(265, 71), "stResultCount");
    WxStaticText16 = NewLabel(pnMeas, ID_WXSTATICTEXT16, L"Średnia pomiarów:", wxPoint(232, 106),
                              "WxStaticText16");
    stResultAverage =
        NewLabel(pnMeas, ID_STRESULTAVERAGE, "---", wxPoint(269, 132), "stResultAverage");
    WxStaticText18 = NewLabel(pnMeas, ID_WXSTATICTEXT18, L"Odchylenie standardowe średniej:",
                              wxPoint(196, 161), "WxStaticText18");
    stResultAverStdDev =
        NewLabel(pnMeas, ID_STRESULTAVERSTDDEV, "---", wxPoint(272, 194), "stResultAverStdDev");

    // Page 3: the current point's results.
    pnVerificationPoint = NewPage(nbWizard, ID_PNVERIFICATIONPOINT, "Aktualny punkt", true);
    btVerificationPointPrev =
        NewButton(pnVerificationPoint, ID_BTVERIFICATIONPOINTPREV, "Wstecz", wxPoint(190, 240),
                  wxSize(75, 25), "btVerificationPointPrev");
    // The rows follow the y values, not the order of the calls: the error at 88, the coefficient
    // at 128 and the expanded uncertainty at 168. Each field starts 2 units above its caption.
    WxStaticText1 = NewLabel(pnVerificationPoint, ID_WXSTATICTEXT1, L"Błąd pomiaru wagi:",
                             wxPoint(30, 88), "WxStaticText1");
    WxStaticText8 = NewLabel(pnVerificationPoint, ID_WXSTATICTEXT8, L"Niepewność rozszerzona:",
                             wxPoint(30, 168), "WxStaticText8");
    WxStaticText9 = NewLabel(pnVerificationPoint, ID_WXSTATICTEXT9, L"Współczynnik rozszerzania:",
                             wxPoint(30, 128), "WxStaticText9");
    tcVerResultError = NewField(pnVerificationPoint, ID_TCVERRESULTERROR, wxPoint(180, 86),
                                wxSize(121, 19), "tcVerResultError");
    // The error and the expanded uncertainty are results, so both fields go through
    // MakeResultField; the handlers can still set their text from code.
    MakeResultField(tcVerResultError);
    tcVerExtUncertainity = NewField(pnVerificationPoint, ID_TCVEREXTUNCERTAINITY, wxPoint(180, 166),
                                    wxSize(121, 19), "tcVerExtUncertainity");
    MakeResultField(tcVerExtUncertainity);
    // The one field on this page that the user can type in, so it asks for the Enter event and is
    // not made read-only.
    tcVerExtCoefficient = NewField(pnVerificationPoint, ID_TCVEREXTCOEFFICIENT, wxPoint(180, 126),
                                   wxSize(121, 19), "tcVerExtCoefficient", wxTE_PROCESS_ENTER);
    WxStaticText12 = NewLabel(pnVerificationPoint, ID_WXSTATICTEXT12, "Wyniki wzorcowania",
                              wxPoint(105, 8), "WxStaticText12", HeadingFont(scale));
    btVerificationPointNext =
        NewButton(pnVerificationPoint, ID_BTVERIFICATIONPOINTNEXT, "Dalej", wxPoint(270, 240),
                  wxSize(75, 25), "btVerificationPointNext");
    // The error and the uncertainty are masses and need a unit label; the coefficient is a pure
    // factor and has none.
    stVerResultErrorUnit = NewLabel(pnVerificationPoint, ID_STVERRESULTERRORUNIT, "g",
                                    wxPoint(310, 88), "stVerResultErrorUnit");
    stVerExtUncertainityUnit = NewLabel(pnVerificationPoint, ID_STVEREXTUNCERTAINITYUNIT, "g",
                                        wxPoint(310, 168), "stVerExtUncertainityUnit");
    // The second line of the page's heading, at y 34 under the first at y 8.
    WxStaticText27 = NewLabel(pnVerificationPoint, ID_WXSTATICTEXT27, "w aktualnym punkcie",
                              wxPoint(104, 34), "WxStaticText27", HeadingFont(scale));

    // Page 4: every stored point; it alone keeps the default background.
    pnVerificationAllPoints =
        NewPage(nbWizard, ID_PNVERIFICATIONALLPOINTS, "Wszystkie punkty", false);
    WxStaticText26 =
        NewLabel(pnVerificationAllPoints, ID_WXSTATICTEXT26, "Wzorcowanie - wszystkie punkty",
                 wxPoint(40, 8), "WxStaticText26", HeadingFont(scale));
    lstVerifPoints = NewList(pnVerificationAllPoints, ID_LSTVERIFPOINTS, wxPoint(10, 36),
                             wxSize(363, 190), "lstVerifPoints");
    // Reversed like the other lists: on screen column 0 is the load, column 1 the error and column
    // 2 the expanded uncertainty. StoredPoints reads the cells by these indexes, so a change of
    // order here also changes what goes into the report and the clipboard. The widths add up to
    // 359 of 363.
    lstVerifPoints->InsertColumn(0, L"Niepewność rozszerzona", wxLIST_FORMAT_LEFT, 131);
    lstVerifPoints->InsertColumn(0, L"Błąd wskazania wagi", wxLIST_FORMAT_LEFT, 123);
    lstVerifPoints->InsertColumn(0, L"Obciążenie wagi", wxLIST_FORMAT_LEFT, 105);
    btVerificationAllPointsPrev =
        NewButton(pnVerificationAllPoints, ID_BTVERIFICATIONALLPOINTSPREV, "Wstecz",
                  wxPoint(202, 240), wxSize(75, 25), "btVerificationAllPointsPrev");
    btVerAddPoint =
        NewPictureButton(pnVerificationAllPoints, ID_BTVERADDPOINT, MainFrm_btVerAddPoint_XPM,
                         wxPoint(37, 240), 0, "Dodaj aktualny punkt wzorcowania", "btVerAddPoint");
    btVerDeletePoint = NewPictureButton(
        pnVerificationAllPoints, ID_BTVERDELETEPOINT, MainFrm_btVerDeletePoint_XPM,
        wxPoint(66, 240), wxTRANSPARENT_WINDOW, L"Usuń punkt wzorcowania", "btVerDeletePoint");
    MakeWhite(btVerDeletePoint);
    btNewPoint = NewButton(pnVerificationAllPoints, ID_BTNEWPOINT, L"Następny punkt",
                           wxPoint(105, 240), wxSize(91, 25), "btNewPoint");
    btReport = NewButton(pnVerificationAllPoints, ID_BTREPORT, "Raport", wxPoint(284, 240),
                         wxSize(75, 25), "btReport");
    // Created last but leftmost in its row. By x the row runs copy 9, add 37, delete 66, next
    // point 105, back 202 and report 284, and the Tab order set below follows that sequence.
    btVerCopyToClipboard = NewPictureButton(
        pnVerificationAllPoints, ID_BTVERCOPYTOCLIPBOARD, MainFrm_btVerCopyToClipboard_XPM,
        wxPoint(9, 240), 0, "Kopiuj dane z tabeli do Schowka", "btVerCopyToClipboard");

    // Tab follows the pages as the eye reads them, top to bottom and left to right, not the
    // order in which the controls were made.
    SetTabOrder({chUnit, tcScaleMinLoad, tcScaleMaxLoad, tcScaleReadingUnit, tcVerCurrentLoad,
                 btScaleNext});
    // One call for each page, because wxWidgets orders Tab among the children of one parent. A
    // control added to a page needs its place in that page's list as well.
    SetTabOrder({lstWeight, btNewWeight, btEditWeight, btDeleteWeight, btWeightPrev, btWeightNext});
    SetTabOrder({lstMeas, btAddMeas, btEditMeas, btDeleteMeas, btMeasPrev, btMeasNext});
    // The two result fields keep their place in the list although Tab passes over them.
    SetTabOrder({tcVerResultError, tcVerExtCoefficient, tcVerExtUncertainity,
                 btVerificationPointPrev, btVerificationPointNext});
    SetTabOrder({lstVerifPoints, btVerCopyToClipboard, btVerAddPoint, btVerDeletePoint, btNewPoint,
                 btVerificationAllPointsPrev, btReport});

    // The frame, the logo panel and the five pages are handed over one by one, as each is the
    // parent of controls with design coordinates. This waits until the controls exist: one created
    // later would keep its unmapped position. A new page has to join the loop.
    scale.Apply(this);
    scale.Apply(pnLogo);
    for (wxPanel* page : {pnScale, pnWeight, pnMeas, pnVerificationPoint, pnVerificationAllPoints})
        scale.Apply(page);
    // Column widths belong to the list control and are not window sizes, so they need a pass of
    // their own.
    for (wxListCtrl* list : {lstWeight, lstMeas, lstVerifPoints})
        scale.ApplyToColumns(list);

    SetTitle("TESK Gravik v" GRAVIK_VERSION);
    // A bundle holds one icon for each size and the system picks the one that fits, so the two
    // pictures must differ in size.
    wxIconBundle icons;
    icons.AddIcon(wxIcon(Self_MainFrm_XPM));
    icons.AddIcon(wxIcon(Self_MainFrm_XPM_2x));
    SetIcons(icons);

    GetSizer()->Layout();
    // The window is fitted after the scaling, since the sizer works from the sizes its two items
    // have by then. SetSizeHints then makes that size the smallest the user can drag the window
    // to.
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    // Centring needs the final size, so it comes last.
    Centre(wxBOTH);
}
