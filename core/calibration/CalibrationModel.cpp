/*
 * Holds the calibration as typed and keeps the calculation engine in step with it. A change is
 * first checked where it can be refused, then made in m_entered, then passed on to the engine if
 * it concerns the current point, and last announced through Tell. Standards and readings lie in
 * the same order in both, so one index serves for both, and any new change must keep it so. Tell
 * refreshes the stored points' budgets where the change affects them before the listener hears of
 * it.
 */
#include "core/calibration/CalibrationModel.h"

#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "core/calibration/ComponentCheck.h"
#include "core/calibration/LiveField.h"
#include "core/calibration/PointBudgets.h"
#include "core/calibration/WeightCheck.h"

#include <iterator>
#include <utility>

namespace
{

using Part = CalibrationChange::Part;
using Kind = CalibrationChange::Kind;

template <class T>
bool Within(const std::vector<T>& list, std::size_t index)
{
    return index < list.size();
}

// Whether each of `readings`, but an empty one where `emptyClears`, is a reading in `unit`;
// each is then turned into the number a typed reading is held as.
template <class Readings>
bool HoldAsTyped(Readings& readings, const wxString& unit, bool emptyClears)
{
    // The texts are rewritten in place, and a failure leaves those before it already rewritten.
    // Callers therefore pass copies and drop them when this returns false.
    for (wxString& text : readings)
    {
        if (emptyClears && text.empty())
            continue;
        ReadingCheck reading = CheckReading(text, unit);
        if (!reading)
            return false;
        text = std::move(reading.number);
    }
    return true;
}

// Whether a change touches what every stored point's budget is worked out from besides its own
// basis: the tests of the scale and the lab's components.
bool ChangesBudgets(Part part)
{
    // Changes to the current point's fields, standards and readings are not here, because a stored
    // point keeps its own basis. Neither is Part::Points: StorePoint works out the new point's
    // budget itself.
    switch (part)
    {
    case Part::RepeatabilityReadings:
    case Part::EccentricityLoad:
    case Part::EccentricityReadings:
    case Part::Components:
    case Part::Everything:
        return true;
    default:
        return false;
    }
}

} // namespace

CalibrationModel::CalibrationModel(CCalculation& engine)
    : m_engine(engine)
{
    // Initialize comes first, then the fields, so that the engine starts from the same values as
    // m_entered.
    m_engine.Initialize();
    FeedFields();
}

void CalibrationModel::Tell(CalibrationChange change)
{
    // The budgets are renewed first, so that a listener reading the points finds them already up
    // to date. Having no listener is allowed.
    if (ChangesBudgets(change.part))
        BudgetStoredPoints(m_entered);
    if (m_listener)
        m_listener(change);
}

void CalibrationModel::FeedFields()
{
    // All five fields are read again whichever changed. This must follow each change of
    // m_entered.fields and each Initialize of the engine, or the two no longer agree.
    const PointFields& fields = m_entered.fields;
    m_engine.SetScaleParams(ReadLiveField(fields.readingUnit).value,
                            ReadLiveField(fields.minLoad).value,
                            ReadLiveField(fields.maxLoad).value);
    m_engine.SetVerParams(ReadLiveField(fields.currentLoad).value,
                          ReadLiveField(fields.coefficient).value);
}

void CalibrationModel::SetIdentification(const Identification& identification)
{
    m_entered.identification = identification;
    Tell({Part::Identification});
}

void CalibrationModel::SetUnit(const wxString& unit)
{
    // Only the unit changes: readings already held are not converted, and those typed later are
    // checked against the new unit.
    m_entered.unit = unit;
    Tell({Part::Unit});
}

void CalibrationModel::SetFields(const PointFields& fields)
{
    // Nothing is refused here, since the fields are held as typed.
    m_entered.fields = fields;
    FeedFields();
    Tell({Part::Fields});
}

std::optional<Refusal> CalibrationModel::AddStandard(const WeightFields& typed)
{
    // The check comes before any change, so a refused standard leaves both lists as they were.
    const WeightCheck check = CheckStandard(typed);
    if (check.refusal)
        return check.refusal;
    const SWeight& standard = check.values;
    m_entered.standards.push_back(typed);
    // The coverage factor goes before the uncertainty, the reverse of their order in WeightFields.
    m_engine.AddWeight(standard.nominalMass, standard.error, standard.extCoefficient,
                       standard.extUncertainity);
    Tell({Part::Standards, Kind::Added, m_entered.standards.size() - 1});
    return std::nullopt;
}

