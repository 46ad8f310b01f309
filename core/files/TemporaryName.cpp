/*
 * Builds and recognises temporary names with one set of templates, for narrow and wide characters
 * alike. Made puts the parts together; Writer takes them off the front of a view in the same
 * order, and what it accepts must be used up to the last character. The two must change together,
 * or leftovers would no longer be recognised.
 */
#include "core/files/TemporaryName.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace
{

constexpr char kEnding[] = ".tmp";

template <class Char>
void AppendNumber(std::basic_string<Char>& to, unsigned long number)
{
    // digits10 counts only the digits that always fit, so the largest number needs one more: for
    // 32 bits it is 9, while 4294967295 has ten.
    Char digits[std::numeric_limits<unsigned long>::digits10 + 1];
    Char* first = std::end(digits);
    // Digits come out last first, so they fill the array from its end; the body runs once even for
    // 0, which gives "0".
    do
    {
        *--first = Char('0' + number % 10);
        number /= 10;
    } while (number > 0);
    to.append(first, std::end(digits));
}

template <class Char>
std::basic_string<Char> Made(std::basic_string_view<Char> name, unsigned long process,
                             unsigned long serial)
{
    std::basic_string<Char> made(1, Char('.'));
    made.append(name);
    made += Char('.');
    AppendNumber(made, process);
    made += Char('.');
    AppendNumber(made, serial);
    // The view leaves out the array's closing null, which a loop over the array itself would
    // append.
    for (const char c : std::string_view(kEnding))
        made += Char(c);
    return made;
}

// Whether `text` starts with `part`, which it then leaves past it.
template <class Char, class Part>
bool Skip(std::basic_string_view<Char>& text, const Part& part)
{
    if (text.size() < part.size() || !std::equal(part.begin(), part.end(), text.begin(),
                                                 [](auto a, Char b) { return Char(a) == b; }))
        return false;
    text.remove_prefix(part.size());
    return true;
}

// The number at the start of `text`, written as AppendNumber writes it, which `text` is then left
// past; nothing when there is none, it fits no unsigned long, or has a leading zero that
// AppendNumber never writes.
template <class Char>
std::optional<unsigned long> SkipNumber(std::basic_string_view<Char>& text)
{
    std::size_t length = 0;
    while (length < text.size() && text[length] >= Char('0') && text[length] <= Char('9'))
        ++length;
    if (length == 0 || (length > 1 && text[0] == Char('0')))
        return std::nullopt;
    unsigned long number = 0;
    for (std::size_t i = 0; i < length; ++i)
    {
        const auto digit = static_cast<unsigned long>(text[i] - Char('0'));
        // Tested before multiplying, as unsigned overflow wraps silently. With 32 bits, 429496729
        // may take a 5 but not a 6.
        if (number > (std::numeric_limits<unsigned long>::max() - digit) / 10)
            return std::nullopt;
        number = number * 10 + digit;
    }
    text.remove_prefix(length);
    return number;
}

// For the name "a.json", ".a.json.12.3.tmp" gives 12. The name is matched whole, so points in it
// do no harm: ".a.1.2.3.tmp" belongs to "a.1", not to "a", for which ".3" stands where the ending
// should.
template <class Char>
std::optional<unsigned long> Writer(std::basic_string_view<Char> candidate,
                                    std::basic_string_view<Char> name)
{
    const std::string_view point(".");
    if (name.empty() || !Skip(candidate, point) || !Skip(candidate, name) ||
        !Skip(candidate, point))
        return std::nullopt;
    const std::optional<unsigned long> process = SkipNumber(candidate);
    if (!process || !Skip(candidate, point) || !SkipNumber(candidate) ||
        !Skip(candidate, std::string_view(kEnding)) || !candidate.empty())
        return std::nullopt;
    return process;
}

} // namespace

std::string TemporaryName(std::string_view name, unsigned long process, unsigned long serial)
{
    return Made(name, process, serial);
}

std::wstring TemporaryName(std::wstring_view name, unsigned long process, unsigned long serial)
{
    return Made(name, process, serial);
}

std::optional<unsigned long> TemporaryWriter(std::string_view candidate, std::string_view name)
{
    return Writer(candidate, name);
}

std::optional<unsigned long> TemporaryWriter(std::wstring_view candidate, std::wstring_view name)
{
    return Writer(candidate, name);
}
