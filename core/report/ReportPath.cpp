#include "core/report/ReportPath.h"

#include <wx/filename.h>

const wchar_t kReportFileName[] = L"raport.htm";

wxString ReportPathFor(const wxString& calibrationFile)
{
    if (calibrationFile.empty())
        return kReportFileName;
    wxFileName report(calibrationFile);
    // In any case: on Windows "WAGA.HTM" and "waga.htm" are one file.
    if (report.GetExt().Lower() == "htm")
        return calibrationFile + ".htm";
    report.SetExt("htm");
    return report.GetFullPath();
}

wxString ReportNotWritten(const wxString& path)
{
    return L"Nie można zapisać raportu do pliku " + path + ".";
}
