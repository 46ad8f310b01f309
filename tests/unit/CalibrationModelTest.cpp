/*
 * Drives a CalibrationModel through the operations its callers use and checks what follows from
 * each: the typed calibration it holds, the results of the CCalculation it was built on, and the
 * changes its listener hears. An operation checks its input first, then changes the typed entries
 * and the engine together, and tells the listener last; refused input leaves all three as they
 * were. Expected results are worked by hand and compared as text with six decimals, while
 * comparisons between two models or engines are exact. Journals serve both to compare calibrations
 * and to show that a model can be rebuilt from one.
 */
#include "core/calibration/CalibrationModel.h"

#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "core/calibration/PointBudgets.h"
#include "core/record/Journal.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <wx/datetime.h>
#include <wx/defs.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Part = CalibrationChange::Part;
using Kind = CalibrationChange::Kind;

// The second field corrects the nominal mass and the third, divided by the fourth, is the standard
// uncertainty: this one counts as 100.001 with 0.0008, and kFifty as 49.9995 with 0.0006. The
// expected results below rest on these numbers.
const WeightFields kHundred = {"100", "0,001", "0.0016", "2"};
const WeightFields kFifty = {"50", "-0.0005", "0.0012", "2"};
// The second field is the scale's maximum, the third its division and the fourth the load. The
// decimal comma in the division has to be read as 0.01.
const PointFields kScale = {"1", "1000", "0,01", "150", "2"};

// The engine's results as the window shows them.
struct Results
{
    wxString sum, mean, deviation, error, uncertainty;
    int count;
    std::size_t standards;
};

// Needed by EXPECT_EQ. The numbers are compared as formatted text, so two results are equal when
// they agree to the six decimals shown.
bool operator==(const Results& a, const Results& b)
{
    return a.sum == b.sum && a.mean == b.mean && a.deviation == b.deviation && a.error == b.error &&
           a.uncertainty == b.uncertainty && a.count == b.count && a.standards == b.standards;
}

// GoogleTest finds this by its name and the argument's namespace, and prints a failed comparison
// in these words instead of raw bytes.
void PrintTo(const Results& r, std::ostream* out)
{
    *out << "sum " << r.sum << ", mean " << r.mean << ", s " << r.deviation << ", error " << r.error
         << ", U " << r.uncertainty << ", " << r.count << " readings, " << r.standards
         << " standards";
}

Results ResultsOf(const CCalculation& engine)
{
    return {FormatFixed(engine.weightNominalMassSum),
            FormatFixed(engine.resultAverage),
            FormatFixed(engine.resultAverStdDev),
            FormatFixed(engine.verResultError),
            FormatFixed(engine.verExtUncertainity),
            engine.resultCount,
            engine.weights.size()};
}

std::string Journal(const Calibration& calibration)
{
    // The time is fixed and no path is given, so two of these journals can differ only through
    // their calibrations.
    return JournalText(calibration, wxDateTime(17, wxDateTime::Dec, 2026, 10, 42));
}

// A calibration as the model should hold it: the untouched one, changed by `change`, each stored
// point with its budget.
Calibration Expected(const std::function<void(Calibration&)>& change)
{
    Calibration calibration = UntouchedCalibration();
    change(calibration);
    // Comes after the change, because it works on the points the change has just put in.
    BudgetStoredPoints(calibration);
    return calibration;
}

// `calibration` with each point's results as the table shows them, to six decimals: all that a
// calibration worked by hand states.
Calibration AsShown(Calibration calibration)
{
    // Sends the results through the table's text and back, so an uncertainty of 0.0059911 becomes
    // 0.005991, the number a case below states. The parameter is a copy; the model's own
    // calibration keeps its full precision.
    for (StoredPoint& point : calibration.points)
        point.results = ResultsOfRow(RowOf(point.results)).value();
    return calibration;
}

} // namespace

