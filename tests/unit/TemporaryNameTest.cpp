// The names of a durable write's temporaries, in both the bytes of POSIX and the wide characters
// of Windows: what is known for a leftover and what is never taken for one.

#include "core/files/TemporaryName.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace
{

// `ascii` in wide characters.
std::wstring Wide(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

} // namespace

TEST(TemporaryName, IsHiddenAndNamesTheFileTheProcessAndTheWrite)
{
    EXPECT_EQ(TemporaryName("pomiar.gravik", 4242, 7), ".pomiar.gravik.4242.7.tmp");
    EXPECT_EQ(TemporaryName(L"wzorcowanie łódź.gravik", 1, 0), L".wzorcowanie łódź.gravik.1.0.tmp");
    EXPECT_EQ(TemporaryName("raport.htm", ULONG_MAX, ULONG_MAX),
              ".raport.htm." + std::to_string(ULONG_MAX) + "." + std::to_string(ULONG_MAX) +
                  ".tmp");
}

TEST(TemporaryName, OnlyATemporaryOfTheSameFileNamesItsWriter)
{
    const std::string largest = std::to_string(ULONG_MAX);
    const struct
    {
        std::string candidate;
        std::optional<unsigned long> writer;
    } cases[] = {
        {".pomiar.gravik.4242.7.tmp", 4242},
        {".pomiar.gravik.1.0.tmp", 1},
        {".pomiar.gravik." + largest + "." + largest + ".tmp", ULONG_MAX},
        // Copies a user keeps: the bare file, dated ones, the shape of older temporaries.
        {"pomiar.gravik", std::nullopt},
        {"pomiar.gravik.2024.05", std::nullopt},
        {"pomiar.gravik.4242.7.tmp", std::nullopt},
        {".pomiar.gravik.2024.05", std::nullopt},
        {".pomiar.gravik.4242.7.tmp.bak", std::nullopt},
        {".pomiar.gravik.4242.7.TMP", std::nullopt},
        // Another file's temporaries, of a name that starts or ends alike.
        {".inny.gravik.4242.7.tmp", std::nullopt},
        {".pomiar.4242.7.tmp", std::nullopt},
        {".pomiar.gravik.kopia.4242.7.tmp", std::nullopt},
        {".stary-pomiar.gravik.4242.7.tmp", std::nullopt},
        // Numbers that no write ever puts in a name.
        {".pomiar.gravik.4242.tmp", std::nullopt},
        {".pomiar.gravik..7.tmp", std::nullopt},
        {".pomiar.gravik.4242..tmp", std::nullopt},
        {".pomiar.gravik.04242.7.tmp", std::nullopt},
        {".pomiar.gravik.4242.07.tmp", std::nullopt},
        {".pomiar.gravik.-1.7.tmp", std::nullopt},
        {".pomiar.gravik.+1.7.tmp", std::nullopt},
        {".pomiar.gravik.4242.7.1.tmp", std::nullopt},
        {".pomiar.gravik." + largest + "0.7.tmp", std::nullopt},
        {".pomiar.gravik.4242.7.tmp ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.candidate);
        EXPECT_EQ(TemporaryWriter(test.candidate, "pomiar.gravik"), test.writer);
        EXPECT_EQ(TemporaryWriter(Wide(test.candidate), L"pomiar.gravik"), test.writer);
    }
}

TEST(TemporaryName, AFileOfNoNameHasNoTemporaries)
{
    EXPECT_EQ(TemporaryWriter("..4242.7.tmp", ""), std::nullopt);
    EXPECT_EQ(TemporaryWriter(L"..4242.7.tmp", L""), std::nullopt);
}

TEST(TemporaryName, EveryNameMadeIsKnownForItsWriter)
{
    for (const char* name : {"pomiar.gravik", "raport.htm", ".ukryty", "a", "1.2"})
        for (const unsigned long process : {1ul, 4242ul, ULONG_MAX})
        {
            SCOPED_TRACE(name);
            EXPECT_EQ(TemporaryWriter(TemporaryName(name, process, 31), name), process);
            EXPECT_EQ(TemporaryWriter(TemporaryName(Wide(name), process, 0), Wide(name)), process);
        }
    EXPECT_EQ(TemporaryWriter(TemporaryName(L"łódź", 9, 9), L"łódź"), 9ul);
}
