// A standard of the lab's library: what may be kept, when its certificate has passed, and its
// values moved into the calibration's unit.

#include "core/library/LibraryStandard.h"
#include "LibrarySamples.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

// Each case spoils or rewrites an otherwise acceptable standard and expects either no refusal or
// one exact sentence. Where two values are wrong, the order of the checks decides which sentence
// is given.
TEST(LibraryStandard, EachValueIsCheckedAndTheFirstFaultSaid)
{
    const wxString noMarking = L"Oznaczenie wzorca nie może być puste.";
    const wxString badUnit = L"Jednostka masy wzorca powinna być jedną z: mg, g, kg, t.";
    // An empty mass gets this text, as zero does, whereas an empty error, uncertainty or
    // coefficient is refused as an incorrect value.
    const wxString notPositive = L"Masa nominalna powinna być większa od zera.";
    const wxString badMass = L"Niepoprawna wartość masy nominalnej.";
    const wxString badError = L"Niepoprawna wartość błędu wzorca.";
    const wxString badUncertainty = L"Niepoprawna wartość niopewności wzorca.";
    // Only for a number that can be read and is below zero, such as "-0,0001"; an uncertainty of
    // exactly 0 is accepted.
    const wxString negative = L"Niepewność rozszerzona wzorca nie może być ujemna.";
    const wxString badK = L"Niepoprawna wartość współczynnika rozszerzenia.";
    const wxString kNotPositive = L"Współczynnik rozszerzenia powinien być większy od zera.";
    const wxString badClass = L"Klasa wzorca powinna być jedną z: E1, E2, F1, F2, M1, M2, M3.";
    // Covers both a wrong form, such as "2026-2-3" without its leading zeros, and a well-formed
    // day that does not exist: 2027-02-29 is refused while 2028-02-29 passes, 2028 being a leap
    // year.
    const wxString badDate =
        L"Data ważności świadectwa powinna być istniejącym dniem zapisanym jako RRRR-MM-DD.";
    // A drift of one blank is refused with this text, although the sample weight, which sets no
    // drift at all, is accepted.
    const wxString badDrift = L"Niepoprawna wartość dryftu wzorca.";
    // The sign of the number counts, not the minus in the text: "-0" is zero and passes, "-1e-6"
    // is refused.
    const wxString negativeDrift = L"Dryft wzorca nie może być ujemny.";
    const struct
    {
        const char* what;
        std::function<void(LibraryStandard&)> change;
        // Empty when the changed standard may be kept.
        std::optional<wxString> refusal;
    } cases[] = {
        {"as the certificate gives it", [](LibraryStandard&) {}, std::nullopt},
        {"decimal commas",
         [](LibraryStandard& s) {
             // A negative error is fine, since a weight may be lighter than its nominal mass; only
             // the uncertainty and the drift have to be zero or more.
             s.error = "-0,00002";
             s.coefficient = "2,0";
         },
         std::nullopt},
        {"no set, class, certificate or date",
         [](LibraryStandard& s) { s.set = s.massClass = s.certificate = s.validUntil = ""; },
         std::nullopt},
        {"a zero uncertainty", [](LibraryStandard& s) { s.uncertainty = "0"; }, std::nullopt},
        {"a leap day", [](LibraryStandard& s) { s.validUntil = "2028-02-29"; }, std::nullopt},
        {"no marking", [](LibraryStandard& s) { s.marking = ""; }, noMarking},
        {"a blank marking", [](LibraryStandard& s) { s.marking = "  "; }, noMarking},
        {"no unit", [](LibraryStandard& s) { s.unit = ""; }, badUnit},
        {"a unit in capitals", [](LibraryStandard& s) { s.unit = "KG"; }, badUnit},
        {"a zero mass", [](LibraryStandard& s) { s.nominalMass = "0"; }, notPositive},
        {"a negative mass", [](LibraryStandard& s) { s.nominalMass = "-100"; }, notPositive},
        {"no mass", [](LibraryStandard& s) { s.nominalMass = ""; }, notPositive},
        {"a mass with its unit", [](LibraryStandard& s) { s.nominalMass = "100 g"; }, badMass},
        {"a mass in hexadecimal", [](LibraryStandard& s) { s.nominalMass = "0x10"; }, badMass},
        {"no error", [](LibraryStandard& s) { s.error = ""; }, badError},
        {"an unreadable error", [](LibraryStandard& s) { s.error = "0.1.2"; }, badError},
        {"no uncertainty", [](LibraryStandard& s) { s.uncertainty = ""; }, badUncertainty},
        {"a negative uncertainty", [](LibraryStandard& s) { s.uncertainty = "-0,0001"; }, negative},
        {"no k", [](LibraryStandard& s) { s.coefficient = ""; }, badK},
        {"a zero k", [](LibraryStandard& s) { s.coefficient = "0"; }, kNotPositive},
        {"a negative k", [](LibraryStandard& s) { s.coefficient = "-2"; }, kNotPositive},
        {"an unknown class", [](LibraryStandard& s) { s.massClass = "F3"; }, badClass},
        {"a class in small letters", [](LibraryStandard& s) { s.massClass = "f1"; }, badClass},
        {"the 30th of February", [](LibraryStandard& s) { s.validUntil = "2026-02-30"; }, badDate},
        {"a day of no leap year", [](LibraryStandard& s) { s.validUntil = "2027-02-29"; }, badDate},
        {"month 13", [](LibraryStandard& s) { s.validUntil = "2026-13-01"; }, badDate},
        {"a short date", [](LibraryStandard& s) { s.validUntil = "2026-2-3"; }, badDate},
        {"a Polish date", [](LibraryStandard& s) { s.validUntil = "01.10.2026"; }, badDate},
        {"a drift", [](LibraryStandard& s) { s.drift = "0,00001"; }, std::nullopt},
        {"a zero drift", [](LibraryStandard& s) { s.drift = "-0"; }, std::nullopt},
        {"a negative drift", [](LibraryStandard& s) { s.drift = "-1e-6"; }, negativeDrift},
        {"a drift with its unit", [](LibraryStandard& s) { s.drift = "1 mg"; }, badDrift},
        {"a blank drift", [](LibraryStandard& s) { s.drift = " "; }, badDrift},
        {"a drift in hexadecimal", [](LibraryStandard& s) { s.drift = "0x1"; }, badDrift},
        {"the mass before the rest",
         [](LibraryStandard& s) {
             // Either value alone would be refused; the mass is checked first, so its sentence is
             // the one returned.
             s.nominalMass = "-1";
             s.uncertainty = "-1";
         },
         notPositive},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that one case's change cannot reach the next.
        LibraryStandard standard = Weight("F1-100g", "F1 nr 7", "100");
        c.change(standard);
        EXPECT_EQ(CheckLibraryStandard(standard), c.refusal);
        // The list of faults a CSV row is refused with refuses the same standards.
        EXPECT_EQ(LibraryStandardFaults(standard).empty(), !c.refusal);
    }
}

