#include "core/report/ProcedureSection.h"

#include "calc/Numbers.h"
#include "core/calibration/PointBudgets.h"
#include "core/procedure/BudgetTexts.h"
#include "core/report/HtmlText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace
{

const wxString kHeading = L"\n<h2>Wyniki według EURAMET cg-18</h2>\n";
const wxString kTableStart = L"<table border=1 cellpadding=3 cellspacing=0>\n";
const wxString kTableEnd = L"</table>\n";
const wxString kDash = L"–";
const wxString kEffectiveDegrees = L"ν<sub>eff</sub>";

constexpr int kSignificantDigits = 3;

// An uncertainty, a deviation or a coverage factor to three significant digits: enough to follow
// the budget's sums by hand, one more than a stated uncertainty keeps, so that the table's own
// rounding never shows in U(E). Trailing zeros stay, as digits carried. "–" for no number.
wxString Significant(double value)
{
    if (!std::isfinite(value))
        return kDash;
    // The exponent after rounding: 0.0099996 is 1.00e-02, and so written "0.0100".
    char buffer[400];
    const auto scientific = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::scientific, kSignificantDigits - 1);
    const char* exponentStart = std::find(buffer, scientific.ptr, 'e') + 1;
    if (*exponentStart == '+')
        ++exponentStart;
    int exponent = 0;
    std::from_chars(exponentStart, scientific.ptr, exponent);
    const int decimals = std::max(0, kSignificantDigits - 1 - exponent);
    const auto fixed =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return wxString::FromAscii(buffer, fixed.ptr - buffer);
}

wxString Significant(const std::optional<double>& value)
{
    return value ? Significant(*value) : kDash;
}

// A mass of the scale (a load, a mean, an error, a difference) as the points table and the
// test windows show one, so that the same figure reads the same everywhere.
wxString Mass(const std::optional<double>& value)
{
    return value && std::isfinite(*value) ? FormatFixed(*value) : kDash;
}

// Effective degrees of freedom to one decimal: the coverage factor goes by their whole part.
wxString Degrees(double degrees)
{
    if (std::isinf(degrees) && degrees > 0)
        return L"∞";
    if (!std::isfinite(degrees))
        return kDash;
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed, 1);
    return wxString::FromAscii(buffer, result.ptr - buffer);
}

// A text as typed, "–" when nothing was.
wxString Typed(const wxString& text)
{
    return text.empty() ? kDash : HtmlText(text);
}

wxString WithUnit(const wxString& label, const Calibration& calibration)
{
    return label + " [" + HtmlText(calibration.unit) + "]";
}

// A table row of cells that are already HTML.
wxString Row(const std::vector<wxString>& cells)
{
    wxString row = "<tr>";
    for (const wxString& cell : cells)
        row << "<td align=\"center\">" << cell << "</td>";
    return row + "</tr>\n";
}

wxString RepeatabilityHtml(const Calibration& calibration)
{
    const RepeatabilityResult result = RepeatabilityOf(calibration);
    return L"<h3>Badanie powtarzalności</h3>\n" + kTableStart +
           Row({WithUnit(L"Obciążenie", calibration), "n", WithUnit("s", calibration)}) +
           Row({Typed(calibration.repeatability.load), FormatInt(long(result.count)),
                result.deviation ? Significant(*result.deviation) : BudgetText::NoData()}) +
           kTableEnd;
}

wxString EccentricityHtml(const Calibration& calibration)
{
    const EccentricityResult result = EccentricityOf(calibration);
    std::vector<wxString> positions{L"Położenie"};
    std::vector<wxString> readings{WithUnit("I", calibration)};
    std::vector<wxString> differences{WithUnit(L"ΔI = I − I1", calibration)};
    for (std::size_t i = 0; i < kEccentricityPositions; ++i)
    {
        positions.push_back(FormatInt(long(i + 1)));
        // A reading typed with a comma is still written with a point, as every number here.
        const wxString& reading = calibration.eccentricity.readings[i];
        readings.push_back(reading.empty() ? kDash : Mass(ReadNumber(reading).value));
        differences.push_back(Mass(result.differences[i]));
    }
    const wxString largest =
        result.largest
            ? Mass(result.largest) + L", położenie " + FormatInt(result.largestPosition) + " (" +
                  BudgetText::EccentricityPosition(result.largestPosition) + ")"
            : BudgetText::NoData();
    const wxString wide = "<td align=\"center\" colspan=5>";
    return L"<h3>Badanie mimośrodowości</h3>\n" + kTableStart + "<tr><td align=\"center\">" +
           WithUnit(L"Obciążenie", calibration) + "</td>" + wide +
           Typed(calibration.eccentricity.load) + "</td></tr>\n" + Row(positions) + Row(readings) +
           Row(differences) + "<tr><td align=\"center\">" + WithUnit(L"|ΔI|max", calibration) +
           "</td>" + wide + largest + "</td></tr>\n" + kTableEnd;
}

