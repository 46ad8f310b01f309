#ifndef GRAVIK_UI_REPORTPRINTING_H
#define GRAVIK_UI_REPORTPRINTING_H

#include <wx/html/htmprint.h>

class wxPrintDialogData;

// The report window's printing object: the platform's print dialog opens with every page of
// the report to print, on the paper of the last page setup.
class ReportPrinting : public wxHtmlEasyPrinting
{
public:
    ReportPrinting(const wxString& name, wxWindow* parentWindow);

protected:
    bool DoPrint(wxHtmlPrintout* printout) override;

    // Opens the platform's print dialog with `data` and prints `printout` as the user confirms
    // it there; `data` then holds what the user chose. False when cancelled or failed.
    virtual bool PrintThroughDialog(wxPrintDialogData& data, wxHtmlPrintout* printout);
};

#endif
