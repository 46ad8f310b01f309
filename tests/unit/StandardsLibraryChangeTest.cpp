// Two windows, each a process with the library it read at start, changing one library file: each
// change is made to the file as it is, so neither loses the other's.

#include "core/library/StandardsLibraryChange.h"
#include "LibrarySamples.h"
#include "core/files/DurableFile.h"
#include "support/FileBytes.h"
#include "unit/UserFileFolder.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

const wxDateTime kNow(18, wxDateTime::Dec, 2026, 7, 30, 0);

class StandardsLibraryChangeTest : public UserFileFolder
{
protected:
    StandardsLibraryChangeTest()
        : UserFileFolder("gravik-standards-change-", "share", "standards.json")
    {
    }

    StandardsLibraryChange Change(const LibraryChange& change)
    {
        return ChangeStandardsLibrary(path, kNow, change);
    }

    static LibraryChange Adding(const LibraryStandard& standard)
    {
        return [standard](StandardsLibrary& library) {
            return library.Add(standard);
        };
    }

    // The library the file holds, read as a window starting now would.
    StandardsLibrary InTheFile() const { return LoadStandardsLibrary(path, kNow).library; }
};

StandardsLibrary Library(const std::vector<LibraryStandard>& standards)
{
    StandardsLibrary library;
    for (const LibraryStandard& standard : standards)
        EXPECT_EQ(library.Add(standard), std::nullopt);
    return library;
}

TEST_F(StandardsLibraryChangeTest, TwoWindowsEachAddAWeightAndTheFileKeepsBoth)
{
    const LibraryStandard first = Weight("1", "A", "1");
    const LibraryStandard second = Weight("2", "A", "2");
    // Each window read the empty library at start and holds it still.
    StandardsLibrary window1 = LoadStandardsLibrary(path, kNow).library;
    StandardsLibrary window2 = LoadStandardsLibrary(path, kNow).library;

    StandardsLibraryChange done = Change(Adding(first));
    EXPECT_EQ(done.refusal, std::nullopt);
    EXPECT_EQ(done.fault, "");
    window1 = *done.library;
    done = Change(Adding(second));
    EXPECT_EQ(done.refusal, std::nullopt);
    EXPECT_EQ(done.fault, "");
    window2 = *done.library;

    const StandardsLibrary both = Library({first, second});
    EXPECT_EQ(InTheFile(), both);
    EXPECT_EQ(window2, both);
    EXPECT_EQ(window1, Library({first}));
    EXPECT_EQ(Names(), (std::vector<wxString>{"standards.json", "standards.json.lock"}));
}

TEST_F(StandardsLibraryChangeTest, AnEditFindsItsWeightWhereverTheOtherWindowMovedIt)
{
    const LibraryStandard heavy = Weight("5", "A", "5");
    ASSERT_EQ(Change(Adding(heavy)).refusal, std::nullopt);
    // The other window puts a lighter weight before it: the editing window's row is now stale.
    ASSERT_EQ(Change(Adding(Weight("1", "A", "1"))).refusal, std::nullopt);

    LibraryStandard renewed = heavy;
    renewed.certificate = "PL-0099/26";
    const StandardsLibraryChange done =
        Change([&](StandardsLibrary& library) { return EditStandard(library, heavy, renewed); });
    EXPECT_EQ(done.refusal, std::nullopt);
    EXPECT_EQ(InTheFile(), Library({Weight("1", "A", "1"), renewed}));
}

TEST_F(StandardsLibraryChangeTest, AnEditOfAWeightTheOtherWindowRemovedIsRefused)
{
    const LibraryStandard removed = Weight("1", "A", "1");
    const LibraryStandard kept = Weight("2", "A", "2");
    ASSERT_EQ(Change(Adding(removed)).refusal, std::nullopt);
    ASSERT_EQ(Change(Adding(kept)).refusal, std::nullopt);
    ASSERT_EQ(Change([&](StandardsLibrary& library) {
                  RemoveStandard(library, removed);
                  return std::nullopt;
              }).fault,
              "");
    const std::string before = FileBytes(path);

    LibraryStandard edited = removed;
    edited.error = "0.00001";
    const StandardsLibraryChange done =
        Change([&](StandardsLibrary& library) { return EditStandard(library, removed, edited); });
    EXPECT_EQ(done.refusal, std::optional<wxString>(L"Wzorca o oznaczeniu „1” nie ma już w "
                                                    L"bibliotece: usunięto go w innym oknie "
                                                    L"programu."));
    EXPECT_EQ(done.library, std::optional<StandardsLibrary>(Library({kept})));
    EXPECT_TRUE(FileBytes(path) == before);

    // Removing it again is no change, and no fault.
    const StandardsLibraryChange again = Change([&](StandardsLibrary& library) {
        RemoveStandard(library, removed);
        return std::nullopt;
    });
    EXPECT_EQ(again.fault, "");
    EXPECT_EQ(again.library, std::optional<StandardsLibrary>(Library({kept})));
}

