#include "core/calibration/PointBudgets.h"
#include "core/report/ReportDocument.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <wx/strconv.h>

#include <functional>
#include <string>
#include <vector>

// The figures expected below were worked by hand, with d = 0.1 g throughout: each rounding
// component d/(2√3) = 0.028867513 g, so that 2·(d²/12) = 1/600 g²; the standard's certificate
// U = 0.06 g at k = 2 gives 0.03 g. The one coverage factor for finite degrees, k = 2.87 for
// ν = 4, is Student's t at 95.45 %, as tests/tools/budget_expected.py works it out.

namespace
{

const wxString kHeading = L"\n<h2>Wyniki według EURAMET cg-18</h2>\n";

// A point of 100 g put on the pan as one 100 g standard and read as `readings`, its error
// 0.05 g, on a scale read to 0.1 g.
Calibration OnePoint(const std::vector<wxString>& readings = {"100.0", "100.0", "100.0"})
{
    Calibration calibration;
    calibration.unit = "g";
    calibration.fields = {"0", "200", "0,1", "100", "2"};
    calibration.points.push_back(
        {{100, 0.05, 0.2, "g"}, {{{"100", "0", "0,06", "2"}}, readings, "2", "0,1"}});
    return calibration;
}

UncertaintyComponent Absolute(const wxString& name, const wxString& value,
                              const wxString& degrees = "")
{
    return {name, ComponentKind::Absolute, value, degrees};
}

wxString Page(const Calibration& calibration)
{
    const std::string bytes = BuildReportDocument(calibration);
    return wxString(bytes.data(), wxCSConv("windows-1250"), bytes.size());
}

// The section, from its heading up to the page's end; empty without it.
wxString Section(const Calibration& calibration)
{
    const wxString page = Page(calibration);
    const std::size_t start = page.find(kHeading);
    if (start == wxString::npos)
        return {};
    return page.substr(start, page.rfind("</BODY></HTML>") - start);
}

// The headings of the section's parts, in order.
std::vector<wxString> Parts(const wxString& section)
{
    std::vector<wxString> parts;
    for (std::size_t at = section.find("<h3>"); at != wxString::npos;
         at = section.find("<h3>", at + 1))
        parts.push_back(section.substr(at + 4, section.find("</h3>", at) - at - 4));
    return parts;
}

// The cells of the row whose first cell is `first`, in the part headed `part`; none when the
// part or the row is missing.
std::vector<wxString> Cells(const wxString& section, const wxString& part, const wxString& first)
{
    const wxString cellStart = "<td align=\"center\">";
    const std::size_t table = section.find("<h3>" + part + "</h3>");
    if (table == wxString::npos)
        return {};
    const std::size_t row = section.find("<tr>" + cellStart + first + "</td>", table);
    if (row == wxString::npos || row > section.find("</table>", table))
        return {};
    std::vector<wxString> cells;
    const std::size_t end = section.find("</tr>", row);
    for (std::size_t at = section.find(cellStart, row); at < end;
         at = section.find(cellStart, at + 1))
    {
        const std::size_t from = at + cellStart.length();
        cells.push_back(section.substr(from, section.find("</td>", from) - from));
    }
    return cells;
}

const wxString kRepeatabilityPart = L"Badanie powtarzalności";
const wxString kEccentricityPart = L"Badanie mimośrodowości";
const wxString kPointsPart = L"Wyniki w punktach";
const wxString kBudgetPart = L"Budżet niepewności";

} // namespace

// A calibration that makes neither test and adds no component keeps the page it always had,
// whatever budgets its points carry; a load typed into a test window is no test made.
TEST(ProcedureSection, NoTestAndNoComponentLeavesThePageAsItWas)
{
    Calibration calibration = OnePoint();
    BudgetStoredPoints(calibration);
    ASSERT_TRUE(calibration.points[0].budget);
    const std::string before = BuildReportDocument(calibration);

    calibration.repeatability.load = "100";
    calibration.eccentricity.load = "100";
    BudgetStoredPoints(calibration);

    EXPECT_EQ(BuildReportDocument(calibration), before);
    EXPECT_EQ(Section(calibration), "");
}