std::optional<Refusal> CalibrationModel::EditStandard(std::size_t index, const WeightFields& typed)
{
    const WeightCheck check = CheckStandard(typed);
    if (check.refusal)
        return check.refusal;
    // An index past the end changes nothing and tells nobody, yet returns the same as a successful
    // edit. A refusal of the typed values comes first.
    if (!Within(m_entered.standards, index))
        return std::nullopt;
    const SWeight& standard = check.values;
    m_entered.standards[index] = typed;
    m_engine.EditWeight(index, standard.nominalMass, standard.error, standard.extCoefficient,
                        standard.extUncertainity);
    Tell({Part::Standards, Kind::Edited, index});
    return std::nullopt;
}

void CalibrationModel::DeleteStandard(std::size_t index)
{
    if (!Within(m_entered.standards, index))
        return;
    m_entered.standards.erase(m_entered.standards.begin() + std::ptrdiff_t(index));
    m_engine.DeleteWeight(index);
    Tell({Part::Standards, Kind::Removed, index});
}

std::optional<Refusal> CalibrationModel::ReplaceStandards(const std::vector<WeightFields>& typed)
{
    // The numbers are collected aside until every standard has passed, so one refusal keeps the
    // whole old set.
    ArrayOfWeights standards;
    standards.reserve(typed.size());
    for (const WeightFields& standard : typed)
    {
        const WeightCheck check = CheckStandard(standard);
        if (check.refusal)
            return check.refusal;
        standards.push_back(check.values);
    }
    m_entered.standards = typed;
    // The engine's list is emptied from its end, so the index given is valid on each pass.
    while (!m_engine.weights.empty())
        m_engine.DeleteWeight(m_engine.weights.size() - 1);
    for (const SWeight& standard : standards)
        m_engine.AddWeight(standard.nominalMass, standard.error, standard.extCoefficient,
                           standard.extUncertainity);
    Tell({Part::Standards, Kind::Replaced});
    return std::nullopt;
}

ReadingCheck CalibrationModel::AddReading(const wxString& typed)
{
    ReadingCheck reading = CheckReading(typed, m_entered.unit);
    if (!reading)
        return reading;
    // What is held is the number the check gave, not the raw typed text, and the engine's value is
    // read from that same number.
    m_entered.readings.push_back(reading.number);
    m_engine.AddResult(ReadNumber(reading.number).value);
    Tell({Part::Readings, Kind::Added, m_entered.readings.size() - 1});
    return reading;
}

ReadingCheck CalibrationModel::AddReadings(const std::vector<wxString>& typed)
{
    // All or none: the first reading refused ends the call, and its check is returned, before
    // anything is added.
    std::vector<wxString> numbers;
    ArrayOfDoubles values;
    numbers.reserve(typed.size());
    values.reserve(typed.size());
    for (const wxString& text : typed)
    {
        ReadingCheck reading = CheckReading(text, m_entered.unit);
        if (!reading)
            return reading;
        values.push_back(ReadNumber(reading.number).value);
        numbers.push_back(std::move(reading.number));
    }
    // With nothing to add, the listener is not called.
    if (numbers.empty())
        return {};
    // Taken before the insertion, it is the index of the first new reading: with 3 held and 2
    // added, the change says first 3, count 2, for readings 3 and 4.
    const std::size_t first = m_entered.readings.size();
    m_entered.readings.insert(m_entered.readings.end(), std::make_move_iterator(numbers.begin()),
                              std::make_move_iterator(numbers.end()));
    m_engine.AddResults(values);
    Tell({Part::Readings, Kind::Added, first, values.size()});
    return {};
}

ReadingCheck CalibrationModel::EditReading(std::size_t index, const wxString& typed)
{
    ReadingCheck reading = CheckReading(typed, m_entered.unit);
    // A refused reading and an index past the end both leave the lists alone; only the returned
    // check tells the refusal.
    if (!reading || !Within(m_entered.readings, index))
        return reading;
    m_entered.readings[index] = reading.number;
    m_engine.EditResult(index, ReadNumber(reading.number).value);
    Tell({Part::Readings, Kind::Edited, index});
    return reading;
}

