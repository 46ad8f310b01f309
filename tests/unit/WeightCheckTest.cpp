/*
 * Runs a table of typed field texts and load limits through CheckWeight and compares each outcome
 * with the one the row expects. An outcome is either a refusal, with its message, caption and
 * flags, or the numbers read from the fields. Refused and Accepted build the expected outcomes,
 * the named constants hold the refusals that the rows share, and one loop walks the table. Many
 * rows spoil a single field and keep the others valid, so that the refusal can only come from that
 * field; the rows with several bad fields fix the order of the checks.
 */
#include "core/calibration/WeightCheck.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

#include <limits>
#include <string>

namespace
{

// The values stay at their defaults, as the test compares them only for an accepted weight.
WeightCheck Refused(const wchar_t* message, const wchar_t* caption, long flags)
{
    return {Refusal{message, caption, flags}, {}};
}

// The refusal stays empty, which the test reads as acceptance. Setting the values by name keeps
// uncertainty and coefficient, both plain doubles, from being swapped by the order of the members.
WeightCheck Accepted(double nominalMass, double error, double uncertainty, double coefficient)
{
    WeightCheck accepted;
    accepted.values.nominalMass = nominalMass;
    accepted.values.error = error;
    accepted.values.extUncertainity = uncertainty;
    accepted.values.extCoefficient = coefficient;
    return accepted;
}

// Also expected for text that does not start with a number, such as "" or "abc", and for "-inf";
// "5 g", which does start with one, gets kBadNominalMass instead.
const WeightCheck kNotPositive =
    Refused(L"Masa nominalna powinna być większa od zera.", L"Edycja wzorca", wxICON_INFORMATION);
// The limit itself is allowed: with a minimum of 1, "1" is accepted and "0,999" is refused.
const WeightCheck kBelowMin =
    Refused(L"Masa nominalna wzorca nie może być mniejsza od minimalnego obciążenia wagi.",
            L"Brak wartości", wxOK | wxCENTRE);
// The minimum is checked first. With the limits 10 and 1, "5" is reported as below the minimum,
// while "10" passes that check and fails here.
const WeightCheck kAboveMax =
    Refused(L"Masa nominalna wzorca nie może być większa od maksymalnego obciążenia wagi.",
            L"Brak wartości", wxOK | wxCENTRE);
// An empty error is refused as well; it does not count as zero.
const WeightCheck kBadError =
    Refused(L"Niepoprawna wartość błędu wzorca.", L"Edycja wzorca", wxICON_INFORMATION);
const WeightCheck kBadUncertainty =
    Refused(L"Niepoprawna wartość niopewności wzorca.", L"Edycja wzorca", wxICON_INFORMATION);
const WeightCheck kBadCoefficient = Refused(L"Niepoprawna wartość współczynnika rozszerzenia.",
                                            L"Edycja wzorca", wxICON_INFORMATION);
// For text that starts like a number but cannot be taken whole or stored: "1,2,3", "1e309", which
// overflows a double, or "1e-320", which is too small for a normal one.
const WeightCheck kBadNominalMass =
    Refused(L"Niepoprawna wartość masy nominalnej.", L"Edycja wzorca", wxICON_INFORMATION);
// "-0" is refused like "0", since negative zero is not greater than zero.
const WeightCheck kCoefficientNotPositive =
    Refused(L"Współczynnik rozszerzenia powinien być większy od zera.", L"Edycja wzorca",
            wxICON_INFORMATION);
// Any value below zero counts, however small: "-1e-300" is refused, but "-0" passes because it
// compares equal to zero.
const WeightCheck kNegativeUncertainty = Refused(
    L"Niepewność rozszerzona wzorca nie może być ujemna.", L"Edycja wzorca", wxICON_INFORMATION);
// An empty drift is accepted, yet a single blank is not empty and is refused.
const WeightCheck kBadDrift =
    Refused(L"Niepoprawna wartość dryftu wzorca.", L"Edycja wzorca", wxICON_INFORMATION);
const WeightCheck kNegativeDrift =
    Refused(L"Dryft wzorca nie może być ujemny.", L"Edycja wzorca", wxICON_INFORMATION);
// A NaN limit needs its own check: every ordering comparison with NaN is false, so a plain "mass
// below minimum" test would let any mass through.
const WeightCheck kNoMinLoad =
    Refused(L"Nie określono minimalnego obciążenia wagi.", L"Brak wartości", wxOK | wxCENTRE);
const WeightCheck kNoMaxLoad =
    Refused(L"Nie określono maksymalnego obciążenia wagi.", L"Brak wartości", wxOK | wxCENTRE);

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The texts in `fields` run nominal mass, error, uncertainty, coefficient, marking, drift; a row
// may leave out the last two.
struct Case
{
    WeightFields fields;
    double minLoad;
    double maxLoad;
    WeightCheck expected;
};

// The table copies the constants above, and objects of one source file are initialised in the
// order they are defined, so a new constant must stand before it.
const Case kCases[] = {
    // A new standard saved at once.
    {{"0.000000", "0.000000", "0.000000", "2.000000"}, 1, 10, kNotPositive},
    {{"", "0", "0", "2"}, 1, 10, kNotPositive},
    {{"abc", "0", "0", "2"}, 1, 10, kNotPositive},
    {{"nan", "0", "0", "2"}, 1, 10, kNotPositive},
    // Positive even when the scale's minimum load allows less.
    {{"-1", "0", "0", "2"}, -5, 10, kNotPositive},
    {{"0", "0", "0", "2"}, -5, 10, kNotPositive},

    {{"1", "0", "0", "2"}, 1, 10, Accepted(1, 0, 0, 2)},
    {{"10", "0", "0", "2"}, 1, 10, Accepted(10, 0, 0, 2)},
    {{"0,999", "0", "0", "2"}, 1, 10, kBelowMin},
    {{"10.001", "0", "0", "2"}, 1, 10, kAboveMax},
    // A maximum below the minimum leaves no room at all.
    {{"5", "0", "0", "2"}, 10, 1, kBelowMin},
    {{"10", "0", "0", "2"}, 10, 1, kAboveMax},

    // Text after the number is refused in every field.
    {{"5 g", "0", "0", "2"}, 1, 10, kBadNominalMass},
    {{"5", "1 ", "0", "2"}, 1, 10, kBadError},
    {{"5", "0", "0.1 g", "2"}, 1, 10, kBadUncertainty},
    {{"5", "0", "0", "2 "}, 1, 10, kBadCoefficient},
    {{" 5", " 0,1", "\t0.2", "  2"}, 1, 10, Accepted(5, 0.1, 0.2, 2)},
    {{"5", "", "0", "2"}, 1, 10, kBadError},
    {{"5", "0", "", "2"}, 1, 10, kBadUncertainty},
    {{"5", "0", "0", "abc"}, 1, 10, kBadCoefficient},

    {{"1,5", "-0,25", "0,001", "1,96"}, 1, 10, Accepted(1.5, -0.25, 0.001, 1.96)},
    {{"1.5", "-0.25", "0.001", "1.96"}, 1, 10, Accepted(1.5, -0.25, 0.001, 1.96)},
    // The error may be negative, the uncertainty zero but not negative; the coverage factor
    // must be positive.
    {{"2", "-0,1", "0", "1"}, 1, 10, Accepted(2, -0.1, 0, 1)},
    {{"2", "-0,1", "-0,2", "1"}, 1, 10, kNegativeUncertainty},
    {{"2", "0", "-0.000001", "2"}, 1, 10, kNegativeUncertainty},
    {{"2", "0", "-1e-300", "2"}, 1, 10, kNegativeUncertainty},
    {{"2", "0", "0", "0"}, 1, 10, kCoefficientNotPositive},
    {{"2", "0", "0", "-0"}, 1, 10, kCoefficientNotPositive},
    {{"2", "0", "0", "-2"}, 1, 10, kCoefficientNotPositive},
    {{"2", "-0", "-0", "2"}, 1, 10, Accepted(2, -0.0, -0.0, 2)},

    // No infinite, NaN, hexadecimal or underflowing value is ever stored.
    {{"inf", "0", "0", "2"}, 1, 10, kBadNominalMass},
    {{"1e309", "0", "0", "2"}, 1, 10, kBadNominalMass},
    {{"0x1p3", "0", "0", "2"}, 1, 10, kBadNominalMass},
    {{"1e-320", "0", "0", "2"}, 0, 10, kBadNominalMass},
    {{"12abc", "0", "0", "2"}, 1, 20, kBadNominalMass},
    {{"1,2,3", "0", "0", "2"}, 1, 10, kBadNominalMass},
    {{"-inf", "0", "0", "2"}, 1, 10, kNotPositive},
    {{L"\u00bd", "0", "0", "2"}, 0, 10, kNotPositive},
    {{"5", "nan", "0", "2"}, 1, 10, kBadError},
    {{"5", "-inf", "0", "2"}, 1, 10, kBadError},
    {{"5", "0", "inf", "2"}, 1, 10, kBadUncertainty},
    {{"5", "0", "NaN", "2"}, 1, 10, kBadUncertainty},
    {{"5", "0", "0", "inf"}, 1, 10, kBadCoefficient},
    {{"5", "0", "0", "0x1p3"}, 1, 10, kBadCoefficient},
    {{"5", "0", "0", "   "}, 1, 10, kBadCoefficient},
    {{"5", "0", "0", L"\u0661\u0662\u0663"}, 1, 10, kBadCoefficient},

    // An unreadable load limit is a missing one, never "no limit".
    {{"5", "0", "0", "2"}, kNaN, 10, kNoMinLoad},
    {{"5", "0", "0", "2"}, 1, kNaN, kNoMaxLoad},
    {{"5", "0", "0", "2"}, -kInf, 10, kNoMinLoad},
    {{"5", "0", "0", "2"}, 1, kInf, kNoMaxLoad},

    // A drift is optional, a number not below zero, and no value of the engine's.
    {{"5", "0", "0", "2", "F1-5g", "0,0001"}, 1, 10, Accepted(5, 0, 0, 2)},
    {{"5", "0", "0", "2", "", "-0"}, 1, 10, Accepted(5, 0, 0, 2)},
    {{"5", "0", "0", "2", "", "-0,0001"}, 1, 10, kNegativeDrift},
    {{"5", "0", "0", "2", "", "x"}, 1, 10, kBadDrift},
    {{"5", "0", "0", "2", "", " "}, 1, 10, kBadDrift},
    {{"5", "0", "0", "2", "", "inf"}, 1, 10, kBadDrift},
    {{"5", "0", "0", "0", "", "x"}, 1, 10, kCoefficientNotPositive},

    // Only the first failure is reported.
    {{"20", "x", "x", "x"}, 1, 10, kAboveMax},
    {{"0", "x", "x", "x"}, 1, 10, kNotPositive},
    {{"5", "x", "x", "x"}, 1, 10, kBadError},
    {{"5", "0", "x", "x"}, 1, 10, kBadUncertainty},
    // The fields are checked top to bottom: the uncertainty's sign before the coverage factor.
    {{"5", "0", "-1", "x"}, 1, 10, kNegativeUncertainty},
    {{"5", "0", "-1", "0"}, 1, 10, kNegativeUncertainty},
    {{"5", "x", "-1", "0"}, 1, 10, kBadError},
};

} // namespace