// Each sequence of operations leaves the engine with the results of what the model holds, and
// the model holding exactly what was typed: the journal written from it is that of the typed
// calibration, and the engine fed from that journal alone computes the same results.
TEST(CalibrationModel, OperationsKeepTheEngineAndTheTypedCalibrationInStep)
{
    const struct
    {
        const char* name;
        // An ASSERT inside one of these functions leaves only that function. The checks after the
        // call still run and show what state the model was left in.
        std::function<void(CalibrationModel&)> operations;
        Calibration typed;
        Results results;
    } cases[] = {
        {"untouched",
         [](CalibrationModel&) {},
         UntouchedCalibration(),
         {"0.000000", "0.000000", "0.000000", "0.000000", "0.000000", 0, 0}},
        {"one standard, three readings",
         [](CalibrationModel& model) {
             // Worked by hand: the mean 100.002 less the standard's 100.001 gives the error 0.001.
             // The uncertainty is twice the root of 0.000577² for the scatter, 0.0008² for the
             // standard and (0.01/√12)² for the division, which makes 0.006101.
             model.SetFields({"0", "1000", "0.01", "100", "2"});
             // The two kinds of call answer in opposite senses: AddStandard returns a refusal, so
             // false means taken, while AddReading returns a check that is true when the reading
             // was taken.
             ASSERT_FALSE(model.AddStandard(kHundred));
             for (const char* reading : {"100.002", "100,003", "100.001"})
                 ASSERT_TRUE(model.AddReading(reading));
         },
         Expected([](Calibration& c) {
             c.fields = {"0", "1000", "0.01", "100", "2"};
             c.standards = {kHundred};
             c.readings = {"100.002", "100,003", "100.001"};
         }),
         {"100.000000", "100.002000", "0.000577", "0.001000", "0.006101", 3, 1}},
        {"edits and removals",
         [](CalibrationModel& model) {
             model.SetFields(kScale);
             ASSERT_FALSE(model.AddStandard(kFifty));
             ASSERT_FALSE(model.AddStandard(kFifty));
             ASSERT_FALSE(model.EditStandard(0, kHundred));
             for (const char* reading : {"1", "150.002", "150,004"})
                 ASSERT_TRUE(model.AddReading(reading));
             // The indices move down after a removal. Of 1, 150.002 and 150,004 the first goes, so
             // the edit at index 1 then replaces 150,004. The mean becomes 150.0025 and, less
             // 150.0005 for the two standards, the error is 0.002.
             model.DeleteReading(0);
             ASSERT_TRUE(model.EditReading(1, "150.003"));
         },
         Expected([](Calibration& c) {
             c.fields = kScale;
             c.standards = {kHundred, kFifty};
             c.readings = {"150.002", "150.003"};
         }),
         {"150.000000", "150.002500", "0.000500", "0.002000", "0.006191", 2, 2}},
        {"stored points and the next point",
         [](CalibrationModel& model) {
             model.SetUnit("kg");
             model.SetFields(kScale);
             ASSERT_FALSE(model.AddStandard(kHundred));
             ASSERT_TRUE(model.AddReading("150"));
             model.StorePoint();
             // Storing does not clear the pan, so a second call stores an equal point, and one
             // remains after the removal. Its error is 150 less 100.001, that is 49.999.
             model.StorePoint();
             model.DeletePoint(0);
             // Takes away the load, the standards and the readings, but keeps the unit, the other
             // fields and the stored points. The division still counts, which is why the engine
             // then shows an uncertainty of 0.005774, or 2 · 0.01/√12, with no reading at all.
             model.NewPoint();
         },
         Expected([](Calibration& c) {
             c.unit = "kg";
             c.fields = {"1", "1000", "0,01", "", "2"};
             c.points = {{{150, 49.999, 0.005991, "kg"}, {{kHundred}, {"150"}, "2", "0,01"}}};
         }),
         {"0.000000", "0.000000", "0.000000", "0.000000", "0.005774", 0, 0}},
        {"a reading keeps its number, without blanks or the chosen unit",
         [](CalibrationModel& model) {
             // The unit is chosen first, because a reading that names its unit is taken only when
             // it is the chosen one. Of the text, only the number is kept, with its decimal comma
             // as typed.
             model.SetUnit("kg");
             ASSERT_TRUE(model.AddReading(" 10,0001 "));
             ASSERT_TRUE(model.AddReading("10,0003 kg"));
             ASSERT_TRUE(model.EditReading(1, "\t10,0002kg\r\n"));
         },
         Expected([](Calibration& c) {
             c.unit = "kg";
             c.readings = {"10,0001", "10,0002"};
         }),
         {"0.000000", "10.000150", "0.000050", "10.000150", "0.000100", 2, 0}},
        {"the scale's tests and the lab's components, which leave the point alone",
         [](CalibrationModel& model) {
             model.SetFields(kScale);
             ASSERT_TRUE(model.AddReading("150"));
             // Unlike a reading, the load is held exactly as typed, with its unit and the trailing
             // blank.
             model.SetRepeatabilityLoad(L"100 g ");
             for (const char* reading : {" 100,0001", "100.0003 g", "99,9999"})
                 ASSERT_TRUE(model.AddRepeatabilityReading(reading));
             ASSERT_TRUE(model.EditRepeatabilityReading(1, "100,0002"));
             model.DeleteRepeatabilityReading(2);
             model.SetEccentricityLoad("50");
             ASSERT_TRUE(model.SetEccentricityReading(0, "50,0001 g"));
             ASSERT_TRUE(model.SetEccentricityReading(4, "49.9999"));
             ASSERT_TRUE(model.SetEccentricityReading(2, "50"));
             // Blanks typed over a reading empty the place, which is then held as an empty string
             // and not as the blanks.
             ASSERT_TRUE(model.SetEccentricityReading(2, " \t"));
             ASSERT_FALSE(model.AddComponent({L"Wypór powietrza", ComponentKind::Relative, "0,5"}));
             ASSERT_FALSE(model.AddComponent({"x", ComponentKind::Absolute, "1", "3"}));
             ASSERT_FALSE(model.AddComponent({"y", ComponentKind::Absolute, "2"}));
             // An edit replaces the whole component, kind and degrees of freedom included. The
             // removal that follows takes the third one, so the first two remain in their order.
             ASSERT_FALSE(model.EditComponent(
                 1, {L"Konwekcja", ComponentKind::Absolute, "0.00002", "12,5"}));
             model.DeleteComponent(2);
         },
         Expected([](Calibration& c) {
             c.fields = kScale;
             c.readings = {"150"};
             c.repeatability = {L"100 g ", {"100,0001", "100,0002"}};
             c.eccentricity = {"50", {"50,0001", "", "", "", "49.9999"}};
             c.components = {{L"Wypór powietrza", ComponentKind::Relative, "0,5", ""},
                             {L"Konwekcja", ComponentKind::Absolute, "0.00002", "12,5"}};
         }),
         {"0.000000", "150.000000", "0.000000", "150.000000", "0.005774", 1, 0}},
        {"what is no standard or reading is refused",
         [](CalibrationModel& model) {
             // A standard without mass, one with a coefficient of zero, and readings that are
             // empty, no number or in another unit are all turned down. Only 12,5 may be left at
             // the end, untouched by the refused edit.
             EXPECT_TRUE(model.AddStandard({"0", "0", "0", "2"}));
             EXPECT_TRUE(model.AddStandard({"100", "0", "0", "0"}));
             EXPECT_FALSE(model.AddReading("12 kg"));
             EXPECT_FALSE(model.AddReading(""));
             ASSERT_TRUE(model.AddReading("12,5"));
             EXPECT_FALSE(model.EditReading(0, "x"));
             EXPECT_TRUE(model.EditStandard(0, {"x", "0", "0", "2"}));
         },
         Expected([](Calibration& c) { c.readings = {"12,5"}; }),
         {"0.000000", "12.500000", "0.000000", "12.500000", "0.000000", 1, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The model works on the caller's engine and does not make its own. Declared first, the
        // engine is destroyed after the model that uses it.
        CCalculation engine;
        CalibrationModel model(engine);
        c.operations(model);
        // Only here are the stored results cut to six decimals, as the expected points were
        // written by hand with no more.
        EXPECT_EQ(Journal(AsShown(model.Entered())), Journal(c.typed));
        EXPECT_EQ(ResultsOf(engine), c.results);

        // This journal is written from the model at full precision, so the calibration restored
        // from it can be compared exactly at the end.
        const JournalRead read = ReadJournal(Journal(model.Entered()));
        ASSERT_TRUE(read.calibration) << read.fault;
        CCalculation restoredEngine;
        CalibrationModel restored(restoredEngine);
        ASSERT_TRUE(restored.Replace(*read.calibration));
        EXPECT_EQ(ResultsOf(restoredEngine), c.results);
        EXPECT_TRUE(restored.Entered() == model.Entered());
    }
}

// The listener hears of each change once the engine has it, and of nothing that changed nothing.
TEST(CalibrationModel, ListenerHearsEachChangeAfterTheEngineHasIt)
{
    CCalculation engine;
    CalibrationModel model(engine);
    std::vector<std::string> heard;
    model.Listen([&](const CalibrationChange& change) {
        // Indexed by the value of Part, so the names have to stand in the order in which the
        // enumerators are declared. The same holds for kinds below.
        const char* parts[] = {"identification",
                               "unit",
                               "fields",
                               "standards",
                               "readings",
                               "points",
                               "new point",
                               "everything",
                               "repeatability load",
                               "repeatability readings",
                               "eccentricity load",
                               "eccentricity readings",
                               "components"};
        const char* kinds[] = {"added", "edited", "removed", "replaced"};
        std::string said = parts[int(change.part)];
        // Only for parts that are lists do the kind and the index say anything; for the others the
        // name is the whole message.
        if (change.part == Part::Standards || change.part == Part::Readings ||
            change.part == Part::Points || change.part == Part::RepeatabilityReadings ||
            change.part == Part::EccentricityReadings || change.part == Part::Components)
            said += std::string(" ") + kinds[int(change.kind)] + " " + std::to_string(change.index);
        // Told after the engine changed: the count is already the new one.
        said += " (" + std::to_string(engine.resultCount) + ")";
        heard.push_back(said);
    });

    model.SetFields(kScale);
    ASSERT_TRUE(model.AddReading("1"));
    ASSERT_TRUE(model.AddReading("2"));
    ASSERT_TRUE(model.EditReading(1, "3"));
    model.DeleteReading(0);
    // Only one reading is left, so there is nothing at 5 to remove and nothing may be heard.
    model.DeleteReading(5);
    // The text is a valid reading, so the check answers true although no reading stands at 5. True
    // means the text was not refused, not that something changed.
    ASSERT_TRUE(model.EditReading(5, "3"));
    ASSERT_FALSE(model.AddStandard(kHundred));
    // The only standard is at index 0, so this too passes in silence, as does the removal of point
    // 1 below.
    model.DeleteStandard(1);
    model.StorePoint();
    model.DeletePoint(1);
    model.SetUnit("mg");
    // Clears several parts of the calibration at once and is still heard as one change, with the
    // engine's count already at 0.
    model.NewPoint();
    ASSERT_TRUE(model.Replace(UntouchedCalibration()));
    model.SetRepeatabilityLoad("10");
    ASSERT_TRUE(model.AddRepeatabilityReading("10"));
    ASSERT_TRUE(model.AddRepeatabilityReading("10,1"));
    ASSERT_TRUE(model.EditRepeatabilityReading(0, "9,9"));
    ASSERT_FALSE(model.EditRepeatabilityReading(0, "9,9 kg"));
    ASSERT_TRUE(model.EditRepeatabilityReading(2, "9,9"));
    model.DeleteRepeatabilityReading(1);
    // The first call left one reading, at index 0, so this repeated one finds nothing to remove.
    model.DeleteRepeatabilityReading(1);
    model.SetEccentricityLoad("5");
    ASSERT_TRUE(model.SetEccentricityReading(3, "5"));
    // Emptying a place is told as an edit, not as a removal, since the place itself stays. Hence
    // the two equal entries for place 3 in the expected list.
    ASSERT_TRUE(model.SetEccentricityReading(3, ""));
    ASSERT_FALSE(model.SetEccentricityReading(1, "x"));
    // One past the last place: the text is accepted, nothing is stored and nothing is heard.
    ASSERT_TRUE(model.SetEccentricityReading(kEccentricityPositions, "5"));
    ASSERT_FALSE(model.AddComponent({"a", ComponentKind::Absolute, "1"}));
    ASSERT_FALSE(model.EditComponent(0, {"b", ComponentKind::Absolute, "1"}));
    // Refused for its empty name. The next line has a good component but no entry at that index,
    // which is no refusal; neither of them reaches the listener.
    ASSERT_TRUE(model.EditComponent(0, {"", ComponentKind::Absolute, "1"}));
    ASSERT_FALSE(model.EditComponent(1, {"b", ComponentKind::Absolute, "1"}));
    model.DeleteComponent(1);
    model.DeleteComponent(0);

    // Each entry reads as the part, then for lists the kind and index, then the engine's count of
    // readings in brackets. The readings of the scale's tests do not enter that count, which stays
    // at 0.
    EXPECT_EQ(heard, (std::vector<std::string>{"fields (0)",
                                               "readings added 0 (1)",
                                               "readings added 1 (2)",
                                               "readings edited 1 (2)",
                                               "readings removed 0 (1)",
                                               "standards added 0 (1)",
                                               "points added 0 (1)",
                                               "unit (1)",
                                               "new point (0)",
                                               "everything (0)",
                                               "repeatability load (0)",
                                               "repeatability readings added 0 (0)",
                                               "repeatability readings added 1 (0)",
                                               "repeatability readings edited 0 (0)",
                                               "repeatability readings removed 1 (0)",
                                               "eccentricity load (0)",
                                               "eccentricity readings edited 3 (0)",
                                               "eccentricity readings edited 3 (0)",
                                               "components added 0 (0)",
                                               "components edited 0 (0)",
                                               "components removed 0 (0)"}));
}

// A paste's readings are stored all at once, told as one change, or, when one of them is
// refused, not at all.
TEST(CalibrationModel, ReadingsPastedAtOnceAreOneChangeOrNone)
{
    CCalculation engine;
    CalibrationModel model(engine);
    ASSERT_TRUE(model.AddReading("10"));
    std::vector<CalibrationChange> heard;
    // Starts listening only after the first reading, so that the paste is the first thing heard.
    model.Listen([&](const CalibrationChange& change) { heard.push_back(change); });

    ASSERT_TRUE(model.AddReadings({"1", "2,5 g", " 3 "}));
    EXPECT_EQ(model.Entered().readings, (std::vector<wxString>{"10", "1", "2,5", "3"}));
    EXPECT_EQ(engine.resultCount, 4);
    // The sum is 10 + 1 + 2.5 + 3 = 16.5 over four readings, so the paste joins what was there
    // instead of replacing it.
    EXPECT_DOUBLE_EQ(engine.resultAverage, 16.5 / 4);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].part, Part::Readings);
    EXPECT_EQ(heard[0].kind, Kind::Added);
    // The index is that of the first new reading, after the one already held, and the count says
    // how many follow from there.
    EXPECT_EQ(heard[0].index, 1u);
    EXPECT_EQ(heard[0].count, 3u);

    const Calibration before = model.Entered();
    // The 4 is good by itself but must not be stored, because the reading after it is in another
    // unit.
    const ReadingCheck refused = model.AddReadings({"4", "5 kg"});
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.refusal, "");
    // An empty paste is accepted and yet changes nothing, so the listener is not told either.
    EXPECT_TRUE(model.AddReadings({}));
    EXPECT_TRUE(model.Entered() == before);
    EXPECT_EQ(engine.resultCount, 4);
    EXPECT_EQ(heard.size(), 1u);
}

