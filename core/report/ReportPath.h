#ifndef GRAVIK_CORE_REPORTPATH_H
#define GRAVIK_CORE_REPORTPATH_H

#include <wx/string.h>

// The report's file when no calibration file is open: in the working folder, replaced whole by
// each report.
extern const wchar_t kReportFileName[];

// Where the report of the calibration kept in `calibrationFile` goes: beside it, under its name
// with ".htm" for its extension ("/x/y/waga-12.gravik" gives "/x/y/waga-12.htm"), so that each
// calibration keeps its own report. Never the calibration file itself: one that already ends in
// ".htm" gets a second ".htm". With no file open (empty), kReportFileName.
[[nodiscard]] wxString ReportPathFor(const wxString& calibrationFile);

// What the user is told when a report cannot be written to `path`.
[[nodiscard]] wxString ReportNotWritten(const wxString& path);

#endif // GRAVIK_CORE_REPORTPATH_H
