// What a screen reader is told, read in-process through ATK, the interface that GTK's AT-SPI
// bridge hands on to it.

#include "gui/MainFrmDrivers.h"

#include "ui/CalibrationDataDlg.h"
#include "ui/WeightDlg.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// The returned object belongs to the widget and carries no new reference, so callers must not
// unref it. It stands for the outermost GTK widget of the window; a list or a multi-line field
// takes the focus on an inner one, which FocusAsAnnounced finds.
AtkObject* Accessible(wxWindow* window)
{
    return gtk_widget_get_accessible(GTK_WIDGET(window->GetHandle()));
}

// ATK's texts are UTF-8; kept so, a failing check prints them readably.
std::string Text(const char* utf8)
{
    // ATK returns null for a text that was never set, and std::string may not be built from null.
    // The copy also outlives any later change of the name or description.
    return utf8 ? utf8 : "";
}

std::string U8(const wxString& text)
{
    return text.utf8_string();
}

std::string Name(AtkObject* object)
{
    return Text(atk_object_get_name(object));
}

std::string Description(AtkObject* object)
{
    return Text(atk_object_get_description(object));
}

// The names of the objects that `object` points to with a relation of this type.
std::vector<std::string> Related(AtkObject* object, AtkRelationType type)
{
    // Stays empty when the object has no relation of this type, which the check of the unit labels
    // relies on.
    std::vector<std::string> names;
    // This call hands over a reference, released below. The targets belong to the relation, so
    // their names are copied before that release.
    AtkRelationSet* relations = atk_object_ref_relation_set(object);
    if (AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, type))
    {
        GPtrArray* targets = atk_relation_get_target(relation);
        for (guint i = 0; i < targets->len; ++i)
            names.push_back(Name(ATK_OBJECT(g_ptr_array_index(targets, i))));
    }
    g_object_unref(relations);
    return names;
}

// What a screen reader says for an object: its name, or else the labels it is labelled by.
std::string Announced(AtkObject* object)
{
    std::string announced = Name(object);
    // Labels are consulted when the object's own name is empty, and joined with single spaces in
    // relation order: labels "A" and "B" give "A B".
    if (announced.empty())
        for (const std::string& label : Related(object, ATK_RELATION_LABELLED_BY))
            announced += (announced.empty() ? "" : " ") + label;
    return announced;
}

// The object that GTK last announced as focused. GTK announces the focus as a change of the
// "focused" state, which the AT-SPI bridge hands on to screen readers as a focus event.
AtkObject* announcedFocus = nullptr;

// The three values of the signal are the object, the state's name and whether the state was set or
// cleared. A lost focus arrives with false and is passed over, so `announcedFocus` keeps the
// latest gain. The pointer is stored without a reference.
gboolean OnStateChange(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (count == 3 && g_strcmp0(g_value_get_string(&values[1]), "focused") == 0 &&
        g_value_get_boolean(&values[2]))
        announcedFocus = ATK_OBJECT(g_value_get_object(&values[0]));
    // TRUE keeps the emission hook installed; FALSE would remove it after the first state change.
    return TRUE;
}

// Listens for as long as it lives. The constructor clears `announcedFocus`, so an announcement
// left from an earlier control cannot pass for a new one.
class FocusListener
{
public:
    FocusListener()
        : m_id(atk_add_global_event_listener(OnStateChange, "Atk:AtkObject:state-change"))
    {
        announcedFocus = nullptr;
    }
    ~FocusListener() { atk_remove_global_event_listener(m_id); }

private:
    guint m_id;
};

// Walks up from the focused window, because a composite control such as the list has the focus in
// a child: the list then counts as focused too.
bool HasFocus(wxWindow* window)
{
    for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
        if (focus == window)
            return true;
    return false;
}

// GTK announces only a change of focus: a control that holds the focus gives it to a sibling.
void TakeFocusFrom(wxWindow* window)
{
    // Takes the first sibling that can hold the focus. If none can, the focus stays where it is
    // and nothing is waited for.
    for (wxWindow* sibling : window->GetParent()->GetChildren())
        if (sibling != window && sibling->IsShown() && sibling->IsEnabled() &&
            sibling->AcceptsFocus())
        {
            sibling->SetFocus();
            // Waiting here lets the move finish before the caller asks for the focus back;
            // otherwise GTK might see no change to announce.
            WaitFor("the focus to leave " + window->GetName().utf8_string(),
                    [window] { return !HasFocus(window); });
            return;
        }
}