// A paste leaves the engine, to the last bit, and the typed calibration as the same readings typed
// one after another do.
TEST(CalibrationModel, PastedReadingsEndAsTypedOnesDo)
{
    std::vector<wxString> column;
    // As 37 and 1000 share no factor, i · 37 modulo 1000 runs once through all of 0 to 999 in a
    // scattered order. For i = 28 the product is 1036 and the reading becomes 150,036 g, padded to
    // three digits.
    for (int i = 0; i < 1000; ++i)
        column.push_back(wxString::Format("150,%03d g", (i * 37) % 1000));
    CCalculation pastedEngine;
    CCalculation typedEngine;
    CalibrationModel pasted(pastedEngine);
    CalibrationModel typed(typedEngine);
    for (CalibrationModel* model : {&pasted, &typed})
    {
        model->SetFields(kScale);
        ASSERT_FALSE(model->AddStandard(kHundred));
        ASSERT_FALSE(model->AddStandard(kFifty));
        // One reading goes in beforehand, so the paste has to continue from a mean and a scatter
        // that are not empty.
        ASSERT_TRUE(model->AddReading("149,998"));
    }

    ASSERT_TRUE(pasted.AddReadings(column));
    for (const wxString& reading : column)
        ASSERT_TRUE(typed.AddReading(reading));

    EXPECT_TRUE(pasted.Entered() == typed.Entered());
    // Exact equality, not EXPECT_DOUBLE_EQ: the rounding of floating-point sums depends on the
    // order of the steps, so pasted readings have to be worked through just as typed ones are.
    EXPECT_EQ(pastedEngine.results, typedEngine.results);
    EXPECT_EQ(pastedEngine.resultCount, 1001);
    EXPECT_EQ(pastedEngine.resultAverage, typedEngine.resultAverage);
    EXPECT_EQ(pastedEngine.resultAverStdDev, typedEngine.resultAverStdDev);
    EXPECT_EQ(pastedEngine.verResultError, typedEngine.verResultError);
    EXPECT_EQ(pastedEngine.verExtUncertainity, typedEngine.verExtUncertainity);
}

