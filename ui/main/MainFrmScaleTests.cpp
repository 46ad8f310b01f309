/*
 * Opens the windows of the scale tests and of the budget, and passes the balance's availability on
 * to the tests. Each window is made at its first use and kept in a member, so later openings reach
 * the same one. TestWindows gives null for a test not opened yet, which its callers have to check.
 */
#include "ui/main/MainFrm.h"

#include "ui/BudgetDlg.h"
#include "ui/EccentricityDlg.h"
#include "ui/RepeatabilityDlg.h"
#include "ui/look/Look.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/stattext.h>

// The pointer is taken by reference, so the window that make returns lands in the frame's own
// member.
template <class Window, class Make>
void MainFrm::OpenTest(Window*& window, Make make)
{
    if (!window)
    {
        window = make(
            [this] {
                wxCommandEvent ask;
                MenuFromBalance(ask);
            },
            [this](ScaleTestDlg* activated) { m_lastTest = activated; });
        // A new window has missed earlier calls of OfferBalance, so it takes the present state
        // from the frame's button and status label. Any label colour but kInk is passed on as
        // true.
        window->OfferBalance(btFromBalance->IsEnabled());
        window->ShowBalanceStatus(stBalanceStatus->GetLabel(),
                                  stBalanceStatus->GetForegroundColour() != kInk);
    }
    window->Open();
}

void MainFrm::MenuRepeatability(wxCommandEvent&)
{
    OpenTest(m_repeatability, [this](auto ask, auto activated) {
        return new RepeatabilityDlg(this, m_model, std::move(ask), std::move(activated));
    });
}

void MainFrm::MenuEccentricity(wxCommandEvent&)
{
    OpenTest(m_eccentricity, [this](auto ask, auto activated) {
        return new EccentricityDlg(this, m_model, std::move(ask), std::move(activated));
    });
}

void MainFrm::MenuBudget(wxCommandEvent&)
{
    if (!m_budget)
        m_budget = new BudgetDlg(this, m_model);
    m_budget->Open();
}

std::array<ScaleTestDlg*, 2> MainFrm::TestWindows() const
{
    return {m_repeatability, m_eccentricity};
}

ScaleTestDlg* MainFrm::ShownTest() const
{
    // With both tests shown, the one activated last wins. If that one is hidden, the first shown
    // in the order of TestWindows is taken, repeatability before eccentricity.
    if (m_lastTest && m_lastTest->IsShown())
        return m_lastTest;
    for (ScaleTestDlg* test : TestWindows())
        if (test && test->IsShown())
            return test;
    return nullptr;
}

void MainFrm::OfferBalance(bool offered)
{
    // The button's state is also the record that OpenTest reads for a window made later.
    btFromBalance->Enable(offered);
    GetMenuBar()->Enable(ID_MNU_FROMBALANCE, offered);
    for (ScaleTestDlg* test : TestWindows())
        if (test)
            test->OfferBalance(offered);
}