std::optional<double> MeanIndication(const PointBasis& basis)
{
    std::vector<double> readings;
    for (const wxString& reading : basis.readings)
        readings.push_back(ReadNumber(reading).value);
    return SpreadOf(readings).mean;
}

wxString PointsHtml(const Calibration& calibration)
{
    wxString html =
        L"<h3>Wyniki w punktach</h3>\n" + kTableStart +
        Row({WithUnit(L"Obciążenie", calibration), WithUnit(L"Średnie wskazanie", calibration),
             WithUnit("E", calibration), WithUnit("u(E)", calibration), kEffectiveDegrees, "k",
             WithUnit("U(E)", calibration)});
    for (const StoredPoint& point : calibration.points)
    {
        const std::optional<PointBudget>& budget = point.budget;
        html += Row({Mass(point.results.load), Mass(MeanIndication(point.basis)),
                     Mass(point.results.error), budget ? Significant(budget->combined) : kDash,
                     budget ? Degrees(budget->effectiveDegrees) : kDash,
                     budget ? Significant(budget->coverage) : kDash,
                     budget ? Significant(budget->expanded) : kDash});
    }
    return html + kTableEnd;
}

// A component of the budgets: its name, and which of the rows of that name in a budget it is,
// so that two components the lab gave the same name stay two rows.
using ComponentKey = std::pair<wxString, int>;

// The keys of a budget's rows, in its order.
std::vector<ComponentKey> KeysOf(const PointBudget& budget)
{
    std::vector<ComponentKey> keys;
    for (const BudgetRow& row : budget.rows)
    {
        const int earlier =
            int(std::count_if(keys.begin(), keys.end(),
                              [&](const ComponentKey& key) { return key.first == row.name; }));
        keys.emplace_back(row.name, earlier);
    }
    return keys;
}

// The component's cell in a point's column: its u, what stands in for a gap, or "–" where the
// point's budget has no such component.
wxString ComponentCell(const std::optional<PointBudget>& budget, const ComponentKey& key)
{
    if (!budget)
        return kDash;
    const std::vector<ComponentKey> keys = KeysOf(*budget);
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end())
        return kDash;
    const BudgetRow& row = budget->rows[std::size_t(found - keys.begin())];
    switch (row.gap)
    {
    case BudgetGap::NotTested:
        return BudgetText::NotTested();
    case BudgetGap::NoData:
        return BudgetText::NoData();
    case BudgetGap::None:
        break;
    }
    return Significant(row.uncertainty);
}

wxString BudgetsHtml(const Calibration& calibration)
{
    std::vector<ComponentKey> components;
    std::vector<wxString> head{WithUnit(L"Składnik: u", calibration)};
    for (const StoredPoint& point : calibration.points)
    {
        head.push_back(Mass(point.results.load) + " " + HtmlText(calibration.unit));
        if (!point.budget)
            continue;
        for (const ComponentKey& key : KeysOf(*point.budget))
            if (std::find(components.begin(), components.end(), key) == components.end())
                components.push_back(key);
    }
    wxString html = L"<h3>Budżet niepewności</h3>\n" + kTableStart + Row(head);
    for (const ComponentKey& key : components)
    {
        std::vector<wxString> cells{HtmlText(key.first)};
        for (const StoredPoint& point : calibration.points)
            cells.push_back(ComponentCell(point.budget, key));
        html += Row(cells);
    }
    const struct
    {
        wxString label;
        wxString (*figure)(const PointBudget&);
    } totals[] = {
        {WithUnit("u(E)", calibration),
         [](const PointBudget& b) {
             return Significant(b.combined);
         }},
        {kEffectiveDegrees,
         [](const PointBudget& b) {
             return Degrees(b.effectiveDegrees);
         }},
        {"k",
         [](const PointBudget& b) {
             return Significant(b.coverage);
         }},
        {WithUnit("U(E)", calibration),
         [](const PointBudget& b) {
             return Significant(b.expanded);
         }},
    };
    for (const auto& total : totals)
    {
        std::vector<wxString> cells{total.label};
        for (const StoredPoint& point : calibration.points)
            cells.push_back(point.budget ? total.figure(*point.budget) : kDash);
        html += Row(cells);
    }
    return html + kTableEnd;
}

bool AnyBudget(const std::vector<StoredPoint>& points)
{
    return std::any_of(points.begin(), points.end(),
                       [](const StoredPoint& point) { return point.budget.has_value(); });
}

} // namespace

wxString ProcedureSectionHtml(const Calibration& calibration)
{
    wxString html = kHeading;
    if (!calibration.repeatability.readings.empty())
        html += RepeatabilityHtml(calibration);
    // Some place read: a load typed alone is no test made.
    if (EccentricityOf(calibration).missing.size() < kEccentricityPositions)
        html += EccentricityHtml(calibration);
    if (!calibration.points.empty())
        html += PointsHtml(calibration);
    if (AnyBudget(calibration.points))
        html += BudgetsHtml(calibration);
    return html;
}