// The length of the text is what is refused here, not its value: "100." with 2001 zeros after it
// is still worth 100. Without this refusal a standard could be kept whose values could not then be
// moved into another unit.
TEST(LibraryStandard, ANumberTheExactReadingCannotTakeIsRefused)
{
    // A double reads each of these; the exact reading, which moves a mass into another unit, does
    // not take so many digits.
    const std::string zeros(2001, '0');
    const struct
    {
        // A pointer to the member, so that one loop can overwrite a different field in each case.
        wxString LibraryStandard::*field;
        std::string text;
        const wchar_t* refusal;
    } cases[] = {
        {&LibraryStandard::nominalMass, "100." + zeros, L"Niepoprawna wartość masy nominalnej."},
        {&LibraryStandard::error, "0.0002" + zeros, L"Niepoprawna wartość błędu wzorca."},
        {&LibraryStandard::uncertainty, "0.0003" + zeros,
         L"Niepoprawna wartość niopewności wzorca."},
        {&LibraryStandard::coefficient, "2." + zeros,
         L"Niepoprawna wartość współczynnika rozszerzenia."},
    };
    for (const auto& c : cases)
    {
        LibraryStandard standard = Weight("F1-100g", "F1 nr 7", "100");
        standard.*c.field = c.text;
        // The refusal is the one used for text that is no number. Only the first six characters go
        // into the message, to keep thousands of zeros out of it.
        EXPECT_EQ(CheckLibraryStandard(standard), std::optional<wxString>(c.refusal))
            << c.text.substr(0, 6);
        // Exactly one fault: the long number is not reported twice, and the untouched fields raise
        // none.
        EXPECT_EQ(LibraryStandardFaults(standard).size(), 1u) << c.text.substr(0, 6);
    }
}