void CalibrationModel::DeleteReading(std::size_t index)
{
    if (!Within(m_entered.readings, index))
        return;
    m_entered.readings.erase(m_entered.readings.begin() + std::ptrdiff_t(index));
    m_engine.DeleteResult(index);
    Tell({Part::Readings, Kind::Removed, index});
}

PointRow CalibrationModel::CurrentPoint() const
{
    return PointRowOf(m_engine, m_entered.unit);
}

PointToStore CalibrationModel::ToStore() const
{
    // The engine's results are indexed below by the count of typed readings, which holds only
    // while each change of readings reaches both lists.
    const std::vector<StoredPoint>& points = m_entered.points;
    std::vector<ReadingToStore> readings;
    readings.reserve(m_entered.readings.size());
    // The engine's readings are the typed ones read, in the same order.
    for (std::size_t i = 0; i < m_entered.readings.size(); ++i)
        readings.push_back({m_entered.readings[i], m_engine.results[i]});
    // The last stored point goes along as a row, or as nullopt when none is stored yet.
    return {m_engine.verCurrentLoad,
            m_engine.scaleMaxLoad,
            m_engine.scaleReadingUnit,
            m_engine.weightNominalMassSum,
            std::move(readings),
            CurrentPoint(),
            points.empty() ? std::nullopt : std::optional<PointRow>(RowOf(points.back().results)),
            m_entered.unit};
}

void CalibrationModel::StorePoint()
{
    // The basis is taken once, so that the budget is worked out from exactly what is kept with the
    // point. The standards and readings stay in place; NewPoint is what clears them.
    const PointBasis basis = CurrentBasis(m_entered);
    m_entered.points.push_back(
        {PointResultsOf(m_engine, m_entered.unit), basis, BudgetOf(m_entered, basis)});
    Tell({Part::Points, Kind::Added, m_entered.points.size() - 1});
}

void CalibrationModel::DeletePoint(std::size_t index)
{
    if (!Within(m_entered.points, index))
        return;
    m_entered.points.erase(m_entered.points.begin() + std::ptrdiff_t(index));
    Tell({Part::Points, Kind::Removed, index});
}

void CalibrationModel::NewPoint()
{
    // The engine is reset as a whole, while m_entered loses only what belongs to the point. The
    // minimum and maximum load and the reading unit stay, and FeedFields hands them to the engine
    // again. Stored points, tests and components are untouched.
    m_engine.Initialize();
    m_entered.standards.clear();
    m_entered.readings.clear();
    m_entered.fields.currentLoad.clear();
    m_entered.fields.coefficient = FirstCoefficient();
    FeedFields();
    Tell({Part::NewPoint});
}

void CalibrationModel::SetRepeatabilityLoad(const wxString& typed)
{
    // Held as typed, without a check. Unlike the eccentricity load, this one does not make Tell
    // renew the budgets.
    m_entered.repeatability.load = typed;
    Tell({Part::RepeatabilityLoad});
}

ReadingCheck CalibrationModel::AddRepeatabilityReading(const wxString& typed)
{
    ReadingCheck reading = CheckReading(typed, m_entered.unit);
    if (!reading)
        return reading;
    // Readings of the scale's tests are not passed to the engine; they reach the stored points
    // through the budgets that Tell renews.
    std::vector<wxString>& readings = m_entered.repeatability.readings;
    readings.push_back(reading.number);
    Tell({Part::RepeatabilityReadings, Kind::Added, readings.size() - 1});
    return reading;
}

ReadingCheck CalibrationModel::EditRepeatabilityReading(std::size_t index, const wxString& typed)
{
    ReadingCheck reading = CheckReading(typed, m_entered.unit);
    std::vector<wxString>& readings = m_entered.repeatability.readings;
    if (!reading || !Within(readings, index))
        return reading;
    readings[index] = reading.number;
    Tell({Part::RepeatabilityReadings, Kind::Edited, index});
    return reading;
}

void CalibrationModel::DeleteRepeatabilityReading(std::size_t index)
{
    std::vector<wxString>& readings = m_entered.repeatability.readings;
    if (!Within(readings, index))
        return;
    readings.erase(readings.begin() + std::ptrdiff_t(index));
    Tell({Part::RepeatabilityReadings, Kind::Removed, index});
}

