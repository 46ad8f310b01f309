/*
 * Checks that ReadLiveField turns typed text into a number and an unreadable flag, with NaN as the
 * value whenever the flag is set.
 */
#include "core/calibration/LiveField.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LiveField, EmptyCountsAsZeroReadableAsItsNumberAnythingElseAsUnreadable)
{
    // Leading blanks pass but trailing ones do not; 1e309 is too large for a double.
    const struct
    {
        const wchar_t* text;
        double value; // NaN when unreadable
    } cases[] = {
        {L"", 0.0},     {L"0", 0.0},      {L"12", 12.0}, {L"0,5", 0.5}, {L"-0.25", -0.25},
        {L"  3", 3.0},  {L"1e3", 1000.0}, {L" ", NAN},   {L"abc", NAN}, {L"5 g", NAN},
        {L"3 ", NAN},   {L"1,2,3", NAN},  {L"nan", NAN}, {L"inf", NAN}, {L"1e309", NAN},
        {L"0x10", NAN}, {L"\u00bd", NAN},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(wxString(c.text)));
        const LiveValue live = ReadLiveField(c.text);
        EXPECT_EQ(live.unreadable, std::isnan(c.value));
        // NaN is unequal even to itself, so EXPECT_EQ could not confirm it.
        if (std::isnan(c.value))
        {
            EXPECT_TRUE(std::isnan(live.value));
        }
        else
        {
            EXPECT_EQ(live.value, c.value);
        }
    }
}
