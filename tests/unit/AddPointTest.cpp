/*
 * Runs AddPoint() through a table of cases, from a refused point to one stored after several
 * questions. Each case puts its standards into a fresh library and a fresh model, types the fields
 * and readings, and lets a FakeAsker play the user with scripted answers. Afterwards it compares
 * the result, the number of stored points, the refusal, the exact questions in order and the set
 * of standards agreed to. The date is a fixed argument, so the outcome does not depend on the day
 * the test runs.
 */
#include "core/library/AddPoint.h"

#include "calc/Calculation.h"
#include "core/library/LibraryPick.h"
#include "support/Printers.h"
#include "unit/LibrarySamples.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

#include <optional>
#include <set>
#include <vector>

namespace
{

const wxString kCaption = L"Dodawanie punktu wzorcowania";
const long kWarning = wxYES_NO | wxNO_DEFAULT | wxICON_WARNING;
const wxString kExpired100 =
    L"Świadectwo wzorca F1-100g straciło ważność 2026-10-01. Czy mimo to użyć wzorca?";
const wxString kExpired50 =
    L"Świadectwo wzorca F1-50g straciło ważność 2026-12-16. Czy mimo to użyć wzorca?";
const wxString kOneReading =
    L"Wprowadzono tylko jeden pomiar: niepewność nie obejmuje powtarzalności wagi.\n\n"
    L"Czy mimo to dodać punkt?";
// Later than both certificates' dates, the one of 2026-12-16 by a single day, which makes that the
// close case.
const wxDateTime kToday(17, wxDateTime::Dec, 2026);

LibraryStandard ValidUntil(LibraryStandard standard, const wxString& date)
{
    // The standard came by value, so k100 and k50 stay as they are for the cases that must ask
    // nothing.
    standard.validUntil = date;
    return standard;
}

// These must stand above the two made from them: constants of one file are initialised in the
// order they are written.
const LibraryStandard k100 = Weight("F1-100g", "A", "100");
const LibraryStandard k50 = Weight("F1-50g", "A", "50");
const LibraryStandard kPassed100 = ValidUntil(k100, "2026-10-01");
const LibraryStandard kPassed50 = ValidUntil(k50, "2026-12-16");

// Stands for the window: answers each question with the next of `answers`, and keeps what it was
// told and asked. Every question of adding a point is a warning that Enter answers "Nie".
struct FakeAsker
{
    std::vector<bool> answers;
    // Empty until a refusal comes, which lets the test tell "not refused" from any refusal.
    std::optional<Refusal> refused;
    std::vector<wxString> asked;

    // Both callbacks hold a pointer to this object, so it has to outlive the Asker it gives.
    Asker Give()
    {
        return {[this](const Refusal& refusal) {
                    EXPECT_FALSE(refused) << "refused twice";
                    refused = refusal;
                },
                [this](const wxString& message, const wxString& caption, long flags) {
                    EXPECT_EQ(caption, kCaption);
                    EXPECT_EQ(flags, kWarning);
                    asked.push_back(message);
                    // The question is already in `asked`, so its size is the number of this
                    // question: a third one with two answers gives 3 > 2, fails the test and is
                    // answered no, instead of reading past the end.
                    if (asked.size() > answers.size())
                    {
                        ADD_FAILURE() << "asked more than the case answers";
                        return false;
                    }
                    // An element of a vector<bool> is a proxy; the conversion makes both returns
                    // of the lambda a bool, as its deduced return type requires.
                    return bool(answers[asked.size() - 1]);
                }};
    }
};

} // namespace