TEST(ProcedureSection, PartsShowForWhatWasMade)
{
    const auto repeatability = [](Calibration& c) {
        c.repeatability.readings = {"100.0"};
    };
    const auto eccentricity = [](Calibration& c) {
        c.eccentricity.readings[3] = "100.0";
    };
    const auto component = [](Calibration& c) {
        c.components = {Absolute("Konwekcja", "0.01")};
    };
    // The one point of the calibration: with what it was computed from, kept without it, or
    // none at all.
    enum class Point
    {
        Budgeted,
        WithoutBasis,
        None
    };
    struct Case
    {
        const char* name;
        std::vector<std::function<void(Calibration&)>> made;
        Point point;
        std::vector<wxString> parts;
    };
    const Case cases[] = {
        {"a repeatability test",
         {repeatability},
         Point::Budgeted,
         {kRepeatabilityPart, kPointsPart, kBudgetPart}},
        {"an eccentricity test",
         {eccentricity},
         Point::Budgeted,
         {kEccentricityPart, kPointsPart, kBudgetPart}},
        {"a component", {component}, Point::Budgeted, {kPointsPart, kBudgetPart}},
        {"everything",
         {component, eccentricity, repeatability},
         Point::Budgeted,
         {kRepeatabilityPart, kEccentricityPart, kPointsPart, kBudgetPart}},
        {"no point yet",
         {repeatability, eccentricity},
         Point::None,
         {kRepeatabilityPart, kEccentricityPart}},
        {"a point kept without its basis", {component}, Point::WithoutBasis, {kPointsPart}},
    };
    for (const Case& c : cases)
    {
        Calibration calibration = OnePoint();
        if (c.point == Point::None)
            calibration.points.clear();
        if (c.point == Point::WithoutBasis)
            calibration.points[0].basis = {};
        for (const auto& make : c.made)
            make(calibration);
        BudgetStoredPoints(calibration);

        EXPECT_EQ(Parts(Section(calibration)), c.parts) << c.name;
    }
}

// The page as it was comes first, whole; the section ends the page.
TEST(ProcedureSection, FollowsThePageAsItWas)
{
    for (const bool identified : {false, true})
    {
        Calibration calibration = OnePoint();
        if (identified)
            calibration.identification[kTechnician] = L"Jan Świątek";
        BudgetStoredPoints(calibration);
        std::string before = BuildReportDocument(calibration);
        const std::string end = "</BODY></HTML>";
        before.erase(before.size() - end.size());

        calibration.components = {Absolute("Konwekcja", "0.01")};
        BudgetStoredPoints(calibration);
        const std::string after = BuildReportDocument(calibration);

        EXPECT_EQ(after.substr(0, before.size()), before) << identified;
        EXPECT_EQ(after.substr(after.size() - end.size() - 9), "</table>\n" + end) << identified;
    }
}

// The whole section for a lab's component alone: u(E) = √(1/600 + 0.03² + 0.04²) = √(1/240) =
// 0.0645 g with infinitely many degrees of freedom, hence k = 2 and U(E) = 0.129 g. The point's
// readings agree, so its repeatability is 0; no eccentricity test was made.
TEST(ProcedureSection, ComponentAloneReadsAsWorkedByHand)
{
    Calibration calibration = OnePoint();
    calibration.components = {Absolute(L"Wyporność powietrza", "0,04")};
    BudgetStoredPoints(calibration);

    const wxString row = "<tr><td align=\"center\">";
    const wxString cell = "</td><td align=\"center\">";
    const wxString end = "</td></tr>\n";
    EXPECT_EQ(
        Section(calibration),
        kHeading + L"<h3>Wyniki w punktach</h3>\n" +
            "<table border=1 cellpadding=3 cellspacing=0>\n" + row + L"Obciążenie [g]" + cell +
            L"Średnie wskazanie [g]" + cell + "E [g]" + cell + "u(E) [g]" + cell +
            "&#957;<sub>eff</sub>" + cell + "k" + cell + "U(E) [g]" + end + row + "100.000000" +
            cell + "100.000000" + cell + "0.050000" + cell + "0.0645" + cell + "&#8734;" + cell +
            "2.00" + cell + "0.129" + end + "</table>\n" + L"<h3>Budżet niepewności</h3>\n" +
            "<table border=1 cellpadding=3 cellspacing=0>\n" + row + L"Składnik: u [g]" + cell +
            "100.000000 g" + end + row + L"Rozdzielczość przy zerze" + cell + "0.0289" + end + row +
            L"Rozdzielczość przy obciążeniu" + cell + "0.0289" + end + row + L"Powtarzalność" +
            cell + "0.00" + end + row + L"Mimośrodowość" + cell + "nie badano" + end + row +
            "Wzorce masy" + cell + "0.0300" + end + row + L"Wyporność powietrza" + cell + "0.0400" +
            end + row + "u(E) [g]" + cell + "0.0645" + end + row + "&#957;<sub>eff</sub>" + cell +
            "&#8734;" + end + row + "k" + cell + "2.00" + end + row + "U(E) [g]" + cell + "0.129" +
            end + "</table>\n");
}

