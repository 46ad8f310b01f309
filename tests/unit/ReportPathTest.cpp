/*
 * Checks how a report's path is made from the calibration file's path, and the Polish message that
 * names a report that could not be written. Both tests compare plain strings, the first through a
 * table of paths.
 */
#include "core/report/ReportPath.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

TEST(ReportPath, BesideTheCalibrationFileUnderItsName)
{
    const wxString separator = wxFileName::GetPathSeparator();
    struct Case
    {
        wxString calibrationFile;
        wxString report;
    };
    // Of these endings, .gravik and .json give way to .htm, and just the last one goes:
    // waga.v2.gravik keeps its .v2.
    const Case cases[] = {
        {"", "raport.htm"},
        {"/x/y/waga-12.gravik", "/x/y/waga-12.htm"},
        {"waga.gravik", "waga.htm"},
        {L"/dane/Łódź/waga nr 3.gravik", L"/dane/Łódź/waga nr 3.htm"},
        {"/x/waga.v2.gravik", "/x/waga.v2.htm"},
        {"/x/waga", "/x/waga.htm"},
        {"/x/waga.json", "/x/waga.htm"},
        // Never over the calibration file itself.
        {"/x/waga.htm", "/x/waga.htm.htm"},
        {"/x/WAGA.HTM", "/x/WAGA.HTM.htm"},
    };
    for (const Case& c : cases)
    {
        // The table is written with forward slashes, so both sides take the platform's separator
        // before they are compared.
        wxString expected = c.report;
        expected.Replace("/", separator);
        wxString file = c.calibrationFile;
        file.Replace("/", separator);
        EXPECT_EQ(ReportPathFor(file), expected) << c.calibrationFile;
    }
}

TEST(ReportPath, MessageNamesTheFileItCouldNotWrite)
{
    EXPECT_EQ(ReportNotWritten("raport.htm"),
              wxString::FromUTF8("Nie można zapisać raportu do pliku raport.htm."));
    EXPECT_EQ(ReportNotWritten("/x/y/waga-12.htm"),
              wxString::FromUTF8("Nie można zapisać raportu do pliku /x/y/waga-12.htm."));
}