// A calibration with anything in it that is no standard or reading is not put in place, not even
// in part: the model and the engine keep what they had.
TEST(CalibrationModel, ReplaceTakesAWholeCalibrationOrNothing)
{
    CCalculation engine;
    CalibrationModel model(engine);
    model.SetFields(kScale);
    ASSERT_FALSE(model.AddStandard(kHundred));
    ASSERT_TRUE(model.AddReading("150"));
    const Calibration before = model.Entered();
    const Results resultsBefore = ResultsOf(engine);

    Calibration badStandard = before;
    // Each of these is the calibration in place with one thing spoilt. Here the coefficient of the
    // added standard is zero, while the standard before it stays good, so a replacement that
    // stopped halfway would show.
    badStandard.standards.push_back({"50", "0", "0", "0"});
    Calibration badReading = before;
    // A number in form, but too large for a double.
    badReading.readings.insert(badReading.readings.begin(), "1e999");
    Calibration badRepeatability = before;
    badRepeatability.repeatability.readings = {"150", "150 kg"};
    Calibration badEccentricity = before;
    // A lone blank is refused here, although typing blanks into a place empties it. What is put in
    // place as a whole has to be either empty or a reading.
    badEccentricity.eccentricity.readings[4] = " ";
    Calibration badComponent = before;
    // The second component's degrees of freedom are below 1, the first component is good.
    badComponent.components = {{"a", ComponentKind::Relative, "1"},
                               {"b", ComponentKind::Relative, "1", "0"}};
    Calibration badDrift = before;
    badDrift.standards[0].drift = "-0,001";
    for (const Calibration& bad :
         {badStandard, badReading, badRepeatability, badEccentricity, badComponent, badDrift})
    {
        EXPECT_FALSE(model.Replace(bad));
        EXPECT_TRUE(model.Entered() == before);
        EXPECT_EQ(ResultsOf(engine), resultsBefore);
    }
}

