#include "core/library/LoadMakeUp.h"

#include "core/text/DecimalMass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>

namespace
{

// Whole numbers of the finest decimal place stay below this, so that a sum of two never
// overflows.
constexpr std::size_t kMostDigits = 18;

// The most sums one half of a set may reach, and the most counts of weights kept for them: far
// beyond a real set's, and a bound on the time and memory a made-up one can take.
constexpr std::size_t kMostSums = std::size_t(1) << 20;
constexpr std::size_t kMostCounts = std::size_t(1) << 23;

// Weights of one nominal mass in a set, in the library's order.
struct Group
{
    std::uint64_t value;
    std::vector<std::size_t> indices;
};

// `mass` as a whole number of 10^`exponent`, which is at most its own exponent, or nothing when
// it is too large.
std::optional<std::uint64_t> Scaled(const Decimal& mass, long exponent)
{
    const std::size_t zeros = std::size_t(mass.exponent - exponent);
    if (mass.digits.size() + zeros > kMostDigits)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char digit : mass.digits)
        value = value * 10 + std::uint64_t(digit - '0');
    for (std::size_t i = 0; i < zeros; ++i)
        value *= 10;
    return value;
}

// Every sum up to the load that the groups [from, to) make, with how many weights of each group
// made it (the first ones of the group).
class Sums
{
public:
    Sums(const std::vector<Group>& groups, std::size_t from, std::size_t to, std::uint64_t load)
        : m_groups(groups),
          m_from(from),
          m_width(to - from),
          m_load(load),
          m_taken(m_width)
    {
        // Room for every sum the groups could make, the load aside, as far as the bounds go.
        std::size_t most = 1;
        for (std::size_t g = from; g < to && most < kMostSums; ++g)
            most *= groups[g].indices.size() + 1;
        most = std::min(most, kMostSums);
        sums.reserve(most);
        counts.reserve(most);
        m_allTaken.reserve(std::min(most * m_width, kMostCounts));
        Walk(0, 0, 0);
    }

    bool tooMany = false;
    std::vector<std::uint64_t> sums;
    std::vector<unsigned> counts;

    // The positions in the library of the weights of sum `state`, appended to `indices`.
    void Indices(std::size_t state, std::vector<std::size_t>& indices) const
    {
        for (std::size_t g = 0; g < m_width; ++g)
        {
            const std::vector<std::size_t>& group = m_groups[m_from + g].indices;
            indices.insert(indices.end(), group.begin(),
                           group.begin() + std::ptrdiff_t(m_allTaken[state * m_width + g]));
        }
    }

private:
    void Walk(std::size_t g, std::uint64_t sum, unsigned count)
    {
        if (tooMany)
            return;
        if (g == m_width)
        {
            if (sums.size() == kMostSums || m_allTaken.size() + m_width > kMostCounts)
            {
                tooMany = true;
                return;
            }
            sums.push_back(sum);
            counts.push_back(count);
            m_allTaken.insert(m_allTaken.end(), m_taken.begin(), m_taken.end());
            return;
        }
        const Group& group = m_groups[m_from + g];
        for (std::size_t taken = 0;; ++taken)
        {
            m_taken[g] = std::uint32_t(taken);
            Walk(g + 1, sum, count + unsigned(taken));
            if (taken == group.indices.size() || group.value > m_load - sum)
                break;
            sum += group.value;
        }
        m_taken[g] = 0;
    }

    const std::vector<Group>& m_groups;
    std::size_t m_from;
    std::size_t m_width;
    std::uint64_t m_load;
    std::vector<std::uint32_t> m_taken;
    std::vector<std::uint32_t> m_allTaken;
};