// Gives the window the keyboard focus and returns the object that GTK then announces as focused:
// the window's own or one inside it (a list takes the focus inside).
AtkObject* FocusAsAnnounced(wxWindow* window)
{
    if (HasFocus(window))
        TakeFocusFrom(window);
    // Has to exist before SetFocus, or an announcement made during that call would be missed.
    FocusListener listener;
    window->SetFocus();
    GtkWidget* handle = GTK_WIDGET(window->GetHandle());
    const bool arrived =
        WaitFor("GTK to announce the focus on " + window->GetName().utf8_string(), [&] {
            // Announcements from elsewhere leave the wait running: the widget must be the window's
            // own or lie inside it. An accessible can also outlive its widget, which then reads as
            // null.
            if (!announcedFocus || !GTK_IS_ACCESSIBLE(announcedFocus))
                return false;
            GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(announcedFocus));
            return widget == handle || (widget && gtk_widget_is_ancestor(widget, handle));
        });
    // Null means that no matching announcement came in time; callers skip the checks that need the
    // object.
    return arrived ? announcedFocus : nullptr;
}

struct Control
{
    wxWindow* window;
    const wchar_t* name;
    AtkRole role;
};

// Each control, focused, is announced with its name and role.
void ExpectAnnouncedOnFocus(const std::vector<Control>& controls)
{
    for (const Control& control : controls)
    {
        SCOPED_TRACE(U8(control.name));
        AtkObject* focused = FocusAsAnnounced(control.window);
        if (!focused)
            continue;
        EXPECT_EQ(Announced(focused), U8(control.name));
        EXPECT_EQ(atk_object_get_role(focused), control.role);
    }
}

// Needs at least one label, since ExpectLabelled reads the first one for its trace. Several labels
// must stand in the order of the field's relation, as the vectors are compared element by element.
struct Labelled
{
    wxWindow* field;
    std::vector<wxStaticText*> labels;
};

// Each field is labelled by exactly its labels, and each label says which field it labels.
void ExpectLabelled(const std::vector<Labelled>& fields)
{
    for (const Labelled& entry : fields)
    {
        std::vector<std::string> expected;
        for (wxStaticText* label : entry.labels)
            expected.push_back(U8(label->GetLabel()));
        SCOPED_TRACE(expected.front());
        AtkObject* field = Accessible(entry.field);
        EXPECT_EQ(Related(field, ATK_RELATION_LABELLED_BY), expected);
        // The reverse direction: each label must point to one object, matched by accessible name.
        // Two fields of the same name would not be told apart here.
        for (wxStaticText* label : entry.labels)
            EXPECT_EQ(Related(Accessible(label), ATK_RELATION_LABEL_FOR),
                      std::vector<std::string>{Name(field)});
    }
}

const AtkRole kButton = ATK_ROLE_PUSH_BUTTON;
const AtkRole kField = ATK_ROLE_TEXT;
// The generic list draws its rows on a plain window.
const AtkRole kList = ATK_ROLE_PANEL;

// `count` is the address of the caller's int, so that int has to live until the handler is
// disconnected.
void OnDescriptionChanged(AtkObject*, AtkPropertyValues*, gpointer count)
{
    ++*static_cast<int*>(count);
}

} // namespace