// The time of day must not matter: both the first and the last second of 1 October are still
// valid, and expiry starts at midnight on the 2nd.
TEST(LibraryStandard, ACertificateIsValidThroughTheDayItNames)
{
    LibraryStandard standard = Weight("F1-100g", "", "100");
    standard.validUntil = "2026-10-01";
    const struct
    {
        wxDateTime today;
        bool expired;
    } cases[] = {
        {wxDateTime(30, wxDateTime::Sep, 2026, 12, 0, 0), false},
        {wxDateTime(1, wxDateTime::Oct, 2026, 0, 0, 0), false},
        {wxDateTime(1, wxDateTime::Oct, 2026, 23, 59, 59), false},
        {wxDateTime(2, wxDateTime::Oct, 2026, 0, 0, 0), true},
        {wxDateTime(1, wxDateTime::Jan, 2030, 8, 0, 0), true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.today.FormatISOCombined());
        EXPECT_EQ(IsExpired(standard, c.today), c.expired);
    }
    // Without a date there is nothing to pass, so the standard does not expire even when asked
    // about the year 2100.
    standard.validUntil = "";
    EXPECT_FALSE(IsExpired(standard, wxDateTime(1, wxDateTime::Jan, 2100)));
}

// The results are compared as text, so both the digits and their writing have to be right. An
// error of 0.0002 g is 0.0000002 kg, 0.2 mg and 0.0000000002 t, with no exponent, rounding or
// trailing zeros; the coefficient has no unit and stays 2.
TEST(LibraryStandard, ItsValuesMoveExactlyIntoTheCalibrationsUnit)
{
    LibraryStandard standard = Weight("F1-100g", "", "100");
    // Typed with a comma but expected with a point in each unit, g included, where the value
    // itself does not change.
    standard.error = "0,0002";
    standard.uncertainty = "0.00005";
    standard.coefficient = "2";
    const struct
    {
        const char* unit;
        WeightFields fields;
    } cases[] = {
        {"g", {"100", "0.0002", "0.00005", "2"}},
        {"kg", {"0.1", "0.0000002", "0.00000005", "2"}},
        {"mg", {"100000", "0.2", "0.05", "2"}},
        {"t", {"0.0001", "0.0000000002", "0.00000000005", "2"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.unit);
        const std::optional<WeightFields> fields = FieldsIn(standard, c.unit);
        // Stops the test here if there is no result, because the lines below dereference it.
        ASSERT_TRUE(fields.has_value());
        EXPECT_EQ(fields->nominalMass, c.fields.nominalMass);
        EXPECT_EQ(fields->error, c.fields.error);
        EXPECT_EQ(fields->uncertainty, c.fields.uncertainty);
        EXPECT_EQ(fields->coefficient, c.fields.coefficient);
    }
    EXPECT_FALSE(FieldsIn(standard, "lb").has_value());
    standard.error = "?";
    // One unreadable value leaves no fields at all, even when the unit asked for is the standard's
    // own.
    EXPECT_FALSE(FieldsIn(standard, "g").has_value());
}
