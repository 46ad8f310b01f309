/*
 * Checks that HtmlText escapes ampersands and angle brackets but leaves quotes, whitespace and
 * Polish letters alone.
 */
#include "core/report/HtmlText.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(HtmlText, MarkupCharactersBecomeEntitiesAndTheRestStays)
{
    // An ampersand already starting an entity is escaped again, so the text displays as typed.
    const struct
    {
        wxString text, html;
    } cases[] = {
        {"", ""},
        {"100.000000 g", "100.000000 g"},
        {"<b>1</b>", "&lt;b&gt;1&lt;/b&gt;"},
        {"a & b", "a &amp; b"},
        {"&amp;", "&amp;amp;"},
        {"\"quoted\" 'text'", "\"quoted\" 'text'"},
        {L"Obci\u0105\u017cenie\t\r\n", L"Obci\u0105\u017cenie\t\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlText(c.text), c.html) << c.text;
}
