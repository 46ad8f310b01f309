#include "core/calibration/LoadLimits.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

#include <limits>
#include <optional>

// The one check of the load limits, as the standards page, the standard dialog and the point
// take it: a limit whose field holds no number is missing, the minimum reported first.
TEST(LoadLimits, AFieldWithoutANumberIsAMissingLimit)
{
    const Refusal noMin{L"Nie określono minimalnego obciążenia wagi.", L"Brak wartości",
                        wxOK | wxCENTRE};
    const Refusal noMax{L"Nie określono maksymalnego obciążenia wagi.", L"Brak wartości",
                        wxOK | wxCENTRE};
    const struct
    {
        const wchar_t* minLoad;
        const wchar_t* maxLoad;
        const Refusal* expected;
    } cases[] = {
        {L"0", L"1000", nullptr},  {L"0,5", L" 200", nullptr}, {L"-1", L"-2", nullptr},
        {L"", L"1000", &noMin},    {L"abc", L"1000", &noMin},  {L"1 g", L"1000", &noMin},
        {L"inf", L"1000", &noMin}, {L"nan", L"1000", &noMin},  {L"1", L"", &noMax},
        {L"1", L"1e309", &noMax},  {L"1", L"x", &noMax},       {L"", L"", &noMin},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(wxString(c.minLoad)) + " .. " +
                     ::testing::PrintToString(wxString(c.maxLoad)));
        const auto refusal = CheckLoadLimits(LoadLimit(c.minLoad), LoadLimit(c.maxLoad));
        ASSERT_EQ(refusal.has_value(), c.expected != nullptr);
        if (refusal)
        {
            EXPECT_EQ(*refusal, *c.expected);
        }
    }
}

// What the engine holds for a limit (the dialog's view) is refused when it is no finite number.
TEST(LoadLimits, EngineValuesThatAreNoFiniteNumberAreMissing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(CheckLoadLimits(0, 10));
    EXPECT_TRUE(CheckLoadLimits(nan, 10));
    EXPECT_TRUE(CheckLoadLimits(-inf, 10));
    EXPECT_TRUE(CheckLoadLimits(1, inf));
    EXPECT_TRUE(CheckLoadLimits(1, nan));
}

// Limits whose minimum is not below the maximum are doubted as soon as both fields hold numbers,
// whatever form the numbers are typed in; a field without a number leaves the pair alone.
TEST(LoadLimits, AMinimumNotBelowTheMaximumIsDoubtedOnceBothAreNumbers)
{
    const wxString inverted = L"Minimalne obciążenie wagi nie jest mniejsze od maksymalnego.";
    const struct
    {
        const wchar_t* minLoad;
        const wchar_t* maxLoad;
        bool doubted;
    } cases[] = {
        {L"0", L"220", false},    {L"300", L"220", true},    {L"220", L"220", true},
        {L"220", L"220.0", true}, {L"0,5", L"0.5", true},    {L"219.9999", L"220", false},
        {L"-1", L"-2", true},     {L"-2", L"-1", false},     {L"300", L"", false},
        {L"", L"-5", false},      {L"", L"", false},         {L"300", L"22o", false},
        {L"x", L"0", false},      {L"1e309", L"220", false}, {L" 300", L"220", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(wxString(c.minLoad)) + " .. " +
                     ::testing::PrintToString(wxString(c.maxLoad)));
        const std::optional<wxString> doubt = LoadLimitsDoubt(c.minLoad, c.maxLoad);
        EXPECT_EQ(doubt.has_value(), c.doubted);
        if (doubt)
        {
            EXPECT_EQ(*doubt, inverted);
        }
    }
}