// Three readings of 100.0, 100.2 and 100.1 g: s = √((0.1² + 0.1² + 0)/2) = 0.1 g. The point's
// two readings average 100.05 g and their repeatability is s/√2 = 0.0707 g with ν = 2:
// u(E)² = 1/600 + 0.005 + 0.0009 = 0.0075667 g², u(E) = 0.0870 g,
// ν_eff = u(E)⁴ / (0.0707⁴/2) = 4.58, k = 2.87, U(E) = 0.250 g.
TEST(ProcedureSection, RepeatabilityTestReadsAsWorkedByHand)
{
    Calibration calibration = OnePoint({"100.0", "100.1"});
    calibration.repeatability = {"100", {"100.0", "100.2", "100.1"}};
    BudgetStoredPoints(calibration);
    const wxString section = Section(calibration);

    EXPECT_EQ(Cells(section, kRepeatabilityPart, L"Obciążenie [g]"),
              (std::vector<wxString>{L"Obciążenie [g]", "n", "s [g]"}));
    EXPECT_EQ(Cells(section, kRepeatabilityPart, "100"),
              (std::vector<wxString>{"100", "3", "0.100"}));
    EXPECT_EQ(Cells(section, kPointsPart, "100.000000"),
              (std::vector<wxString>{"100.000000", "100.050000", "0.050000", "0.0870", "4.6",
                                     "2.87", "0.250"}));
    EXPECT_EQ(Cells(section, kBudgetPart, L"Powtarzalność"),
              (std::vector<wxString>{L"Powtarzalność", "0.0707"}));
}

// Below two readings there is no s; a load not typed shows as a dash.
TEST(ProcedureSection, RepeatabilityWithoutDeviationSaysSo)
{
    Calibration calibration = OnePoint();
    calibration.repeatability = {"", {"100.0"}};
    BudgetStoredPoints(calibration);

    EXPECT_EQ(Cells(Section(calibration), kRepeatabilityPart, L"–"),
              (std::vector<wxString>{L"–", "1", "brak danych"}));
}

// Position 3 not read: ΔI2 = 0.1 g, ΔI4 = −0.2 g, ΔI5 = 0; the largest, 0.2 g at the back right,
// gives 0.2/(2·100·√3)·100 = 0.0577 g for the point's single reading of 100.0 g, which alone
// tells no repeatability.
TEST(ProcedureSection, EccentricityTestReadsAsWorkedByHand)
{
    Calibration calibration = OnePoint({"100.0"});
    calibration.eccentricity = {"100", {"100.0", "100,1", "", "99.8", "100.0"}};
    BudgetStoredPoints(calibration);
    const wxString section = Section(calibration);

    const std::size_t part = section.find(L"<h3>Badanie mimośrodowości</h3>\n");
    ASSERT_NE(part, wxString::npos);
    const wxString row = "<tr><td align=\"center\">";
    const wxString cell = "</td><td align=\"center\">";
    const wxString end = "</td></tr>\n";
    EXPECT_EQ(section.substr(part, section.find("</table>\n", part) + 9 - part),
              L"<h3>Badanie mimośrodowości</h3>\n"
              "<table border=1 cellpadding=3 cellspacing=0>\n" +
                  row + L"Obciążenie [g]</td><td align=\"center\" colspan=5>100" + end + row +
                  L"Położenie" + cell + "1" + cell + "2" + cell + "3" + cell + "4" + cell + "5" +
                  end + row + "I [g]" + cell + "100.000000" + cell + "100.100000" + cell + L"–" +
                  cell + "99.800000" + cell + "100.000000" + end + row +
                  L"&#916;I = I &#8722; I1 [g]" + cell + L"–" + cell + "0.100000" + cell + L"–" +
                  cell + "-0.200000" + cell + "0.000000" + end + row +
                  L"|&#916;I|max [g]</td><td align=\"center\" colspan=5>0.200000, położenie 4 "
                  L"(tył, prawa strona)" +
                  end + "</table>\n");
    EXPECT_EQ(Cells(section, kBudgetPart, L"Mimośrodowość"),
              (std::vector<wxString>{L"Mimośrodowość", "0.0577"}));
    EXPECT_EQ(Cells(section, kBudgetPart, L"Powtarzalność"),
              (std::vector<wxString>{L"Powtarzalność", "brak danych"}));
}

TEST(ProcedureSection, EccentricityWithoutCentreHasNoLargestDifference)
{
    Calibration calibration = OnePoint();
    calibration.eccentricity.readings[1] = "100.1";
    BudgetStoredPoints(calibration);
    const wxString section = Section(calibration);

    EXPECT_NE(section.find(L"<tr><td align=\"center\">|&#916;I|max [g]</td>"
                           L"<td align=\"center\" colspan=5>brak danych</td></tr>\n"),
              wxString::npos);
    EXPECT_EQ(Cells(section, kBudgetPart, L"Mimośrodowość"),
              (std::vector<wxString>{L"Mimośrodowość", "brak danych"}));
}

