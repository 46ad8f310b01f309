#include "ui/ReportPrinting.h"

#include "ui/look/Look.h"

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/modalhook.h>
#include <wx/paper.h>
#include <wx/print.h>

namespace
{

// The paper of `data` in millimetres, turned as it will be printed; A4 when the data names
// no paper the toolkit knows (it names none until a page setup or a print has chosen one).
wxSize PaperMM(const wxPrintData& data)
{
    const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId());
    if (!paper)
        paper = wxThePrintPaperDatabase->FindPaperType(wxPAPER_A4);
    const wxSize mm = paper->GetSize() / 10;
    return data.GetOrientation() == wxLANDSCAPE ? wxSize(mm.y, mm.x) : mm;
}

// While it lives, lets a layout that only counts pages go on where the report is wider than
// the paper: the toolkit asks the user whether to print it cut when the printer lays it out.
class CountWithoutAsking : public wxModalDialogHook
{
public:
    CountWithoutAsking() { Register(); }

protected:
    int Enter(wxDialog*) override { return wxID_OK; }
    void Exit(wxDialog*) override {}
};

// Lays the printout out on the paper of `data` as the printer will, so that it knows its
// pages before a printer has given it a device. At the screen's resolution the fonts keep the
// sizes they are given.
void Paginate(wxHtmlPrintout* printout, const wxPrintData& data)
{
    const int dpi = wxDisplay::GetStdPPI().y;
    const wxSize mm = PaperMM(data);
    const wxSize pixels(wxRound(mm.x * dpi / 25.4), wxRound(mm.y * dpi / 25.4));
    wxBitmap page(pixels);
    wxMemoryDC dc(page);
    printout->SetPPIScreen(dpi, dpi);
    printout->SetPPIPrinter(dpi, dpi);
    printout->SetPageSizePixels(pixels.x, pixels.y);
    printout->SetPageSizeMM(mm.x, mm.y);
    printout->SetPaperRectPixels(wxRect(pixels));
    printout->SetDC(&dc);
    const CountWithoutAsking countWithoutAsking;
    // The first layout measures the page header with no page count yet, which the toolkit
    // writes as 2^64 - 1: the header wraps and takes a line from every page. The second
    // measures it with the count, as the printer's layout will.
    printout->OnPreparePrinting();
    printout->OnPreparePrinting();
    // The printout keeps the fonts it made, sized for this resolution; the printer's layout
    // needs them made again for its own.
    printout->SetStandardFonts(kReportFontSize);
    printout->SetDC(nullptr);
    // The printer takes the resolution of its own device only while none is set.
    printout->SetPPIPrinter(0, 0);
}

} // namespace

ReportPrinting::ReportPrinting(const wxString& name, wxWindow* parentWindow)
    : wxHtmlEasyPrinting(name, parentWindow)
{
    SetStandardFonts(kReportFontSize);
}

bool ReportPrinting::DoPrint(wxHtmlPrintout* printout)
{
    // wxGTK takes the page range of its dialog from the printout before the printer has laid
    // it out: a wxHtmlPrintout then reports pages 1 to -1, which the dialog opens as
    // "Pages: 1", and its defaults print the first page only.
    Paginate(printout, *GetPrintData());
    int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
    printout->GetPageInfo(&minPage, &maxPage, &fromPage, &toPage);

    wxPrintDialogData data(*GetPrintData());
    data.SetMinPage(minPage);
    data.SetMaxPage(maxPage);
    data.SetFromPage(fromPage);
    data.SetToPage(toPage);
    data.SetAllPages(true);
    if (!PrintThroughDialog(data, printout))
        return false;

    *GetPrintData() = data.GetPrintData();
    return true;
}

bool ReportPrinting::PrintThroughDialog(wxPrintDialogData& data, wxHtmlPrintout* printout)
{
    wxPrinter printer(&data);
    if (!printer.Print(GetParentWindow(), printout, true))
        return false;

    data = printer.GetPrintDialogData();
    return true;
}
