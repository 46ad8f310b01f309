#ifndef GRAVIK_CORE_REPORTDOCUMENT_H
#define GRAVIK_CORE_REPORTDOCUMENT_H

#include "core/PointRows.h"

#include <wx/string.h>

#include <string>

class wxDateTime;

// The calibration report: the points table as an HTML page in Windows-1250, with "\n" for each
// line break; a cell's text shows as it is, never as markup. Returns false, leaving `bytes`
// empty, when a cell holds a character that the code page cannot hold.
bool BuildReportDocument(const PointRows& rows, std::string& bytes);

// `text` in Windows-1250. Returns false, leaving `bytes` empty, when it holds a character that
// the code page cannot hold.
[[nodiscard]] bool ToWindows1250(const wxString& text, std::string& bytes);

// The report's title: the report window's, its print jobs' and its printed pages'.
extern const wchar_t kReportTitle[];

// The header of every printed page of the report, dated `date`; the printing object fills
// in the page number and count.
wxString ReportHeader(const wxDateTime& date);

#endif