// A window's changes the file could not take, made again to the library read since: one that is
// now refused (another window added that weight meanwhile) is left out, and the rest still made.
TEST(MakeChangesTest, ARefusedChangeIsLeftOutAndTheRestMade)
{
    const LibraryStandard ours = Weight("1", "A", "1");
    LibraryStandard theirs = ours;
    theirs.certificate = "PL-0099/26";
    StandardsLibrary library = Library({theirs, Weight("5", "A", "5")});
    MakeChanges({[&](StandardsLibrary& l) { return l.Add(ours); },
                 [](StandardsLibrary& l) {
                     RemoveStandard(l, Weight("5", "A", "5"));
                     return std::nullopt;
                 },
                 [](StandardsLibrary& l) {
                     return l.Add(Weight("2", "A", "2"));
                 }},
                library);
    EXPECT_EQ(library, Library({theirs, Weight("2", "A", "2")}));
}

TEST_F(StandardsLibraryChangeTest, ABrokenFileIsSetAsideAndTheChangeMadeToAnEmptyLibrary)
{
    Put(R"({"format": "gravik-standards", "version": 1, "standards": [)");
    const LibraryStandard added = Weight("1", "A", "1");
    const StandardsLibraryChange done = Change(Adding(added));
    const wxString aside = Path("standards-broken-2026-12-18-073000.json");
    EXPECT_EQ(done.notice, L"Nie można odczytać biblioteki wzorców: plik jest niekompletny lub "
                           L"nie jest w formacie JSON. Plik zachowano jako " +
                               aside + L".");
    EXPECT_TRUE(wxFileExists(aside));
    EXPECT_EQ(done.library, std::optional<StandardsLibrary>(Library({added})));
    EXPECT_EQ(InTheFile(), Library({added}));
}

TEST_F(StandardsLibraryChangeTest, AChangeWaitsForTheOtherWindowsToEnd)
{
    ASSERT_EQ(Change(Adding(Weight("1", "A", "1"))).fault, "");
    std::unique_ptr<FileLock> other = FileLock::Take(path + ".lock");
    ASSERT_NE(other, nullptr);
    // The other window writes its weight and lets go a moment after this one began to wait.
    wxString otherFault;
    std::thread otherWindow([&] {
        wxMilliSleep(200);
        EXPECT_TRUE(SaveStandardsLibrary(
            path, Library({Weight("1", "A", "1"), Weight("2", "A", "2")}), otherFault))
            << otherFault;
        other.reset();
    });
    const StandardsLibraryChange done = Change(Adding(Weight("3", "A", "3")));
    otherWindow.join();
    EXPECT_EQ(done.fault, "");
    EXPECT_EQ(InTheFile(),
              Library({Weight("1", "A", "1"), Weight("2", "A", "2"), Weight("3", "A", "3")}));
}

TEST_F(StandardsLibraryChangeTest, TheLockIsLetGoOnEveryPath)
{
    const LibraryStandard standard = Weight("1", "A", "1");
    const struct
    {
        const char* name;
        std::function<void()> before; // what the file is like before the change
        LibraryChange change;
        bool refused;
        bool fault;
    } cases[] = {
        {"made", [] {}, Adding(standard), false, false},
        {"refused", [] {}, Adding(standard), true, false},
        {"set aside", [this] { Put("{"); }, Adding(standard), false, false},
        // A folder where the file goes: read as no library, and never replaced.
        {"not written",
         [this] {
             ASSERT_TRUE(wxRemoveFile(path));
             ASSERT_TRUE(wxFileName::Mkdir(path));
         },
         Adding(standard), false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.before();
        const StandardsLibraryChange done = Change(c.change);
        EXPECT_EQ(done.refusal.has_value(), c.refused);
        EXPECT_EQ(!done.fault.empty(), c.fault);
        EXPECT_NE(FileLock::Take(path + ".lock"), nullptr);
    }
}

} // namespace
