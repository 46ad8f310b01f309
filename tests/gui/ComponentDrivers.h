#ifndef GRAVIK_TESTS_GUI_COMPONENTDRIVERS_H
#define GRAVIK_TESTS_GUI_COMPONENTDRIVERS_H

// The component dialog answered as a technician answers it.

#include "gui/GuiTest.h"

#include "core/calibration/ScaleTests.h"
#include "ui/ComponentDlg.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <ostream>

inline void PrintTo(const UncertaintyComponent& component, std::ostream* os)
{
    *os << '{' << component.name.utf8_string() << ", "
        << (component.kind == ComponentKind::Relative ? "relative" : "absolute") << ", "
        << component.value.utf8_string() << ", " << component.degreesOfFreedom.utf8_string() << '}';
}

// Fills the component dialog's fields as a user would leave them.
inline void Fill(ComponentDlg* dialog, const UncertaintyComponent& component)
{
    dialog->tcName->ChangeValue(component.name);
    dialog->chKind->SetSelection(component.kind == ComponentKind::Relative ? 1 : 0);
    dialog->tcValue->ChangeValue(component.value);
    dialog->tcDegrees->ChangeValue(component.degreesOfFreedom);
}

// The answer to the component dialog that checks what it shows, fills in `typed` and gives it
// with a real Enter in the field of the degrees of freedom.
inline AnswerInRealLoops::Answer EnterComponent(const UncertaintyComponent& shown,
                                                const UncertaintyComponent& typed,
                                                CallSite site = Here())
{
    return [=](wxDialog* opened) {
        auto* dialog = dynamic_cast<ComponentDlg*>(opened);
        if (!dialog)
        {
            ADD_FAILURE_AT(site.file, site.line) << "no component dialog";
            return;
        }
        ExpectEqualAt(site, "the component shown", dialog->Component(), shown);
        Fill(dialog, typed);
        ActivateWindow(dialog);
        if (FocusOn(dialog->tcDegrees, site))
            PressKey(
                WXK_RETURN, [dialog] { return !dialog->IsModal(); }, wxMOD_NONE, site);
    };
}

#endif // GRAVIK_TESTS_GUI_COMPONENTDRIVERS_H
