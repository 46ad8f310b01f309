#ifndef GRAVIK_CORE_REPORT_PROCEDURESECTION_H
#define GRAVIK_CORE_REPORT_PROCEDURESECTION_H

#include "core/calibration/Calibration.h"

#include <wx/string.h>

// The report's account of the scale's tests and the points' uncertainty budgets, as HTML text
// for the page to put in its code page: a heading; the repeatability test when it has a
// reading, the eccentricity test when it has one; a row per stored point with its mean
// indication, error and budget's figures; and the budgets side by side, a component a row and a
// point a column. Whatever was typed shows as text, never as markup; a figure that cannot be
// had shows as "–" or as the budget's own mark of what is missing.
[[nodiscard]] wxString ProcedureSectionHtml(const Calibration& calibration);

#endif // GRAVIK_CORE_REPORT_PROCEDURESECTION_H