// A point of 150 g made up of a 100 g and a 50 g standard of the lab's library: each step of
// adding it asks what it must, in its order, and the point is stored only when nothing stops it.
TEST(AddPoint, AsksInOrderAndStoresOnlyWhatNothingStopped)
{
    const struct
    {
        const char* name;
        // The load as typed; left empty in the case that must be refused.
        const char* load;
        std::vector<const char*> readings;
        std::vector<LibraryStandard> pan; // each taken from the library
        // Names of standards whose passed certificate was accepted earlier; these must not be
        // asked about again.
        std::set<wxString> agreedBefore;
        std::vector<bool> answers;
        bool refused;
        // Whole messages in order. The refused case has a passed certificate on the pan yet
        // expects none, so the checks come before the questions; the last case puts the
        // certificate before the single reading.
        std::vector<wxString> asked;
        bool stored;
        // A yes is kept even when the point is not stored: with the first certificate accepted and
        // the second declined, "F1-100g" stays in the set.
        std::set<wxString> agreedAfter;
    } cases[] = {
        {"a point the checks refuse, nothing asked",
         "",
         {"150.001", "150.002"},
         {kPassed100, k50},
         {},
         {},
         true,
         {},
         false,
         {}},
        {"a point that looks right, stored unasked",
         "150",
         {"150.001", "150.002"},
         {k100, k50},
         {},
         {},
         false,
         {},
         true,
         {}},
        {"a passed certificate declined",
         "150",
         {"150.001", "150.002"},
         {kPassed100, k50},
         {},
         {false},
         false,
         {kExpired100},
         false,
         {}},
        {"a passed certificate agreed to",
         "150",
         {"150.001", "150.002"},
         {kPassed100, k50},
         {},
         {true},
         false,
         {kExpired100},
         true,
         {"F1-100g"}},
        {"a passed certificate already agreed to for this point",
         "150",
         {"150.001", "150.002"},
         {kPassed100, k50},
         {"F1-100g"},
         {},
         false,
         {},
         true,
         {"F1-100g"}},
        {"two passed certificates, the first declined",
         "150",
         {"150.001", "150.002"},
         {kPassed100, kPassed50},
         {},
         {false},
         false,
         {kExpired100},
         false,
         {}},
        {"two passed certificates, the second declined",
         "150",
         {"150.001", "150.002"},
         {kPassed100, kPassed50},
         {},
         {true, false},
         false,
         {kExpired100, kExpired50},
         false,
         {"F1-100g"}},
        {"two passed certificates, both agreed to",
         "150",
         {"150.001", "150.002"},
         {kPassed100, kPassed50},
         {},
         {true, true},
         false,
         {kExpired100, kExpired50},
         true,
         {"F1-100g", "F1-50g"}},
        {"a doubt declined",
         "150",
         {"150.001"},
         {k100, k50},
         {},
         {false},
         false,
         {kOneReading},
         false,
         {}},
        {"a doubt accepted",
         "150",
         {"150.001"},
         {k100, k50},
         {},
         {true},
         false,
         {kOneReading},
         true,
         {}},
        {"a passed certificate agreed to, then a doubt declined",
         "150",
         {"150.001"},
         {kPassed100, k50},
         {},
         {true, false},
         false,
         {kExpired100, kOneReading},
         false,
         {"F1-100g"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that no standard, reading or point carries over and the
        // model ends with either one point or none.
        StandardsLibrary library;
        std::vector<WeightFields> pan;
        for (const LibraryStandard& standard : c.pan)
        {
            // A failed setup step ends the whole test, later cases included, as their results
            // would mean nothing.
            ASSERT_FALSE(library.Add(standard));
            pan.push_back(*Picked(standard, "g"));
        }

        CCalculation engine;
        CalibrationModel model(engine);
        model.SetFields({"0", "200", "0.001", c.load, "2"});
        ASSERT_FALSE(model.ReplaceStandards(pan));
        for (const char* reading : c.readings)
            ASSERT_TRUE(model.AddReading(reading));

        FakeAsker asker{c.answers, std::nullopt, {}};
        // A copy, because AddPoint() adds to the set while the case is constant.
        std::set<wxString> agreed = c.agreedBefore;
        EXPECT_EQ(AddPoint(model, library, kToday, agreed, asker.Give()), c.stored);

        EXPECT_EQ(model.Entered().points.size(), c.stored ? 1u : 0u);
        EXPECT_EQ(bool(asker.refused), c.refused);
        // Guards the access below; a refusal that should have come and did not is reported by the
        // line above.
        if (asker.refused)
        {
            EXPECT_EQ(asker.refused->message,
                      wxString(L"Brak niektórych danych do dodania punktu wzorcowania."));
            EXPECT_EQ(asker.refused->caption, kCaption);
            EXPECT_EQ(asker.refused->flags, wxICON_INFORMATION);
        }
        // Also catches too few questions: with two answers given and one question asked, the lists
        // differ in length.
        EXPECT_EQ(asker.asked, c.asked);
        EXPECT_EQ(agreed, c.agreedAfter);
    }
}
