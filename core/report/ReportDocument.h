#ifndef GRAVIK_CORE_REPORTDOCUMENT_H
#define GRAVIK_CORE_REPORTDOCUMENT_H

#include "core/calibration/Calibration.h"

#include <wx/string.h>

#include <string>

class wxDateTime;

// The calibration report: an HTML page in Windows-1250, with "\n" for each line break. It holds
// the stored points' table; when any identification entry is filled, the table is preceded by the
// filled entries and the scale's limits and division as typed, and followed by the coverage
// factors its uncertainties were expanded with. When a test has a reading or the lab added a
// component, the scale's tests and the points' budgets come last (ProcedureSectionHtml). Every
// text taken from the calibration shows as it is, never as markup, a line break of an entry as a
// line break, and a character that the code page cannot hold as an HTML character reference: any
// calibration gives a report. With no entry filled, no test and no component, the page is the
// one written before identification was kept, byte for byte.
[[nodiscard]] std::string BuildReportDocument(const Calibration& calibration);

// `text` in Windows-1250. Returns false, leaving `bytes` empty, when it holds a character that
// the code page cannot hold.
[[nodiscard]] bool ToWindows1250(const wxString& text, std::string& bytes);

// The report's title: the report window's, its print jobs' and its printed pages'.
extern const wchar_t kReportTitle[];

// The header of every printed page of the report, dated `date`; the printing object fills
// in the page number and count.
wxString ReportHeader(const wxDateTime& date);

#endif