// A component of u = 1 g with ν = 0.5 outweighs everything: ν_eff = (1 + 1/600)² / (1/0.5) =
// 0.50, below one degree, so there is neither k nor U(E).
TEST(ProcedureSection, TooFewDegreesLeaveNoCoverage)
{
    Calibration calibration = OnePoint();
    calibration.components = {Absolute(L"Wpływ dominujący", "1", "0,5")};
    BudgetStoredPoints(calibration);
    const wxString section = Section(calibration);

    EXPECT_EQ(
        Cells(section, kPointsPart, "100.000000"),
        (std::vector<wxString>{"100.000000", "100.000000", "0.050000", "1.00", "0.5", L"–", L"–"}));
    EXPECT_EQ(Cells(section, kBudgetPart, "k"), (std::vector<wxString>{"k", L"–"}));
    EXPECT_EQ(Cells(section, kBudgetPart, "U(E) [g]"), (std::vector<wxString>{"U(E) [g]", L"–"}));
}

// Points side by side: one with a standard that drifted (D = 0.03 g, D/√3 = 0.0173 g), one
// kept without its basis and so without a budget, one without readings or standards, which
// keeps only its rounding: u(E) = √(1/600) = 0.0408 g, U(E) = 0.0816 g.
TEST(ProcedureSection, PointsLackingAComponentOrABudgetShowDashes)
{
    Calibration calibration = OnePoint();
    calibration.points[0].basis.standards[0].drift = "0,03";
    calibration.points.push_back({{200, -0.1, 0.3, "g"}, {}});
    calibration.points.push_back({{50, 0, 0.1, "g"}, {{}, {}, "2", "0,1"}});
    calibration.components = {{"Konwekcja", ComponentKind::Relative, "100", ""}};
    BudgetStoredPoints(calibration);
    const wxString section = Section(calibration);

    EXPECT_EQ(
        Cells(section, kBudgetPart, L"Składnik: u [g]"),
        (std::vector<wxString>{L"Składnik: u [g]", "100.000000 g", "200.000000 g", "50.000000 g"}));
    EXPECT_EQ(Cells(section, kBudgetPart, L"Dryft wzorców"),
              (std::vector<wxString>{L"Dryft wzorców", "0.0173", L"–", L"–"}));
    EXPECT_EQ(Cells(section, kBudgetPart, "Wzorce masy"),
              (std::vector<wxString>{"Wzorce masy", "0.0300", L"–", "brak danych"}));
    // 100 mg/kg of a mean of 100 g is 0.01 g; without readings there is no mean.
    EXPECT_EQ(Cells(section, kBudgetPart, "Konwekcja"),
              (std::vector<wxString>{"Konwekcja", "0.0100", L"–", "brak danych"}));
    EXPECT_EQ(Cells(section, kPointsPart, "200.000000"),
              (std::vector<wxString>{"200.000000", L"–", "-0.100000", L"–", L"–", L"–", L"–"}));
    EXPECT_EQ(Cells(section, kPointsPart, "50.000000"),
              (std::vector<wxString>{"50.000000", L"–", "0.000000", "0.0408", "&#8734;", "2.00",
                                     "0.0816"}));
}

// Names the lab typed are text, never markup, in the code page where it can hold them; two
// components of one name stay two rows.
TEST(ProcedureSection, ComponentNamesShowAsTyped)
{
    Calibration calibration = OnePoint();
    calibration.components = {Absolute("<b>&", "0.01"), Absolute(L"√ν Łódź", "0.02"),
                              Absolute("<b>&", "0.03")};
    BudgetStoredPoints(calibration);
    const std::string bytes = BuildReportDocument(calibration);

    const std::string row = "<tr><td align=\"center\">";
    const std::string cell = "</td><td align=\"center\">";
    EXPECT_NE(bytes.find(row + "&lt;b&gt;&amp;" + cell + "0.0100</td></tr>\n" + row +
                         "&#8730;&#957; \xa3\xf3" + "d\x9f" + cell + "0.0200</td></tr>\n" + row +
                         "&lt;b&gt;&amp;" + cell + "0.0300</td></tr>\n"),
              std::string::npos);
    EXPECT_EQ(bytes.find("<b>&"), std::string::npos);
}

// Three significant digits, rounding carried into the next digit, and never an exponent.
TEST(ProcedureSection, FiguresKeepThreeSignificantDigits)
{
    struct Case
    {
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"0.028867513", "0.0289"},      {"0.0099996", "0.0100"}, {"0.00012345", "0.000123"},
        {"0.000000155", "0.000000155"}, {"2.5", "2.50"},         {"999.6", "1000"},
        {"123456", "123456"},           {"0", "0.00"},
    };
    for (const Case& c : cases)
    {
        Calibration calibration = OnePoint();
        calibration.components = {Absolute("C", c.value)};
        BudgetStoredPoints(calibration);
        EXPECT_EQ(Cells(Section(calibration), kBudgetPart, "C"),
                  (std::vector<wxString>{"C", c.shown}))
            << c.value;
    }
}