// A calibration put in place has its readings taken as a typed reading is: one that AddReading
// would refuse in the calibration's unit keeps the calibration out, and each accepted one is held
// as the number AddReading would have held.
TEST(CalibrationModel, ReplaceReadsReadingsAsAddReadingDoes)
{
    const struct
    {
        const char* unit;
        const wchar_t* reading;
        const char* held; // nullptr: refused
        // With 150 as the other reading, 150.002 gives a mean of 150.001, and 150002 in mg gives
        // (150 + 150002) / 2 = 75076. The mean shows that the engine got the number and not just
        // that the text was held.
        double mean;      // of 150 and the reading
    } cases[] = {
        {"g", L"150,002", "150,002", 150.001},
        {"g", L"  150.002\t", "150.002", 150.001},
        {"g", L"150.002 g", "150.002", 150.001},
        {"mg", L"150002 mg", "150002", 75076.0},
        {"g", L"150.002 mg", nullptr, 0.0},
        {"g", L"150.002 kg", nullptr, 0.0},
        {"g", L"g", nullptr, 0.0},
        {"g", L"", nullptr, 0.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString(c.reading) + " in " + c.unit);
        CCalculation engine;
        CalibrationModel model(engine);
        Calibration calibration = UntouchedCalibration();
        calibration.fields = kScale;
        calibration.unit = c.unit;
        calibration.readings = {"150", c.reading};
        // A refused calibration leaves the new model as untouched as it began, its unit and fields
        // included, and the engine without readings.
        if (!c.held)
        {
            EXPECT_FALSE(model.Replace(calibration));
            EXPECT_TRUE(model.Entered() == UntouchedCalibration());
            EXPECT_EQ(engine.resultCount, 0);
            continue;
        }
        ASSERT_TRUE(model.Replace(calibration));
        EXPECT_EQ(model.Entered().readings, (std::vector<wxString>{"150", c.held}));
        EXPECT_DOUBLE_EQ(engine.resultAverage, c.mean);
    }
}

