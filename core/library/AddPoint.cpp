/*
 * Takes the entered point through refusal, expiry questions and doubts in turn, and reaches
 * StorePoint only when none of them has returned early.
 */
#include "core/library/AddPoint.h"

#include "core/calibration/PointCheck.h"
#include "core/calibration/PointPlausibility.h"
#include "core/library/LibraryPick.h"

#include <wx/defs.h>

#include <cstddef>
#include <vector>

bool AddPoint(CalibrationModel& model, const StandardsLibrary& library, const wxDateTime& today,
              std::set<wxString>& agreedExpired, const Asker& asker)
{
    const wxString caption = kAddingPointCaption;
    // Each question asks about a likely slip: Enter on it stores nothing.
    const long warning = wxYES_NO | wxNO_DEFAULT | wxICON_WARNING;
    const Calibration& entered = model.Entered();

    if (auto refusal = CheckPoint(entered.fields, model.Engine()))
    {
        asker.refuse(*refusal);
        return false;
    }
    for (std::size_t index : ExpiredOnPan(library, entered.standards, entered.unit, today))
    {
        const LibraryStandard& standard = library.Standards()[index];
        // Agreement goes by marking, not by position: two expired library standards that share a
        // marking are asked about once.
        if (agreedExpired.count(standard.marking))
            continue;
        if (!asker.ask(ExpiredQuestion(standard), caption, warning))
            return false;
        // Kept at once, before the later questions: if the user then declines the doubts, the next
        // try with the same set does not ask about this marking again.
        agreedExpired.insert(standard.marking);
    }
    const std::vector<wxString> doubts = PointDoubts(model.ToStore());
    if (!doubts.empty() && !asker.ask(StoreDespiteDoubtsQuestion(doubts), caption, warning))
        return false;
    // The unit chosen at this moment is stored with the numbers.
    model.StorePoint();
    return true;
}
