#include "core/LoadLimits.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

#include <limits>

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