// The caller learns why a reading was refused: the dialog, the quick field and the balance link
// show it.
TEST(CalibrationModel, ARefusedReadingSaysWhy)
{
    CCalculation engine;
    CalibrationModel model(engine);
    // A known unit other than the chosen one gets a message naming both units; anything else that
    // is no number gets the general one.
    EXPECT_EQ(model.AddReading("12 kg").refusal,
              wxString(L"Waga podaje wynik w kg, a wybrana jednostka to g."));
    EXPECT_EQ(model.AddReading("12 x").refusal, wxString(L"Niepoprawna wartość pomiaru."));
    ASSERT_TRUE(model.AddReading("12 g"));
    EXPECT_EQ(model.EditReading(0, "13 mg").refusal,
              wxString(L"Waga podaje wynik w mg, a wybrana jednostka to g."));
    model.SetUnit("mg");
    // Taken now that the unit is mg, though the same text was refused a moment ago. The check goes
    // by the unit chosen at the time of the call.
    EXPECT_TRUE(model.EditReading(0, "13 mg"));
    EXPECT_EQ(model.Entered().readings, std::vector<wxString>{"13"});
}

// The standards a load is made up of go on the pan in place of those there, markings and all, as
// if each had been typed; one that is no standard leaves the pan as it was.
TEST(CalibrationModel, ReplacedStandardsAreAllOfThePanOrNone)
{
    CCalculation engine;
    CalibrationModel model(engine);
    model.SetFields(kScale);
    ASSERT_FALSE(model.AddStandard(kFifty));
    ASSERT_TRUE(model.AddReading("150"));
    const std::vector<WeightFields> madeUp = {{"100", "0,001", "0.0016", "2", "F1-100g"},
                                              {"50", "-0.0005", "0.0012", "2", "F1-50g"}};
    // Starts out as a change of the fields, so the checks below fail if the listener is never
    // called.
    CalibrationChange told{CalibrationChange::Part::Fields};
    model.Listen([&told](const CalibrationChange& change) { told = change; });
    ASSERT_FALSE(model.ReplaceStandards(madeUp));
    EXPECT_EQ(model.Entered().standards, madeUp);
    EXPECT_EQ(told.part, Part::Standards);
    EXPECT_EQ(told.kind, CalibrationChange::Kind::Replaced);

    CCalculation typedEngine;
    CalibrationModel typedByHand(typedEngine);
    typedByHand.SetFields(kScale);
    for (const WeightFields& standard : madeUp)
        ASSERT_FALSE(typedByHand.AddStandard(standard));
    ASSERT_TRUE(typedByHand.AddReading("150"));
    // Compares with an engine fed by hand, standard by standard, so nothing of the earlier 50 may
    // be left in the sums.
    EXPECT_EQ(ResultsOf(engine), ResultsOf(typedEngine));

    const Results before = ResultsOf(engine);
    // The first standard is good and the second has a negative uncertainty. Both are turned down
    // together, and the pan keeps the two it had.
    EXPECT_TRUE(model.ReplaceStandards({kHundred, {"50", "0", "-0.1", "2", "F1-50g"}}));
    EXPECT_EQ(model.Entered().standards, madeUp);
    EXPECT_EQ(ResultsOf(engine), before);
}

