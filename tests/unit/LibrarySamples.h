#ifndef GRAVIK_TESTS_UNIT_LIBRARYSAMPLES_H
#define GRAVIK_TESTS_UNIT_LIBRARYSAMPLES_H

// Standards of a lab's library as the tests make them: a weight of a set, with a certificate's
// plausible values unless a test says otherwise.

#include "core/LibraryStandard.h"

#include <wx/string.h>

inline LibraryStandard Weight(const wxString& marking, const wxString& set,
                              const wxString& nominalMass, const wxString& unit = "g")
{
    return {marking,   set,       nominalMass, unit,         "F1",
            "0.00002", "0.00006", "2",         "PL-0042/26", "2027-06-30"};
}

#endif // GRAVIK_TESTS_UNIT_LIBRARYSAMPLES_H