// Rows are independent and the checks do not stop the test, so one run reports every row that
// fails.
TEST(CheckWeight, RefusesWithFirstFailingMessageOrReturnsValues)
{
    for (const Case& c : kCases)
    {
        const WeightCheck got = CheckWeight(c.fields, c.minLoad, c.maxLoad);
        const std::string where = "fields \"" + c.fields.nominalMass.utf8_string() + "\" \"" +
                                  c.fields.error.utf8_string() + "\" \"" +
                                  c.fields.uncertainty.utf8_string() + "\" \"" +
                                  c.fields.coefficient.utf8_string() + "\", loads " +
                                  std::to_string(c.minLoad) + " .. " + std::to_string(c.maxLoad);
        const bool ok = !got.refusal;
        // The message is read only when there is a refusal, as an accepted weight has none to
        // print.
        EXPECT_EQ(ok, !c.expected.refusal)
            << where << ": " << (got.refusal ? got.refusal->message.utf8_string() : "accepted");
        // EXPECT_EQ does not leave the loop. Without this step, a weight refused against
        // expectation would go on to read an expected refusal that is empty.
        if (ok != !c.expected.refusal)
            continue;
        if (ok)
        {
            // Exact equality holds because "0,1" and the literal 0.1 round to the same double. It
            // does not tell -0.0 from 0.0.
            EXPECT_EQ(got.values.nominalMass, c.expected.values.nominalMass) << where;
            EXPECT_EQ(got.values.error, c.expected.values.error) << where;
            EXPECT_EQ(got.values.extUncertainity, c.expected.values.extUncertainity) << where;
            EXPECT_EQ(got.values.extCoefficient, c.expected.values.extCoefficient) << where;
        }
        else
        {
            // The message tells the refusals apart, since several share the same caption and
            // flags.
            EXPECT_EQ(got.refusal->message, c.expected.refusal->message) << where;
            EXPECT_EQ(got.refusal->caption, c.expected.refusal->caption) << where;
            EXPECT_EQ(got.refusal->flags, c.expected.refusal->flags) << where;
        }
    }
}