TEST_F(MainFrmTest, EveryControlIsAnnouncedByNameWhenFocused)
{
    MainFrm* f = frame;
    // The outer index is the notebook page number passed to SetSelection below, so the groups must
    // stay in page order.
    const std::vector<std::vector<Control>> pages = {
        {
            {f->tcScaleMinLoad, L"Minimalne obciążenie:", kField},
            {f->tcScaleMaxLoad, L"Maksymalne obciążenie:", kField},
            {f->tcScaleReadingUnit, L"Działka odczytowa:", kField},
            // GTK gives the focus of a combo box to the button inside it.
            {f->chUnit, L"Jednostka", ATK_ROLE_TOGGLE_BUTTON},
            {f->btScaleNext, L"Dalej", kButton},
            {f->tcVerCurrentLoad, L"Aktualny punkt wzorcowania:", kField},
        },
        {
            {f->lstWeight, L"Lista wzorców masy", kList},
            {f->btWeightNext, L"Dalej", kButton},
            {f->btWeightPrev, L"Wstecz", kButton},
            {f->btNewWeight, L"Dodaj wzorzec", kButton},
            {f->btDeleteWeight, L"Usuń wzorzec", kButton},
            {f->btEditWeight, L"Edytuj wzorzec", kButton},
            {f->btMakeUpLoad, L"Dobierz wzorce", kButton},
        },
        {
            {f->btMeasPrev, L"Wstecz", kButton},
            {f->btMeasNext, L"Dalej", kButton},
            {f->lstMeas, L"Lista pomiarów", kList},
            {f->tcQuickReading, L"Pomiar:", kField},
            {f->btAddMeas, L"Dodaj nowy pomiar", kButton},
            {f->btEditMeas, L"Edytuj pomiar", kButton},
            {f->btDeleteMeas, L"Usuń pomiar", kButton},
        },
        {
            {f->btVerificationPointPrev, L"Wstecz", kButton},
            {f->tcVerExtCoefficient, L"Współczynnik rozszerzania:", kField},
            {f->btVerificationPointNext, L"Dalej", kButton},
        },
        {
            {f->lstVerifPoints, L"Lista punktów wzorcowania", kList},
            {f->btVerificationAllPointsPrev, L"Wstecz", kButton},
            {f->btVerAddPoint, L"Dodaj aktualny punkt wzorcowania", kButton},
            {f->btVerDeletePoint, L"Usuń punkt wzorcowania", kButton},
            {f->btNewPoint, L"Następny punkt", kButton},
            {f->btReport, L"Raport", kButton},
            {f->btVerCopyToClipboard, L"Kopiuj dane z tabeli do Schowka", kButton},
        },
    };
    for (size_t page = 0; page < pages.size(); ++page)
    {
        // A control on a hidden page cannot take the focus, so its page is brought up first.
        frame->nbWizard->SetSelection(page);
        ExpectAnnouncedOnFocus(pages[page]);
    }

    // The two results of "Aktualny punkt" take no focus; a reader finds them by their labels.
    EXPECT_EQ(Announced(Accessible(frame->tcVerResultError)), U8(L"Błąd pomiaru wagi:"));
    EXPECT_EQ(Announced(Accessible(frame->tcVerExtUncertainity)), U8(L"Niepewność rozszerzona:"));
}

TEST_F(MainFrmTest, EveryFieldIsLabelledByTheLabelBesideItNotByItsUnit)
{
    MainFrm* f = frame;
    // `stScaleStdUncertainity` has two labels, so its expected list is the two texts in this
    // order, and both labels must point back to it.
    ExpectLabelled({
        {f->chUnit, {f->WxStaticText13}},
        {f->tcScaleMinLoad, {f->WxStaticText2}},
        {f->tcScaleMaxLoad, {f->WxStaticText3}},
        {f->tcScaleReadingUnit, {f->WxStaticText4}},
        {f->stScaleStdUncertainity, {f->WxStaticText15, f->WxStaticText11}},
        {f->tcVerCurrentLoad, {f->WxStaticText10}},
        {f->stWeightNominalMassSum, {f->WxStaticText17}},
        {f->stWeightErrorSum, {f->WxStaticText20}},
        {f->stResultCount, {f->WxStaticText14}},
        {f->stResultAverage, {f->WxStaticText16}},
        {f->stResultAverStdDev, {f->WxStaticText18}},
        {f->tcQuickReading, {f->WxStaticText28}},
        {f->tcVerResultError, {f->WxStaticText1}},
        {f->tcVerExtCoefficient, {f->WxStaticText9}},
        {f->tcVerExtUncertainity, {f->WxStaticText8}},
    });
    for (wxStaticText* unit :
         {f->stMinLoadUnit, f->stMaxLoadUnit, f->stReadingUnit, f->stVerCurrentLoadUnit,
          f->stVerResultErrorUnit, f->stVerExtUncertainityUnit})
        EXPECT_TRUE(Related(Accessible(unit), ATK_RELATION_LABEL_FOR).empty());
}

