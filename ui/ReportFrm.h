#ifndef GRAVIK_UI_REPORTFRM_H
#define GRAVIK_UI_REPORTFRM_H

#include <wx/frame.h>

#include <memory>

class wxHtmlEasyPrinting;
class wxHtmlWindow;
class wxInitDialogEvent;
class wxMenuBar;

// Shows the calibration report file, saves a copy of it elsewhere and prints it with a dated
// page header. It shares nothing with the main window but the file.
class ReportFrm : public wxFrame
{
public:
    ReportFrm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
              const wxSize& size, long style);
    ~ReportFrm() override;

    // The window's title, and the caption of the messages about the report.
    static constexpr wchar_t kTitle[] = L"Raport";

    void LoadReport(wxString fileName);

    enum
    {
        ID_MNU_PAGESETUP = 1004,
        ID_MNU_PRINT = 1006,
        ID_MNU_CLOSE = 1008,
        ID_MNU_SAVEAS = 1009
    };

    wxMenuBar* menuBar = nullptr;
    wxHtmlWindow* htmlWindow = nullptr;
    // Not a window: the toolkit does not delete it with the frame.
    std::unique_ptr<wxHtmlEasyPrinting> htmlPrinting;
    // The report shown and printed: named by the creator before InitDialog loads it.
    wxString reportFileName;

private:
    void CreateGUIControls();

    void OnClose(wxCloseEvent& event);
    void ReportFrmInitDialog(wxInitDialogEvent& event);
    void MenuFileSaveAs(wxCommandEvent& event);
    void MenuFilePageSetup(wxCommandEvent& event);
    void MenuFilePrint(wxCommandEvent& event);
    void MenuFileClose(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};

#endif
