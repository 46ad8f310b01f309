#include "ui/ReportFrm.h"

#include "core/files/DurableFile.h"
#include "core/report/ReportDocument.h"
#include "core/report/ReportPath.h"
#include "ui/ReportPrinting.h"
#include "ui/look/DesignScale.h"
#include "ui/look/WindowFrame.h"

#include <wx/accel.h>
#include <wx/datetime.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/htmlfilt.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include <memory>
#include <string>

namespace
{

// Reads files named *.htm or *.html as HTML, whatever MIME type the desktop gives them. The
// freedesktop database of Debian 12 also calls ".htm" application/xhtml+xml, the toolkit
// takes that one, and the view would show the report's markup as plain text. Printing is
// not affected: it reads every file as HTML.
class HtmlFileFilter : public wxHtmlFilter
{
public:
    // The toolkit's HTML filter, with its charset detection, is not exported from its
    // library; its class information is.
    HtmlFileFilter()
        : m_html(dynamic_cast<wxHtmlFilter*>(wxCreateDynamicObject("wxHtmlFilterHTML")))
    {
    }

    bool CanRead(const wxFSFile& file) const override
    {
        const wxString location = file.GetLocation().Lower();
        return m_html && (location.EndsWith(".htm") || location.EndsWith(".html"));
    }

    wxString ReadFile(const wxFSFile& file) const override { return m_html->ReadFile(file); }

private:
    std::unique_ptr<wxHtmlFilter> m_html;
};

// The toolkit owns and deletes the filters of its HTML windows.
void ReadHtmlFilesAsHtml()
{
    static bool added = false;
    if (!added)
    {
        wxHtmlWindow::AddFilter(new HtmlFileFilter);
        added = true;
    }
}

// Reads the file at `path` whole into `bytes`; false when it cannot. The caller tells the user,
// so the toolkit's own error box stays shut.
bool ReadWholeFile(const wxString& path, std::string& bytes)
{
    const wxLogNull quiet;
    wxFFile file(path, "rb");
    const wxFileOffset length = file.IsOpened() ? file.Length() : -1;
    if (length < 0)
        return false;
    bytes.resize(std::size_t(length));
    return file.Read(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ReportFrm, wxFrame)
    EVT_CLOSE(                         ReportFrm::OnClose)
    EVT_INIT_DIALOG(                   ReportFrm::ReportFrmInitDialog)
    EVT_MENU(       ID_MNU_SAVEAS,     ReportFrm::MenuFileSaveAs)
    EVT_MENU(       ID_MNU_PAGESETUP,  ReportFrm::MenuFilePageSetup)
    EVT_MENU(       ID_MNU_PRINT,      ReportFrm::MenuFilePrint)
    EVT_MENU(       ID_MNU_CLOSE,      ReportFrm::MenuFileClose)
wxEND_EVENT_TABLE()
// clang-format on

ReportFrm::ReportFrm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style, wxFrameNameStr);
    IgnoreFrameReportsWhileHidden(this);
    CreateGUIControls();
    // The report shows in the desktop's own font; its window grows as the layout's text does.
    const DesignScale scale(this);
    SetPosition(scale(wxPoint(8, 8)));
    SetSize(scale(wxSize(650, 400)));
    ShowWithoutWaitingForFrame(this);
    // However far the user shrinks it, the view keeps room for its scroll bars: GTK cannot lay
    // them out in less than about 60 x 60 pixels, and says so in a critical each time it tries.
    SetMinSize(scale(wxSize(200, 150)));
}

ReportFrm::~ReportFrm() = default;

void ReportFrm::CreateGUIControls()
{
    menuBar = new wxMenuBar();
    wxMenu* fileMenu = new wxMenu();
    fileMenu->Append(ID_MNU_SAVEAS, L"Zapisz jako…\tCtrl+S");
    fileMenu->AppendSeparator();
    fileMenu->Append(ID_MNU_PAGESETUP, L"Ustawienia strony");
    fileMenu->Append(ID_MNU_PRINT, L"Drukuj\tCtrl+P");
    fileMenu->AppendSeparator();
    fileMenu->Append(ID_MNU_CLOSE, L"Zamknij\tCtrl+W");
    menuBar->Append(fileMenu, L"Plik");
    SetMenuBar(menuBar);
    // A menu item carries one accelerator: Escape closes as Ctrl+W does.
    wxAcceleratorEntry escape(wxACCEL_NORMAL, WXK_ESCAPE, ID_MNU_CLOSE);
    SetAcceleratorTable(wxAcceleratorTable(1, &escape));

    SetTitle(kReportTitle);
    SetIcon(wxNullIcon);

    ReadHtmlFilesAsHtml();
    htmlWindow = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxHW_SCROLLBAR_AUTO, "htmlWindow");

    htmlPrinting = std::make_unique<ReportPrinting>(kReportTitle, this);
}

void ReportFrm::LoadReport(wxString fileName)
{
    reportFileName = fileName;
    htmlWindow->SetRelatedFrame(this, "HTML : %s");
    htmlWindow->LoadPage(reportFileName);
    htmlPrinting->SetHeader(ReportHeader(wxDateTime::Now()), wxPAGE_ALL);
}

void ReportFrm::OnClose(wxCloseEvent&)
{
    Destroy();
}

void ReportFrm::ReportFrmInitDialog(wxInitDialogEvent&)
{
    LoadReport(reportFileName);
}

void ReportFrm::MenuFileSaveAs(wxCommandEvent&)
{
    wxFileName report(reportFileName);
    report.MakeAbsolute();
    wxFileDialog dialog(this, L"Zapisz jako", report.GetPath(), report.GetName() + ".htm",
                        L"Raport HTML (*.htm)|*.htm", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxFileName chosen(dialog.GetPath());
    if (!chosen.HasExt())
        chosen.SetExt("htm");
    const wxString path = chosen.GetFullPath();

    // The report as it was written, not as the view shows it; the file saved over is replaced
    // whole or left as it was.
    std::string bytes;
    wxString reason; // the message names the file, which is all the user can act on
    if (!ReadWholeFile(reportFileName, bytes) ||
        !ReplaceFileAtomically(path, bytes, FileReaders::AsAnyNewFile, reason))
        wxMessageBox(ReportNotWritten(path), kTitle, wxOK | wxICON_ERROR, this);
}

void ReportFrm::MenuFilePageSetup(wxCommandEvent&)
{
    htmlPrinting->PageSetup();
}

void ReportFrm::MenuFilePrint(wxCommandEvent&)
{
    htmlPrinting->PrintFile(reportFileName);
}

void ReportFrm::MenuFileClose(wxCommandEvent&)
{
    Destroy();
}