TEST_F(MainFrmTest, StandardDialogIsAnnouncedAsADialogWithLabelledFields)
{
    WeightDlg* dialog = new WeightDlg(
        frame, 1, "Parametry wzorca", wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxDIALOG_NO_PARENT);
    // Show, unlike ShowModal, returns at once, so the test itself can move the focus through the
    // open dialog.
    dialog->Show();
    WaitFor("the dialog shown on screen", [dialog] { return dialog->IsShownOnScreen(); });

    EXPECT_EQ(atk_object_get_role(Accessible(dialog)), ATK_ROLE_DIALOG);
    EXPECT_EQ(Name(Accessible(dialog)), "Parametry wzorca");
    ExpectAnnouncedOnFocus({
        {dialog->tcNominalMass, L"Masa nominalna:", kField},
        {dialog->tcError, L"Błąd wzorca:", kField},
        {dialog->tcUncertainity, L"Niepewność rozszerzona:", kField},
        {dialog->tcCoefficient, L"Współczynnik rozszerzenia:", kField},
        {dialog->btSave, L"Zapisz", kButton},
        {dialog->btCancel, L"Anuluj", kButton},
    });
    ExpectLabelled({
        {dialog->tcNominalMass, {dialog->WxStaticText1}},
        {dialog->tcError, {dialog->WxStaticText2}},
        {dialog->tcUncertainity, {dialog->WxStaticText3}},
        {dialog->tcCoefficient, {dialog->WxStaticText4}},
        {dialog->chLibrary, {dialog->WxStaticText5}},
    });
    DestroyTopLevel(dialog);
}

TEST(CalibrationDataDlg, IsAnnouncedAsADialogWithEachFieldByItsLabel)
{
    CalibrationDataDlg* dialog = new CalibrationDataDlg(nullptr, Identification{});
    dialog->Show();
    WaitFor("the dialog shown on screen", [dialog] { return dialog->IsShownOnScreen(); });

    EXPECT_EQ(atk_object_get_role(Accessible(dialog)), ATK_ROLE_DIALOG);
    EXPECT_EQ(Name(Accessible(dialog)), "Dane wzorcowania");
    // A reference into the dialog, so it must not be used after DestroyTopLevel. The enumerators
    // below serve as indexes into it.
    const auto& fields = dialog->fields;
    ExpectAnnouncedOnFocus({
        {fields[kCertificateNumber], L"Numer świadectwa:", kField},
        // A multi-line field takes the focus on the text view inside it.
        {fields[kCustomer], L"Zleceniodawca:", kField},
        {fields[kInstrument], L"Przyrząd:", kField},
        {fields[kManufacturer], L"Producent:", kField},
        {fields[kModel], L"Model:", kField},
        {fields[kSerialNumber], L"Numer fabryczny:", kField},
        {fields[kPlace], L"Miejsce wzorcowania:", kField},
        {fields[kCalibrationDate], L"Data wzorcowania:", kField},
        {fields[kTechnician], L"Wykonał:", kField},
        {fields[kTemperature], L"Temperatura otoczenia [°C]:", kField},
        {fields[kHumidity], L"Wilgotność względna [%]:", kField},
        {fields[kRemarks], L"Uwagi:", kField},
        {dialog->btSave, L"Zapisz", kButton},
        {dialog->btCancel, L"Anuluj", kButton},
    });
    std::vector<Labelled> labelled;
    // `labels` runs parallel to `fields`: the label at an index belongs to the field at the same
    // index.
    for (size_t entry = 0; entry < fields.size(); ++entry)
        labelled.push_back({fields[entry], {dialog->labels[entry]}});
    ExpectLabelled(labelled);
    DestroyTopLevel(dialog);
}

