#ifndef GRAVIK_CORE_CLIPBOARDHTML_H
#define GRAVIK_CORE_CLIPBOARDHTML_H

#include "core/calibration/PointRows.h"

#include <wx/string.h>

// The table as an HTML table, for the spreadsheets: a row per point, in order, each cell showing
// its text. A cell that shows a number (CellNumberOf) also carries it, and a format of six
// decimals and its unit, in the "C" convention as both spreadsheets read it whatever their
// locale: for LibreOffice in "sdval" and "sdnum", for Excel in "x:num" and an
// "mso-number-format" style. A fragment without <html> and <body>, as the toolkit's HTML
// clipboard format expects, and printable ASCII only: every other character is a character
// reference, so that no reader's guess of the encoding can change a cell.
wxString ClipboardHtml(const PointRows& rows);

#endif