// The point handed to the plausibility check carries the readings as typed next to the numbers
// the engine read from them, the scale's maximum and division as the engine holds them, and the
// table's last row.
TEST(CalibrationModel, PointToStoreCarriesWhatTheCheckCompares)
{
    CCalculation engine;
    CalibrationModel model(engine);
    model.SetFields(kScale);
    ASSERT_TRUE(model.AddReading("150,02"));
    // Stored while the unit is still g, so the table's last row stays in g after the change of
    // unit below.
    model.StorePoint();
    ASSERT_TRUE(model.AddReading("1500"));
    // Changing the unit relabels the numbers without converting them: the load 150 becomes
    // 150.000000 mg, while the stored row goes on saying 150.000000 g.
    model.SetUnit("mg");

    const PointToStore point = model.ToStore();
    EXPECT_EQ(point.load, 150);
    EXPECT_EQ(point.maxLoad, 1000);
    EXPECT_EQ(point.readingUnit, 0.01);
    ASSERT_EQ(point.readings.size(), 2u);
    EXPECT_EQ(point.readings[0].typed, "150,02");
    EXPECT_EQ(point.readings[0].value, 150.02);
    EXPECT_EQ(point.readings[1].typed, "1500");
    EXPECT_EQ(point.readings[1].value, 1500);
    EXPECT_EQ(point.unit, "mg");
    EXPECT_EQ(point.row.load, "150.000000 mg");
    ASSERT_TRUE(point.lastStored);
    EXPECT_EQ(point.lastStored->load, "150.000000 g");
}