TEST_F(MainFrmTest, ReadingDialogIsAnnouncedAsADialogAndItsFieldByThePrompt)
{
    // The testing hook runs the lambda before the dialog is shown, hence the explicit Show and
    // Hide inside. Returning wxID_CANCEL ends the click as a cancelled entry.
    wxTEST_DIALOG(Click(frame->btAddMeas),
                  ExpectDialog<wxTextEntryDialog>([](wxTextEntryDialog* dialog) {
                      EXPECT_EQ(atk_object_get_role(Accessible(dialog)), ATK_ROLE_DIALOG);
                      EXPECT_EQ(Name(Accessible(dialog)), "Edycja pomiaru");

                      // The toolkit ties the prompt to the field once the dialog is shown.
                      wxTextCtrl* field = nullptr;
                      for (wxWindow* child : dialog->GetChildren())
                          if (wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(child))
                              field = text;
                      // EXPECT rather than ASSERT: a failed ASSERT returns without a value, which
                      // a lambda returning int does not allow. The `if` below guards against null
                      // instead.
                      EXPECT_NE(field, nullptr);
                      dialog->Show();
                      if (field)
                      {
                          EXPECT_TRUE(WaitFor("the prompt announced as the field's name", [field] {
                              return Announced(Accessible(field)) == "Podaj wynik pomiaru w [g]";
                          })) << Announced(Accessible(field));
                      }
                      dialog->Hide();
                      return int(wxID_CANCEL);
                  }));
}

TEST_F(MainFrmTest, FocusedRowIsReadableOnTheFocusedListAndAnnouncedAsAChange)
{
    MainFrm* f = frame;
    f->tcScaleMinLoad->SetValue("0");
    f->tcScaleMaxLoad->SetValue("200");
    f->tcScaleReadingUnit->SetValue("0.01");
    struct Case
    {
        int page;
        wxListCtrl* list;
        // Run in the loop, not while the table is built, so the cases add their rows one after
        // another to the same frame.
        std::function<void()> fill;
        long row;
        const wchar_t* description;
    };
    // Points come first, while the list of standards is still empty. Their 0.005774 equals the
    // reading unit 0.01 divided by √3; the second standard's 0.000150 is 0.0003 / 2. A reading
    // keeps its typed comma, while a standard's error typed as -0,0005 is shown as -0.000500.
    const Case cases[] = {
        {4, f->lstVerifPoints,
         [f] {
             for (const char* load : {"100", "150"})
                 StoreBarePoint(f, load);
         },
         1, L"Wiersz 2 z 2: 150.000000 g, 0.000000 g, 0.005774 g"},
        {1, f->lstWeight,
         [f] {
             wxTEST_DIALOG(Click(f->btNewWeight),
                           AnswerStandard({"100", "0", "0", "2"}, kNewStandard));
             wxTEST_DIALOG(Click(f->btNewWeight),
                           AnswerStandard({"50", "-0,0005", "0.0003", "2"}, kNewStandard));
         },
         1, L"Wiersz 2 z 2: 50.000000, -0.000500, 0.000300, 2.000000, 0.000150"},
        {2, f->lstMeas,
         [f] {
             for (const char* typed : {"10", "12,5", "11"})
                 wxTEST_DIALOG(Click(f->btAddMeas), AnswerReading(typed));
         },
         1, L"Wiersz 2 z 3: 2, 12,5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(U8(c.description));
        // Rows are added before the handler is connected, so changes made while filling are not
        // counted.
        c.fill();
        f->nbWizard->SetSelection(c.page);
        AtkObject* focused = FocusAsAnnounced(c.list);
        if (!focused)
            continue;
        int changes = 0;
        // The detail after `::` limits the handler to changes of the description.
        const gulong handler = g_signal_connect(focused, "property-change::accessible-description",
                                                G_CALLBACK(OnDescriptionChanged), &changes);

        FocusRow(c.list, c.row);
        EXPECT_EQ(Description(focused), U8(c.description));
        // The count is cumulative: one for the row focused, two once it is cleared, three after it
        // is focused again. A duplicate signal would fail here even with the right text.
        EXPECT_EQ(changes, 1);

        // A refresh takes the focus from the row: no row is described. Focused again, the same
        // row is announced again.
        c.list->SetItemState(c.row, 0, wxLIST_STATE_FOCUSED);
        EXPECT_EQ(Description(focused), "");
        EXPECT_EQ(changes, 2);
        FocusRow(c.list, c.row);
        EXPECT_EQ(Description(focused), U8(c.description));
        EXPECT_EQ(changes, 3);
        // `changes` goes out of scope at the end of this pass while the list lives on, so a
        // handler left connected would write to a dead variable.
        g_signal_handler_disconnect(focused, handler);
    }
}
