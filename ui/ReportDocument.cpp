#include "ui/ReportDocument.h"

#include <wx/datetime.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/strconv.h>

namespace
{

const wchar_t kDocumentHead[] =
    L"<HTML><HEAD>"
    L"<META http-equiv=\"content-type\" content=\"text/html; charset=windows-1250\">"
    L"<TITLE>Raport z wzorcowania</TITLE></HEAD>\n"
    L"<BODY><font face=\"Arial, Lucida Sans, Helvetica\">"
    L"<p><br/></p>\n<table width=\"580\" border=4 cellpadding=5 cellspacing=0>\n"
    L"<tr><td  align=\"center\" width=\"180\">Obciążenie wagi</td>"
    L"<td align=\"center\" width=\"200\">Błąd wskazania wagi</td>"
    L"<td align=\"center\">Niepewność rozszerzona</td></tr>";

const wchar_t kRowStart[] = L"<tr><td align=\"center\">";
const wchar_t kCellBreak[] = L"</td><td align=\"center\">";
const wchar_t kRowEnd[] = L"</td></tr>\n";

const wchar_t kDocumentTail[] = L"</table></BODY></HTML>";

// The cell as HTML text: its "&", "<" and ">" become entities, so that whatever it holds
// shows as typed and never as markup.
wxString Escaped(wxString cell)
{
    cell.Replace("&", "&amp;");
    cell.Replace("<", "&lt;");
    cell.Replace(">", "&gt;");
    return cell;
}

} // namespace

const wchar_t kReportTitle[] = L"Raport z wzorcowania";

bool BuildReportDocument(const PointRows& rows, std::string& bytes)
{
    bytes.clear();

    wxString text = kDocumentHead;
    for (const PointRow& row : rows)
    {
        text << kRowStart << Escaped(row.load) << kCellBreak << Escaped(row.error) << kCellBreak
             << Escaped(row.uncertainty) << kRowEnd;
    }
    text << kDocumentTail;

    size_t length = 0;
    const wxCharBuffer encoded =
        wxCSConv("windows-1250").cWC2MB(text.wc_str(), text.length(), &length);
    // A character outside the code page shows as a null buffer; the length stays 0 rather
    // than becoming wxCONV_FAILED.
    if (!encoded.data())
        return false;
    bytes.assign(encoded.data(), length);
    return true;
}

bool WriteReportFile(const wxString& fileName, const std::string& bytes)
{
    // The caller tells the user in a message of its own.
    wxLogNull quiet;

    // Beside the report, so that the rename stays within one directory. The name comes from
    // the system's unique temporary names, so that files left over by a crash never stand in
    // the way. The system makes that file for its owner only; it is made again, exclusively,
    // so that the report gets the permissions of any file the user creates. Unbuffered and
    // binary: a full disk shows in the write itself, and Windows adds no carriage returns.
    wxFile out;
    wxString temporary;
    for (int attempt = 1; attempt <= 10 && !out.IsOpened(); ++attempt)
    {
        temporary = wxFileName::CreateTempFileName(fileName + ".");
        if (temporary.empty())
            return false;
        wxRemoveFile(temporary);
        out.Open(temporary, wxFile::write_excl);
    }
    if (!out.IsOpened())
        return false;

    const bool written = out.Write(bytes.data(), bytes.size()) == bytes.size();
    const bool closed = out.Close();
    // A failed close has released the descriptor all the same; wxFile would close it again.
    if (!closed)
        out.Detach();
    if (written && closed && wxRenameFile(temporary, fileName, true))
        return true;

    wxRemoveFile(temporary);
    return false;
}

wxString ReportHeader(const wxDateTime& date)
{
    wxString header = L"(@PAGENUM@/@PAGESCNT@)&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
    header << kReportTitle << L"&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;DATA: "
           << date.Format("%Y-%m-%d") << L"<hr>";
    return header;
}
