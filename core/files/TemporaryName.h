#ifndef GRAVIK_CORE_TEMPORARYNAME_H
#define GRAVIK_CORE_TEMPORARYNAME_H

// The names of the temporary files that ReplaceFileAtomically writes beside the file it replaces,
// in the platform's own characters (bytes on POSIX, wide on Windows): ".NAME.PROCESS.SERIAL.tmp".
// Hidden where a leading point hides, and of a shape nobody gives a file by hand, so that one a
// crash left behind is known for what it is, and no copy the user keeps is ever taken for one.

#include <optional>
#include <string>
#include <string_view>

// The `serial`th temporary name that the process `process` gives a write of the file `name`.
[[nodiscard]] std::string TemporaryName(std::string_view name, unsigned long process,
                                        unsigned long serial);
[[nodiscard]] std::wstring TemporaryName(std::wstring_view name, unsigned long process,
                                         unsigned long serial);

// The process whose write of the file `name` made the file `candidate`, or nothing when
// `candidate` is not such a temporary name.
[[nodiscard]] std::optional<unsigned long> TemporaryWriter(std::string_view candidate,
                                                           std::string_view name);
[[nodiscard]] std::optional<unsigned long> TemporaryWriter(std::wstring_view candidate,
                                                           std::wstring_view name);

// How long a temporary stays untouched before it counts as left by a crash: a write takes
// seconds at most, even to a slow shared folder, but the process may be another computer's, whose
// clock need not be this one's.
constexpr long kStaleTemporarySeconds = 60 * 60;

#endif // GRAVIK_CORE_TEMPORARYNAME_H