// The fewest weights of `groups` that make up `load` exactly, the earliest positions among as
// few; empty when none do. Met in the middle: every sum of each half of the groups, and for each
// sum of the first half the rest looked up among the second's. Its time and memory grow with the
// sums, however the masses go: it is for the sets the search by sizes gives up on.
std::vector<std::size_t> MetInTheMiddle(const std::vector<Group>& groups, std::uint64_t load)
{
    // The halves are cut where the sums each can reach (the product of the groups' sizes, each
    // plus one) are about even.
    double all = 0;
    for (const Group& group : groups)
        all += std::log2(double(group.indices.size() + 1));
    std::size_t cut = 0;
    for (double first = 0; cut < groups.size() && first < all / 2; ++cut)
        first += std::log2(double(groups[cut].indices.size() + 1));

    const Sums left(groups, 0, cut, load);
    const Sums right(groups, cut, groups.size(), load);
    if (left.tooMany || right.tooMany)
        return {};

    // The right half's sums in order, each once: by the fewest weights that make it and, among
    // as few, the earliest positions.
    std::vector<std::size_t> order(right.sums.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return right.sums[a] != right.sums[b] ? right.sums[a] < right.sums[b]
                                              : right.counts[a] < right.counts[b];
    });
    std::vector<std::size_t> bySum;
    for (std::size_t run = 0; run < order.size();)
    {
        std::size_t chosen = order[run];
        std::size_t next = run + 1;
        // The weights are listed only when another makes the same sum of as few.
        std::vector<std::size_t> earliest;
        for (; next < order.size() && right.sums[order[next]] == right.sums[chosen]; ++next)
        {
            if (right.counts[order[next]] != right.counts[chosen])
                continue;
            if (earliest.empty())
                right.Indices(chosen, earliest);
            std::vector<std::size_t> other;
            right.Indices(order[next], other);
            if (other < earliest)
            {
                chosen = order[next];
                earliest = std::move(other);
            }
        }
        bySum.push_back(chosen);
        run = next;
    }
    // The right half's sum that completes the left half's `l`, if there is one.
    const auto complement = [&](std::size_t l) -> std::optional<std::size_t> {
        const std::uint64_t rest = load - left.sums[l];
        const auto found =
            std::lower_bound(bySum.begin(), bySum.end(), rest,
                             [&](std::size_t r, std::uint64_t sum) { return right.sums[r] < sum; });
        if (found == bySum.end() || right.sums[*found] != rest)
            return std::nullopt;
        return *found;
    };

    unsigned fewest = ~0u;
    for (std::size_t l = 0; l < left.sums.size(); ++l)
        if (const std::optional<std::size_t> r = complement(l))
            fewest = std::min(fewest, left.counts[l] + right.counts[*r]);
    std::vector<std::size_t> best;
    for (std::size_t l = 0; l < left.sums.size(); ++l)
    {
        const std::optional<std::size_t> r = complement(l);
        if (!r || left.counts[l] + right.counts[*r] != fewest)
            continue;
        std::vector<std::size_t> chosen;
        left.Indices(l, chosen);
        right.Indices(*r, chosen);
        std::sort(chosen.begin(), chosen.end());
        if (best.empty() || chosen < best)
            best = std::move(chosen);
    }
    return best;
}

// The fewest weights by a search of one count of weights after another, heavier weights first,
// cut short where the weights left cannot make up the rest: what a technician does in the head,
// and quick for sets whose masses go up by steps as weights do, however many. Nothing when it
// took longer than a set of weights needs.
class Search
{
public:
    Search(std::vector<Group> groups, std::uint64_t load)
        : m_groups(std::move(groups)),
          m_load(load),
          m_taken(m_groups.size()),
          m_left(m_groups.size() + 1)
    {
        std::sort(m_groups.begin(), m_groups.end(),
                  [](const Group& a, const Group& b) { return a.value > b.value; });
        // What the groups from each on weigh together, held at the load: more cannot matter.
        for (std::size_t g = m_groups.size(); g-- > 0;)
        {
            const std::uint64_t group = m_groups[g].value > m_load / m_groups[g].indices.size()
                                            ? m_load + 1
                                            : m_groups[g].value * m_groups[g].indices.size();
            m_left[g] = std::min<std::uint64_t>(m_load + 1, m_left[g + 1] + group);
        }
    }

    std::optional<std::vector<std::size_t>> Run()
    {
        std::size_t pieces = 0;
        for (const Group& group : m_groups)
            pieces += group.indices.size();
        for (std::size_t count = 1; count <= pieces && m_best.empty(); ++count)
        {
            Walk(0, m_load, count);
            if (m_nodes > kMostNodes)
                return std::nullopt;
        }
        return m_best;
    }

private:
    // Far beyond what a set of real weights takes, and a bound on a made-up one.
    static constexpr std::size_t kMostNodes = 200000;