void CalibrationModel::SetEccentricityLoad(const wxString& typed)
{
    m_entered.eccentricity.load = typed;
    Tell({Part::EccentricityLoad});
}

ReadingCheck CalibrationModel::SetEccentricityReading(std::size_t position, const wxString& typed)
{
    // Trim changes the string it is called on, so a copy is trimmed. Text of blanks alone empties
    // the position, skipping the check that a reading has to pass.
    const bool clears = wxString(typed).Trim(true).Trim(false).empty();
    ReadingCheck reading = clears ? ReadingCheck() : CheckReading(typed, m_entered.unit);
    // The positions are fixed in number, so a reading is put in its place and never appended.
    if (!reading || position >= kEccentricityPositions)
        return reading;
    m_entered.eccentricity.readings[position] = reading.number;
    Tell({Part::EccentricityReadings, Kind::Edited, position});
    return reading;
}

std::optional<Refusal> CalibrationModel::AddComponent(const UncertaintyComponent& typed)
{
    // A refusal converts to true, so this returns early only when the component is refused.
    if (auto refusal = CheckComponent(typed))
        return refusal;
    m_entered.components.push_back(typed);
    Tell({Part::Components, Kind::Added, m_entered.components.size() - 1});
    return std::nullopt;
}

std::optional<Refusal> CalibrationModel::EditComponent(std::size_t index,
                                                       const UncertaintyComponent& typed)
{
    if (auto refusal = CheckComponent(typed))
        return refusal;
    if (!Within(m_entered.components, index))
        return std::nullopt;
    m_entered.components[index] = typed;
    Tell({Part::Components, Kind::Edited, index});
    return std::nullopt;
}

void CalibrationModel::DeleteComponent(std::size_t index)
{
    if (!Within(m_entered.components, index))
        return;
    m_entered.components.erase(m_entered.components.begin() + std::ptrdiff_t(index));
    Tell({Part::Components, Kind::Removed, index});
}

void CalibrationModel::SetRangeChoice(const RangeChoice& choice)
{
    // Stored budgets do not depend on this choice, so Tell only passes the change on.
    m_entered.range = choice;
    Tell({Part::Range});
}

bool CalibrationModel::Replace(const Calibration& calibration)
{
    // Everything that can be refused is checked into local copies first. On false, the model and
    // the engine still hold the old calibration and no listener has been called.
    ArrayOfWeights standards;
    standards.reserve(calibration.standards.size());
    for (const WeightFields& typed : calibration.standards)
    {
        const WeightCheck check = CheckStandard(typed);
        if (check.refusal)
            return false;
        standards.push_back(check.values);
    }
    std::vector<wxString> numbers;
    ArrayOfDoubles readings;
    numbers.reserve(calibration.readings.size());
    readings.reserve(calibration.readings.size());
    for (const wxString& typed : calibration.readings)
    {
        // The unit is the one coming with the calibration, not the one still held, which is about
        // to be replaced.
        ReadingCheck reading = CheckReading(typed, calibration.unit);
        if (!reading)
            return false;
        readings.push_back(ReadNumber(reading.number).value);
        numbers.push_back(std::move(reading.number));
    }
    RepeatabilityTest repeatability = calibration.repeatability;
    EccentricityTest eccentricity = calibration.eccentricity;
    // An empty repeatability reading is refused, while an empty eccentricity reading stands for a
    // position without one.
    if (!HoldAsTyped(repeatability.readings, calibration.unit, false) ||
        !HoldAsTyped(eccentricity.readings, calibration.unit, true))
        return false;
    for (const UncertaintyComponent& component : calibration.components)
        if (CheckComponent(component))
            return false;

    m_entered = calibration;
    // The checked copies go in after the assignment, which would otherwise put the texts as they
    // came back over them.
    m_entered.readings = std::move(numbers);
    m_entered.repeatability = std::move(repeatability);
    m_entered.eccentricity = std::move(eccentricity);
    // The order matters: Initialize clears the engine's old point, FeedFields reads the fields
    // just assigned, and LoadPoint then brings in the standards and readings.
    m_engine.Initialize();
    FeedFields();
    m_engine.LoadPoint(std::move(standards), std::move(readings));
    // Part::Everything also has the budgets of the stored points worked out anew from the tests
    // and components that came with them.
    Tell({Part::Everything});
    return true;
}
