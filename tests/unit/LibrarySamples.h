#ifndef GRAVIK_TESTS_UNIT_LIBRARYSAMPLES_H
#define GRAVIK_TESTS_UNIT_LIBRARYSAMPLES_H

// Standards of a lab's library as the tests make them: a weight of a set, with a certificate's
// plausible values unless a test says otherwise.

#include "core/library/LibraryStandard.h"

#include <wx/string.h>

#include <ostream>

inline LibraryStandard Weight(const wxString& marking, const wxString& set,
                              const wxString& nominalMass, const wxString& unit = "g")
{
    return {marking,   set,       nominalMass, unit,         "F1",
            "0.00002", "0.00006", "2",         "PL-0042/26", "2027-06-30"};
}

// What a failing expectation prints of a standard: its values, quoted, in the order of the fields.
inline void PrintTo(const LibraryStandard& standard, std::ostream* out)
{
    for (const wxString* value :
         {&standard.marking, &standard.set, &standard.nominalMass, &standard.unit,
          &standard.massClass, &standard.error, &standard.uncertainty, &standard.coefficient,
          &standard.certificate, &standard.validUntil, &standard.drift})
        *out << (value == &standard.marking ? "{" : ", ") << '"' << value->utf8_string() << '"';
    *out << "}";
}

#endif // GRAVIK_TESTS_UNIT_LIBRARYSAMPLES_H
