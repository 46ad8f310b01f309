#ifndef GRAVIK_CORE_CALIBRATIONMODEL_H
#define GRAVIK_CORE_CALIBRATIONMODEL_H

#include "core/calibration/Calibration.h"
#include "core/calibration/PointPlausibility.h"
#include "core/calibration/PointRows.h"
#include "core/calibration/ReadingCheck.h"
#include "core/calibration/Refusal.h"

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class CCalculation;

// What one operation of the model changed: which part of the calibration, and for a list (the
// standards, the readings, the stored points, the repeatability test's readings, the components)
// whether its entry at `index` was added, edited or removed, or the whole list replaced. Entries
// added at once (a paste) are `count` entries from `index` on.
struct CalibrationChange
{
    enum class Part
    {
        Identification,
        Unit,
        Fields,
        Standards,
        Readings,
        Points,
        NewPoint,   // the point's standards and readings cleared, its load and factor anew
        Everything, // a calibration put in place of the one there was
        RepeatabilityLoad,
        RepeatabilityReadings,
        EccentricityLoad,
        EccentricityReadings, // the reading at the position `index` set or cleared
        Components,
        Range, // how the results over the range are worked out
    };
    enum class Kind
    {
        Added,
        Edited,
        Removed,
        Replaced,
    };
    Part part;
    Kind kind = Kind::Added;
    std::size_t index = 0;
    std::size_t count = 1;
};

// The one owner of the calibration being worked on: what the user entered (all of it text, as
// typed) and the engine, kept in step with it. Every change, typed, restored or read from a file,
// goes through these operations, each of which updates both and then tells the listener what
// changed; windows show what it holds and keep no copy of their own.
class CalibrationModel
{
public:
    using Listener = std::function<void(const CalibrationChange&)>;

    // `engine` is the application's; it is emptied and fed the untouched calibration.
    explicit CalibrationModel(CCalculation& engine);

    // Who is told of each change, once the engine has recalculated.
    void Listen(Listener listener) { m_listener = std::move(listener); }

    const Calibration& Entered() const { return m_entered; }
    const CCalculation& Engine() const { return m_engine; }

    void SetIdentification(const Identification& identification);
    void SetUnit(const wxString& unit);
    // The five live fields: an empty one counts as 0, one that is no number as NaN.
    void SetFields(const PointFields& fields);

    // A standard as the standard dialog accepted it. Refused, changing nothing, when its own
    // values are not those of a standard (whatever the load limits).
    [[nodiscard]] std::optional<Refusal> AddStandard(const WeightFields& typed);
    [[nodiscard]] std::optional<Refusal> EditStandard(std::size_t index, const WeightFields& typed);
    void DeleteStandard(std::size_t index);
    // Puts `typed` on the pan in place of every standard there: all of them, or, refused, none.
    [[nodiscard]] std::optional<Refusal> ReplaceStandards(const std::vector<WeightFields>& typed);

    // A reading as typed, pasted or sent, in the calibration's unit (CheckReading); its number is
    // stored. Refused, changing nothing, with the reason in the result.
    [[nodiscard]] ReadingCheck AddReading(const wxString& typed);
    // Readings pasted at once: all of them, each as AddReading takes one, or, when one is
    // refused, none and why that one is. One change is told for them all.
    [[nodiscard]] ReadingCheck AddReadings(const std::vector<wxString>& typed);
    [[nodiscard]] ReadingCheck EditReading(std::size_t index, const wxString& typed);
    void DeleteReading(std::size_t index);

    // The row the current point would become, in the chosen unit.
    [[nodiscard]] PointRow CurrentPoint() const;
    // The current point as the plausibility check takes it.
    [[nodiscard]] PointToStore ToStore() const;
    void StorePoint();
    void DeletePoint(std::size_t index);

    // The next point: no standards, no readings, no load, the first coverage factor; the scale's
    // parameters and the stored points stay.
    void NewPoint();

    // The scale's tests, their loads as typed and their readings as AddReading takes one.
    void SetRepeatabilityLoad(const wxString& typed);
    [[nodiscard]] ReadingCheck AddRepeatabilityReading(const wxString& typed);
    [[nodiscard]] ReadingCheck EditRepeatabilityReading(std::size_t index, const wxString& typed);
    void DeleteRepeatabilityReading(std::size_t index);
    void SetEccentricityLoad(const wxString& typed);
    // The reading at `position` (0 to kEccentricityPositions - 1); blanks alone clear it.
    [[nodiscard]] ReadingCheck SetEccentricityReading(std::size_t position, const wxString& typed);

    // The lab's further uncertainty components, as typed; one that CheckComponent refuses is
    // refused, changing nothing.
    [[nodiscard]] std::optional<Refusal> AddComponent(const UncertaintyComponent& typed);
    [[nodiscard]] std::optional<Refusal> EditComponent(std::size_t index,
                                                       const UncertaintyComponent& typed);
    void DeleteComponent(std::size_t index);

    // How the results over the range are worked out, as chosen in their window.
    void SetRangeChoice(const RangeChoice& choice);

    // Puts `calibration` in place of the one held, the engine computing once; its readings are
    // taken as AddReading takes them, in its own unit, and held as their numbers, the tests'
    // readings alike. Returns false, changing nothing, when a standard, reading or component in it
    // is no longer readable as one.
    [[nodiscard]] bool Replace(const Calibration& calibration);

private:
    void Tell(CalibrationChange change);
    void FeedFields();

    CCalculation& m_engine;
    Calibration m_entered = UntouchedCalibration();
    Listener m_listener;
};

#endif // GRAVIK_CORE_CALIBRATIONMODEL_H