    void Walk(std::size_t g, std::uint64_t rest, std::size_t slots)
    {
        if (++m_nodes > kMostNodes)
            return;
        if (rest == 0)
        {
            Found();
            return;
        }
        if (g == m_groups.size() || slots == 0 || rest > m_left[g])
            return;
        // No weight left is heavier than this group's: too few slots cannot reach the rest.
        const std::uint64_t value = m_groups[g].value;
        if ((rest - 1) / value + 1 > slots)
            return;
        const std::size_t most =
            std::min<std::uint64_t>({m_groups[g].indices.size(), slots, rest / value});
        for (std::size_t taken = most + 1; taken-- > 0;)
        {
            m_taken[g] = taken;
            Walk(g + 1, rest - taken * value, slots - taken);
        }
        m_taken[g] = 0;
    }

    // Keeps the weights taken, when they are the earliest positions found so far.
    void Found()
    {
        std::vector<std::size_t> chosen;
        for (std::size_t g = 0; g < m_groups.size(); ++g)
            chosen.insert(chosen.end(), m_groups[g].indices.begin(),
                          m_groups[g].indices.begin() + std::ptrdiff_t(m_taken[g]));
        std::sort(chosen.begin(), chosen.end());
        if (m_best.empty() || chosen < m_best)
            m_best = std::move(chosen);
    }

    std::vector<Group> m_groups;
    std::uint64_t m_load;
    std::vector<std::size_t> m_taken;
    std::vector<std::uint64_t> m_left;
    std::vector<std::size_t> m_best;
    std::size_t m_nodes = 0;
};

std::uint64_t CommonDivisor(std::uint64_t a, std::uint64_t b)
{
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

// The fewest weights of `groups` that make up `load` exactly, the earliest positions among as
// few; empty when none do.
std::vector<std::size_t> Fewest(std::vector<Group> groups, std::uint64_t load)
{
    // A load that no whole number of the weights' common divisor makes needs no search: 0.5 mg
    // from a set whose least weight is 1 mg.
    std::uint64_t divisor = 0;
    for (const Group& group : groups)
        divisor = CommonDivisor(divisor, group.value);
    if (divisor == 0 || load % divisor != 0)
        return {};
    if (std::optional<std::vector<std::size_t>> found = Search(groups, load).Run())
        return std::move(*found);
    return MetInTheMiddle(groups, load);
}

} // namespace

std::vector<std::size_t> MakeUpLoad(const std::vector<LibraryStandard>& library,
                                    const wxString& load, const wxString& unit)
{
    const std::optional<Decimal> target = MassIn(load, unit, unit);
    if (!target || target->negative || target->digits.empty())
        return {};

    // The sets in the order the library first names them.
    std::vector<wxString> sets;
    for (const LibraryStandard& standard : library)
        if (std::find(sets.begin(), sets.end(), standard.set) == sets.end())
            sets.push_back(standard.set);

    std::vector<std::size_t> best;
    for (const wxString& set : sets)
    {
        // The set's weights no heavier than the load, in their masses moved into `unit`.
        std::vector<std::pair<std::size_t, Decimal>> masses;
        long finest = target->exponent;
        for (std::size_t i = 0; i < library.size(); ++i)
        {
            if (library[i].set != set)
                continue;
            const std::optional<Decimal> mass =
                MassIn(library[i].nominalMass, library[i].unit, unit);
            if (!mass || mass->negative || mass->digits.empty() ||
                CompareDecimal(*mass, *target) > 0)
                continue;
            finest = std::min(finest, mass->exponent);
            masses.emplace_back(i, *mass);
        }

        const std::optional<std::uint64_t> scaledLoad = Scaled(*target, finest);
        if (!scaledLoad)
            continue;
        std::vector<Group> groups;
        for (const auto& [index, mass] : masses)
        {
            // No weight is heavier than the load, so none is too large where the load is not.
            const std::uint64_t value = *Scaled(mass, finest);
            const auto same = std::find_if(groups.begin(), groups.end(), [&](const Group& group) {
                return group.value == value;
            });
            if (same != groups.end())
                same->indices.push_back(index);
            else
                groups.push_back({value, {index}});
        }

        std::vector<std::size_t> chosen = Fewest(std::move(groups), *scaledLoad);
        if (!chosen.empty() && (best.empty() || chosen.size() < best.size()))
            best = std::move(chosen);
    }
    return best;
}
