#ifndef GRAVIK_CORE_LIBRARYSTANDARD_H
#define GRAVIK_CORE_LIBRARYSTANDARD_H

#include "core/calibration/Calibration.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <optional>
#include <vector>

// One of the lab's own standards, as its certificate gives it: every value is the text typed or
// imported. The error, the expanded uncertainty and the drift are masses in the standard's own
// unit.
struct LibraryStandard
{
    wxString marking;     // the weight's marking, e.g. "F1-100g" or "2*"
    wxString set;         // the set it belongs to; may be empty
    wxString nominalMass; // above 0
    wxString unit;        // one of kUnits (core/text/Units.h)
    wxString massClass;   // one of kMassClasses, or empty
    wxString error;       // the certificate's correction
    wxString uncertainty; // expanded, not negative
    wxString coefficient; // coverage factor k, above 0
    wxString certificate; // the certificate's number; may be empty
    wxString validUntil;  // YYYY-MM-DD, or empty when the certificate names no date
    // How far the mass may have moved since the certificate, not negative; empty when the lab
    // knows none. Given as a default so that a standard without one is written as the rest.
    wxString drift{};
};

bool operator==(const LibraryStandard& a, const LibraryStandard& b);
bool operator!=(const LibraryStandard& a, const LibraryStandard& b);

// What the library calls the values of a standard, in Polish: the heads of the columns of its
// window and of its CSV file, and the labels of the fields that ask for them.
inline constexpr wchar_t kMarkingName[] = L"Oznaczenie";
inline constexpr wchar_t kSetName[] = L"Zestaw";
inline constexpr wchar_t kNominalMassName[] = L"Masa nominalna";
inline constexpr wchar_t kUnitName[] = L"Jednostka";
inline constexpr wchar_t kClassName[] = L"Klasa";
inline constexpr wchar_t kErrorName[] = L"Błąd";
inline constexpr wchar_t kUncertaintyName[] = L"Niepewność rozszerzona";
inline constexpr wchar_t kCoefficientName[] = L"Współczynnik rozszerzenia";
inline constexpr wchar_t kCertificateName[] = L"Numer świadectwa";
inline constexpr wchar_t kValidUntilName[] = L"Ważne do";
inline constexpr wchar_t kDriftName[] = L"Dryft";

// The accuracy classes a weight may have, in the order a choice lists them.
inline const wxString kMassClasses[] = {"E1", "E2", "F1", "F2", "M1", "M2", "M3"};

// Why `standard` cannot be kept in the library, as a whole sentence in Polish, or nothing when it
// can: a marking, a known unit, values that pass CheckStandard (core/calibration/WeightCheck.h)
// with its texts, the drift among them, each number read exactly as well, a known class, and a
// date that exists. Only
// the first failing check is reported.
[[nodiscard]] std::optional<wxString> CheckLibraryStandard(const LibraryStandard& standard);

// Every fault that keeps `standard` out of the library, each a whole sentence in Polish, in the
// order of the columns; none exactly when CheckLibraryStandard accepts it. A value that is no
// number (but an empty drift) is named as its column is, and a date that names no day says so; a
// readable number out of range, a missing marking and an unknown unit or class are told as
// CheckLibraryStandard tells them.
[[nodiscard]] std::vector<wxString> LibraryStandardFaults(const LibraryStandard& standard);

// Whether the certificate of `standard` has passed on `today`: it is valid through the day its
// "valid until" names. A standard whose date is empty or unreadable never expires.
[[nodiscard]] bool IsExpired(const LibraryStandard& standard, const wxDateTime& today);

// The four values the standard dialog asks for, with the masses moved exactly into `unit` and k
// as it is; nothing when `standard` cannot be read or `unit` is not one of kUnits.
[[nodiscard]] std::optional<WeightFields> FieldsIn(const LibraryStandard& standard,
                                                   const wxString& unit);

#endif // GRAVIK_CORE_LIBRARYSTANDARD_H