// A component the lab adds to every point is refused, with the reason, unless it is named, its
// value a number not below zero and its degrees of freedom empty or a number not below one.
TEST(CalibrationModel, AComponentIsRefusedWithTheReason)
{
    const wxString caption = L"Składnik niepewności";
    const struct
    {
        // The cases stand on both sides of each limit: minus zero counts as zero and is taken,
        // -0,1 is not; 1 degree of freedom is taken, 0,99 is not. An empty text for the degrees of
        // freedom is valid, but a single blank is not.
        UncertaintyComponent typed;
        const wchar_t* refusal; // nullptr: taken
    } cases[] = {
        {{L"Wypór", ComponentKind::Relative, "0,5", ""}, nullptr},
        {{L"Wypór", ComponentKind::Absolute, "0", "1"}, nullptr},
        {{L"Wypór", ComponentKind::Absolute, "1e-9", "1,5"}, nullptr},
        {{L"Wypór", ComponentKind::Absolute, "-0", "1e6"}, nullptr},
        {{"", ComponentKind::Absolute, "1", ""},
         L"Nazwa składnika niepewności nie może być pusta."},
        {{" \t", ComponentKind::Absolute, "1", ""},
         L"Nazwa składnika niepewności nie może być pusta."},
        {{"a", ComponentKind::Absolute, "", ""}, L"Niepoprawna wartość składnika niepewności."},
        {{"a", ComponentKind::Absolute, "1 g", ""}, L"Niepoprawna wartość składnika niepewności."},
        {{"a", ComponentKind::Absolute, "nan", ""}, L"Niepoprawna wartość składnika niepewności."},
        {{"a", ComponentKind::Absolute, "inf", ""}, L"Niepoprawna wartość składnika niepewności."},
        {{"a", ComponentKind::Relative, "-0,1", ""},
         L"Wartość składnika niepewności nie może być ujemna."},
        {{"a", ComponentKind::Absolute, "1", "x"}, L"Niepoprawna liczba stopni swobody."},
        {{"a", ComponentKind::Absolute, "1", " "}, L"Niepoprawna liczba stopni swobody."},
        {{"a", ComponentKind::Absolute, "1", "0,99"},
         L"Liczba stopni swobody nie może być mniejsza od 1."},
        {{"a", ComponentKind::Absolute, "1", "-3"},
         L"Liczba stopni swobody nie może być mniejsza od 1."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed.name + " / " + c.typed.value + " / " + c.typed.degreesOfFreedom);
        CCalculation engine;
        CalibrationModel model(engine);
        const std::optional<Refusal> added = model.AddComponent(c.typed);
        if (!c.refusal)
        {
            EXPECT_FALSE(added);
            // Held just as typed, so -0 and 1e-9 keep their spelling.
            EXPECT_EQ(model.Entered().components, std::vector<UncertaintyComponent>{c.typed});
            continue;
        }
        ASSERT_TRUE(added);
        EXPECT_EQ(*added, (Refusal{c.refusal, caption, wxICON_INFORMATION}));
        EXPECT_TRUE(model.Entered().components.empty());
        // Puts a good component in place so that the edit has an entry to work on. The edit must
        // give the very refusal the addition gave and leave the good one standing.
        ASSERT_FALSE(model.AddComponent({"b", ComponentKind::Absolute, "1"}));
        EXPECT_EQ(model.EditComponent(0, c.typed), added);
        EXPECT_EQ(model.Entered().components[0].name, "b");
    }
}

// A close warns of what it would lose: anything measured or added. The fields and a test's load
// alone do not count, as the fields never have.
TEST(Calibration, HoldsDataWhereACloseWouldLoseIt)
{
    const struct
    {
        const char* name;
        std::function<void(Calibration&)> change;
        bool holds;
    } cases[] = {
        {"untouched", [](Calibration&) {}, false},
        {"fields", [](Calibration& c) { c.fields = kScale; }, false},
        {"a test's load",
         [](Calibration& c) {
             c.repeatability.load = "100";
             c.eccentricity.load = "50";
         },
         false},
        {"a standard", [](Calibration& c) { c.standards = {kHundred}; }, true},
        {"a reading", [](Calibration& c) { c.readings = {"1"}; }, true},
        {"a point", [](Calibration& c) { c.points.resize(1); }, true},
        {"a repeatability reading", [](Calibration& c) { c.repeatability.readings = {"1"}; }, true},
        {"the last place's eccentricity reading",
         [](Calibration& c) { c.eccentricity.readings[kEccentricityPositions - 1] = "1"; }, true},
        {"a component",
         [](Calibration& c) {
             c.components = {{"a", ComponentKind::Absolute, "1"}};
         },
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Expected applies the change to an untouched calibration, so each answer depends on that
        // one change alone.
        EXPECT_EQ(Expected(c.change).HoldsData(), c.holds);
    }
}
