#include "gui/GuiTest.h"
#include "gui/gtk/WindowManager.h"
#include "support/FileBytes.h"
#include "support/ReportSamples.h"

#include "core/calibration/PointRows.h"
#include "core/files/DurableFile.h"
#include "core/report/ReportDocument.h"
#include "core/report/ReportPath.h"
#include "ui/ReportFrm.h"
#include "ui/ReportPrinting.h"
#include "ui/look/DesignScale.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/datetime.h>
#include <wx/dcsvg.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/html/htmprint.h>
#include <wx/menu.h>
#include <wx/paper.h>
#include <wx/printdlg.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{

const wxString kTitle = L"Raport z wzorcowania";

// The creator's style: the toolkit's default frame style without child clipping.
const long kReportStyle =
    wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER;

// The words drawn on an SVG page, in drawing order and run together as drawn (each word
// keeps its following blank), with non-breaking spaces as plain blanks.
std::string PageText(const std::string& svg)
{
    wxString text;
    for (size_t start = svg.find("<text "); start != std::string::npos;
         start = svg.find("<text ", start + 1))
    {
        const size_t from = svg.find('>', start) + 1;
        text += wxString::FromUTF8(svg.substr(from, svg.find("</text>", from) - from));
    }
    text.Replace(L"\u00a0", " ");
    text.Replace("&lt;", "<");
    text.Replace("&gt;", ">");
    text.Replace("&quot;", "\"");
    text.Replace("&amp;", "&");
    return text.utf8_string();
}

bool Contains(const std::string& text, const wxString& part)
{
    return text.find(part.utf8_string()) != std::string::npos;
}

wxString Today()
{
    return wxDateTime::Now().Format("%Y-%m-%d");
}

// Loads 1001, 1002, ...: no load's text is part of another's.
PointRows Rows(int count, const char* unit)
{
    PointRows rows;
    for (int i = 1001; i < 1001 + count; ++i)
    {
        rows.push_back({wxString::Format("%d.000000 %s", i, unit),
                        wxString::Format("0.000100 %s", unit),
                        wxString::Format("0.000050 %s", unit)});
    }
    return rows;
}

bool WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size() &&
           file.Close();
}

bool IsOpen(const wxWindow* window)
{
    return wxTopLevelWindows.Find(const_cast<wxWindow*>(window)) != nullptr;
}

// The pages of a print range, as a printout or the print dialog's data gives them.
struct PageRange
{
    int min = 0, max = 0, from = 0, to = 0;
    bool operator==(const PageRange& other) const
    {
        return min == other.min && max == other.max && from == other.from && to == other.to;
    }
};

std::ostream& operator<<(std::ostream& out, const PageRange& range)
{
    return out << "min " << range.min << " max " << range.max << " from " << range.from << " to "
               << range.to;
}

PageRange PrintoutRange(wxHtmlPrintout* printout)
{
    PageRange range;
    printout->GetPageInfo(&range.min, &range.max, &range.from, &range.to);
    return range;
}

PageRange DialogRange(const wxPrintDialogData& data)
{
    return {data.GetMinPage(), data.GetMaxPage(), data.GetFromPage(), data.GetToPage()};
}

// Stands in for the platform's print dialog and printer: keeps what the report window hands
// over, then prints what the dialog's defaults would print, each page on an SVG drawing of
// the paper chosen, which keeps the text (Polish letters too) searchable. The native path is
// out of reach here: without a print server it may block for ever.
class SvgPrinting : public ReportPrinting
{
public:
    SvgPrinting(const wxString& name, wxWindow* parent, const wxString& dir)
        : ReportPrinting(name, parent),
          m_dir(dir)
    {
    }

    // What each print handed to the dialog, and the printout's own range at that moment:
    // wxGTK's dialog takes its range from the printout.
    std::vector<wxPrintDialogData> dialogs;
    std::vector<PageRange> printoutRanges;
    // The text of each printed page of the last print, page 1 first.
    std::vector<std::string> pages;

protected:
    bool PrintThroughDialog(wxPrintDialogData& data, wxHtmlPrintout* printout) override
    {
        dialogs.push_back(data);
        printoutRanges.push_back(PrintoutRange(printout));
        pages.clear();

        // A printer's resolution, not the screen's: the printout must lay itself out again
        // for the device it is given.
        const int dpi = 300;
        const wxPrintData& paper = data.GetPrintData();
        const wxPrintPaperType* type = wxThePrintPaperDatabase->FindPaperType(paper.GetPaperId());
        wxSize mm = type ? type->GetSize() / 10 : wxSize(210, 297);
        if (paper.GetOrientation() == wxLANDSCAPE)
            mm = wxSize(mm.y, mm.x);
        const wxSize size(wxRound(mm.x * dpi / 25.4), wxRound(mm.y * dpi / 25.4));
        wxSVGFileDC layout(m_dir + "/layout.svg", size.x, size.y, dpi);
        printout->SetUp(layout);
        printout->OnPreparePrinting();

        const PageRange laidOut = PrintoutRange(printout);
        const int from = data.GetAllPages() ? laidOut.min : data.GetFromPage();
        const int to = data.GetAllPages() ? laidOut.max : data.GetToPage();
        printout->OnBeginPrinting();
        bool ok = printout->OnBeginDocument(from, to);
        for (int page = from; ok && page <= to && printout->HasPage(page); ++page)
        {
            const wxString file = wxString::Format("%s/page-%d.svg", m_dir, page);
            {
                wxSVGFileDC dc(file, size.x, size.y, dpi);
                printout->SetDC(&dc);
                ok = printout->OnPrintPage(page);
            }
            pages.push_back(PageText(FileBytes(file)));
        }
        printout->SetDC(&layout);
        printout->OnEndDocument();
        printout->OnEndPrinting();
        printout->SetDC(nullptr);
        return ok;
    }

private:
    wxString m_dir;
};

// Each test runs in a fresh working directory, where the report window looks for its file.
class ReportFrmTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (wxWindow* window : windows)
        {
            if (IsOpen(window))
                window->Destroy();
        }
        wxTheApp->ProcessIdle();
    }

    // As the report button creates it; not yet shown.
    ReportFrm* NewReportFrm(wxWindow* parent = nullptr, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize)
    {
        ReportFrm* frame = new ReportFrm(parent, 1, "Raport", pos, size, kReportStyle);
        frame->reportFileName = kReportFileName;
        windows.push_back(frame);
        return frame;
    }

    static void WriteReport(const PointRows& rows, const wxString& path = kReportFileName)
    {
        wxString reason;
        ASSERT_TRUE(ReplaceFileAtomically(path, BuildReportDocument(CalibrationOf(rows)),
                                          FileReaders::AsAnyNewFile, reason))
            << reason;
    }

    // Puts an SVG printer where the frame keeps its printing object, with the same job name
    // and dialog parent, before the frame sets its header on it.
    SvgPrinting* PrintToSvg(ReportFrm* frame)
    {
        frame->htmlPrinting = std::make_unique<SvgPrinting>(frame->htmlPrinting->GetName(),
                                                            frame->htmlPrinting->GetParentWindow(),
                                                            workingDirectory.Path());
        return static_cast<SvgPrinting*>(frame->htmlPrinting.get());
    }

    static void SendMenu(ReportFrm* frame, int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(command);
    }

    // Chooses paper and orientation in the report window's page setup, as its dialog would.
    static void PageSetup(ReportFrm* frame, wxPaperSize paper, wxPrintOrientation orientation)
    {
        wxTEST_DIALOG(SendMenu(frame, 1004),
                      ExpectDialog<wxPageSetupDialogBase>([=](wxPageSetupDialogBase* dialog) {
                          wxPageSetupDialogData& data = dialog->GetPageSetupDialogData();
                          data.SetPaperId(paper);
                          data.GetPrintData().SetOrientation(orientation);
                          return int(wxID_OK);
                      }));
    }

    ScopedWorkingDirectory workingDirectory;
    std::vector<wxWindow*> windows;
};

} // namespace

TEST_F(ReportFrmTest, OpensAtEightEightSized650x400WhateverTheCreatorPassed)
{
    struct Case
    {
        wxPoint pos;
        wxSize size;
    };
    const Case cases[] = {
        {wxDefaultPosition, wxDefaultSize},
        {wxPoint(300, 200), wxSize(100, 100)},
        {wxPoint(0, 0), wxSize(1000, 800)},
    };
    for (const Case& c : cases)
    {
        ReportFrm* frame = NewReportFrm(nullptr, c.pos, c.size);
        frame->Show(true);
        EXPECT_EQ(frame->GetPosition(), wxPoint(8, 8)) << c.pos.x << "," << c.pos.y;
        EXPECT_EQ(frame->GetSize(), wxSize(650, 400)) << c.size.x << "x" << c.size.y;
    }
}

// Shrunk as far as it goes, the window still holds the view with both its scroll bars: in less
// room GTK cannot lay them out, and each critical it logs fails the test.
TEST_F(ReportFrmTest, ShrunkAsFarAsItGoesItKeepsRoomForTheScrollBars)
{
    WriteReport(Rows(30, "g"));
    ReportFrm* frame = NewReportFrm();
    frame->InitDialog();
    frame->Show(true);
    for (int side : {300, 100, 60, 40, 20, 1})
    {
        frame->SetSize(side, side);
        PumpEvents(100);
    }
    // A window manager takes the same bound from the window's size hints.
    EXPECT_EQ(frame->GetMinSize(), DesignScale(frame)(wxSize(200, 150)));
    EXPECT_EQ(frame->GetSize(), frame->GetMinSize());
    EXPECT_TRUE(frame->htmlWindow->HasScrollbar(wxHORIZONTAL));
    EXPECT_TRUE(frame->htmlWindow->HasScrollbar(wxVERTICAL));
}

// Under a window manager too (the suite runs this again under one, alone and with the dialogs'
// tests): each report window opens at its place and lays its view out without a GTK critical,
// which fails the test. The first is framed as the first window of the program; the others follow
// one that the window manager let go of before the toolkit deleted it: closing hides a window at
// once and deletes it at the toolkit's next idle time, which a busy program reaches later.
TEST_F(ReportFrmTest, ThreeOpenCloseCyclesOpenAtTheirPlaceWithoutCriticals)
{
    WriteReport(Rows(30, "g"));
    for (int cycle = 1; cycle <= 3; ++cycle)
    {
        SCOPED_TRACE(cycle);
        ReportFrm* frame = NewReportFrm();
        frame->InitDialog();
        frame->Show(true);
        ASSERT_TRUE(
            WaitFor("the report window on screen", [frame] { return MappedOnScreen(frame); }));
        EXPECT_EQ(frame->GetPosition(), DesignScale(frame)(wxPoint(8, 8)));

        frame->Hide();
        PumpEvents(500);
        SendMenu(frame, ReportFrm::ID_MNU_CLOSE);
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(IsOpen(frame));
    }
}

TEST_F(ReportFrmTest, BuiltWithOnlyAnHtmlViewAndItsOwnPrintingObject)
{
    ReportFrm* frame = NewReportFrm();
    frame->Show(true);
    wxTheApp->ProcessIdle();

    EXPECT_EQ(frame->GetTitle(), kTitle);
    EXPECT_FALSE(frame->GetIcon().IsOk());

    ASSERT_NE(frame->htmlWindow, nullptr);
    EXPECT_TRUE(frame->htmlWindow->GetOpenedPage().empty()); // nothing loaded before InitDialog
    EXPECT_EQ(frame->htmlWindow->GetName(), "htmlWindow");
    EXPECT_EQ(frame->htmlWindow->GetParent(), frame);
    EXPECT_TRUE(frame->htmlWindow->GetWindowStyleFlag() & wxHW_SCROLLBAR_AUTO);
    EXPECT_EQ(frame->htmlWindow->GetSize(), frame->GetClientSize());

    // Only the report's own printing object hands the print dialog every page.
    ASSERT_NE(dynamic_cast<ReportPrinting*>(frame->htmlPrinting.get()), nullptr);
    EXPECT_EQ(frame->htmlPrinting->GetName(), kTitle);
    EXPECT_EQ(frame->htmlPrinting->GetParentWindow(), frame);
}

TEST_F(ReportFrmTest, MenuPlikOffersSaveAsPageSetupPrintAndCloseWithTheirShortcuts)
{
    struct Item
    {
        int id;
        const wchar_t* label;
        const char* accelerator;
    };
    const Item expected[] = {
        {1009, L"Zapisz jako…", "Ctrl+S"}, {wxID_SEPARATOR, L"", ""},
        {1004, L"Ustawienia strony", ""},  {1006, L"Drukuj", "Ctrl+P"},
        {wxID_SEPARATOR, L"", ""},         {1008, L"Zamknij", "Ctrl+W"},
    };

    ReportFrm* frame = NewReportFrm();
    ASSERT_EQ(frame->GetMenuBar(), frame->menuBar);
    ASSERT_EQ(frame->menuBar->GetMenuCount(), 1u);
    EXPECT_EQ(frame->menuBar->GetMenuLabel(0), "Plik");

    const wxMenuItemList& items = frame->menuBar->GetMenu(0)->GetMenuItems();
    ASSERT_EQ(items.size(), std::size(expected));
    size_t i = 0;
    for (const wxMenuItem* item : items)
    {
        const Item& want = expected[i++];
        EXPECT_EQ(item->GetId(), want.id) << i;
        EXPECT_EQ(item->IsSeparator(), want.id == wxID_SEPARATOR) << i;
        if (item->IsSeparator())
            continue;
        // The full label: a mnemonic would show here, and the accelerator after a tab.
        const wxString accelerator = want.accelerator;
        EXPECT_EQ(item->GetItemLabel(),
                  want.label + (accelerator.empty() ? wxString() : "\t" + accelerator));
        EXPECT_EQ(item->GetItemLabelText(), want.label);
        EXPECT_TRUE(item->GetHelp().empty()) << i;
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL) << i;
    }
}

TEST_F(ReportFrmTest, ShowsTheReportItsCreatorNamed)
{
    ASSERT_TRUE(wxMkdir("reports"));
    WriteReport(Rows(3, "g"), "reports/inny.htm");

    ReportFrm* frame = NewReportFrm();
    frame->reportFileName = "reports/inny.htm";
    frame->InitDialog();
    frame->Show(true);

    EXPECT_EQ(frame->reportFileName, "reports/inny.htm");
    EXPECT_TRUE(frame->htmlWindow->ToText().Contains("1003.000000 g"));
}

namespace
{

// Answers the report window's save dialog with `path`, after checking what it offers: the report's
// own name in the report's folder, reports only, and a question before a file is replaced.
ExpectDialog<wxFileDialog> SaveAs(const wxString& path, const wxString& offered,
                                  const wxString& folder, int answer = wxID_OK,
                                  CallSite site = Here())
{
    return ExpectDialog<wxFileDialog>([=](wxFileDialog* dialog) {
        ExpectEqualAt(site, "save dialog's title", dialog->GetMessage(), wxString("Zapisz jako"));
        ExpectEqualAt(site, "name offered", dialog->GetFilename(), offered);
        ExpectEqualAt(site, "folder offered", dialog->GetDirectory(), folder);
        ExpectEqualAt(site, "files listed", dialog->GetWildcard(),
                      wxString("Raport HTML (*.htm)|*.htm"));
        ExpectEqualAt(site, "save style",
                      dialog->GetWindowStyle() & (wxFD_SAVE | wxFD_OVERWRITE_PROMPT),
                      long(wxFD_SAVE | wxFD_OVERWRITE_PROMPT));
        ChoosePath(dialog, path, site);
        return answer;
    });
}

} // namespace

TEST_F(ReportFrmTest, SaveAsCopiesTheReportByteForByteUnderTheNameChosen)
{
    const wxString here = workingDirectory.Path();
    ASSERT_TRUE(wxMkdir("archiwum"));
    struct Case
    {
        wxString typed;
        wxString saved;
    };
    const Case cases[] = {
        {"kopia", "kopia.htm"},
        {"kopia-2.htm", "kopia-2.htm"},
        {"kopia.html", "kopia.html"},
        {"archiwum/waga 12", "archiwum/waga 12.htm"},
        // The dialog has asked whether to replace it.
        {"zajety.htm", "zajety.htm"},
    };
    ASSERT_TRUE(WriteBytes("zajety.htm", "an older file"));
    WriteReport(Rows(3, "g"));
    const std::string report = FileBytes(kReportFileName);
    for (const Case& c : cases)
    {
        ReportFrm* frame = NewReportFrm();
        frame->InitDialog();
        frame->Show(true);

        wxTEST_DIALOG(SendMenu(frame, 1009), SaveAs(here + "/" + c.typed, "raport.htm", here));

        EXPECT_EQ(FileBytes(c.saved), report) << c.typed;
        EXPECT_TRUE(IsOpen(frame)) << c.typed;
        EXPECT_EQ(frame->reportFileName, "raport.htm") << c.typed;
    }
    EXPECT_FALSE(wxFileExists("kopia-2.htm.htm"));
}

TEST_F(ReportFrmTest, SaveAsOffersTheNameOfTheReportShown)
{
    ASSERT_TRUE(wxMkdir("kalibracje"));
    const wxString folder = workingDirectory.Path() + "/kalibracje";
    WriteReport(Rows(2, "kg"), folder + "/waga-12.htm");
    ReportFrm* frame = NewReportFrm();
    frame->reportFileName = folder + "/waga-12.htm";
    frame->InitDialog();
    frame->Show(true);

    wxTEST_DIALOG(SendMenu(frame, 1009),
                  SaveAs(workingDirectory.Path() + "/dla klienta", "waga-12.htm", folder));

    EXPECT_EQ(FileBytes("dla klienta.htm"), FileBytes(folder + "/waga-12.htm"));
}

TEST_F(ReportFrmTest, SaveAsCancelledWritesNothing)
{
    WriteReport(Rows(3, "g"));
    ReportFrm* frame = NewReportFrm();
    frame->InitDialog();
    frame->Show(true);

    wxTEST_DIALOG(SendMenu(frame, 1009), SaveAs(workingDirectory.Path() + "/kopia", "raport.htm",
                                                workingDirectory.Path(), wxID_CANCEL));

    wxArrayString files;
    wxDir::GetAllFiles(workingDirectory.Path(), &files);
    EXPECT_EQ(files.size(), 1u);
}

TEST_F(ReportFrmTest, SaveAsThatFailsSaysWhichFileWasNotWritten)
{
    const wxString here = workingDirectory.Path();
    struct Case
    {
        const char* name;
        wxString typed;
        bool reportThere;
        wxString named;
    };
    const Case cases[] = {
        {"a name too long for the file system", wxString('k', 300), true,
         wxString('k', 300) + ".htm"},
        {"a folder in the way", "folder.htm", true, "folder.htm"},
        {"the report gone since it was shown", "kopia", false, "kopia.htm"},
    };
    ASSERT_TRUE(wxMkdir("folder.htm"));
    for (const Case& c : cases)
    {
        WriteReport(Rows(3, "g"));
        ReportFrm* frame = NewReportFrm();
        frame->InitDialog();
        frame->Show(true);
        if (!c.reportThere)
        {
            ASSERT_TRUE(wxRemoveFile(kReportFileName));
        }

        wxTEST_DIALOG(
            SendMenu(frame, 1009), SaveAs(here + "/" + c.typed, "raport.htm", here),
            ExpectMessage(ReportNotWritten(here + "/" + c.named), "Raport", wxOK | wxICON_ERROR));

        EXPECT_FALSE(wxFileExists(c.named)) << c.name;
        EXPECT_TRUE(IsOpen(frame)) << c.name;
    }
}

TEST_F(ReportFrmTest, TitleNamesTheLoadedReportAndStaysWhenTheFileIsMissing)
{
    struct Case
    {
        bool fileExists;
        wxString title;
    };
    const Case cases[] = {
        {true, L"HTML : Raport z wzorcowania"},
        {false, kTitle},
    };
    for (const Case& c : cases)
    {
        if (wxFileExists("raport.htm"))
            wxRemoveFile("raport.htm");
        if (c.fileExists)
            WriteReport(Rows(3, "g"));

        ReportFrm* frame = NewReportFrm();
        EXPECT_EQ(frame->GetTitle(), kTitle);
        frame->InitDialog();
        frame->Show(true);

        EXPECT_EQ(frame->reportFileName, "raport.htm");
        EXPECT_EQ(frame->GetTitle(), c.title) << c.fileExists;
        // Shown as a page, not as its markup, and decoded from its code page.
        const wxString shown = frame->htmlWindow->ToText();
        EXPECT_EQ(shown.Contains(L"Obciążenie wagi"), c.fileExists) << shown.utf8_string();
        EXPECT_EQ(shown.Contains("1003.000000 g"), c.fileExists);
        EXPECT_FALSE(shown.Contains("<td"));
    }
}

TEST_F(ReportFrmTest, ZamknijAndTheCloseBoxCloseOnlyThatWindow)
{
    struct Case
    {
        const char* name;
        void (*close)(ReportFrm*);
    };
    const Case cases[] = {
        {"Zamknij",
         [](ReportFrm* frame) {
             SendMenu(frame, 1008);
         }},
        {"close box",
         [](ReportFrm* frame) {
             EXPECT_TRUE(frame->Close());
         }},
    };
    for (const Case& c : cases)
    {
        wxFrame* main = new wxFrame(nullptr, wxID_ANY, "main");
        windows.push_back(main);
        ReportFrm* closed = NewReportFrm(main);
        ReportFrm* other = NewReportFrm(main);
        main->Show(true);
        closed->Show(true);
        other->Show(true);

        c.close(closed);
        wxTheApp->ProcessIdle();

        EXPECT_FALSE(IsOpen(closed)) << c.name;
        EXPECT_TRUE(IsOpen(other)) << c.name;
        EXPECT_TRUE(IsOpen(main)) << c.name;

        // Report windows still open go with the main window.
        DestroyTopLevel(main);
        EXPECT_FALSE(IsOpen(other)) << c.name;
    }
}

TEST_F(ReportFrmTest, EveryPrintedPageCarriesItsNumberThePageCountAndTheDate)
{
    const PointRows rows = Rows(120, "g");
    WriteReport(rows);
    ReportFrm* frame = NewReportFrm();
    SvgPrinting* printing = PrintToSvg(frame);

    const wxString dayBefore = Today();
    frame->InitDialog();
    const wxString dayAfter = Today();
    frame->Show(true);
    SendMenu(frame, 1006);

    const std::vector<std::string>& pages = printing->pages;
    ASSERT_GE(pages.size(), 3u);
    const int count = static_cast<int>(pages.size());
    for (int k = 1; k <= count; ++k)
    {
        const std::string& page = pages[k - 1];
        EXPECT_TRUE(Contains(page, wxString::Format("(%d/%d)", k, count))) << "page " << k;
        EXPECT_TRUE(Contains(page, kTitle)) << "page " << k;
        EXPECT_TRUE(Contains(page, "DATA: " + dayBefore) || Contains(page, "DATA: " + dayAfter))
            << "page " << k;
    }
    EXPECT_TRUE(Contains(pages.front(), L"Obciążenie wagi"));
    EXPECT_TRUE(Contains(pages.front(), rows.front().load));
    EXPECT_TRUE(Contains(pages.back(), rows.back().load));
}

TEST_F(ReportFrmTest, PrintDialogOpensWithEveryPageOfTheReportSelected)
{
    // Three pages on the default A4, none of them nearly full or nearly empty.
    WriteReport(Rows(75, "g"));
    ReportFrm* frame = NewReportFrm();
    SvgPrinting* printing = PrintToSvg(frame);
    frame->InitDialog();
    frame->Show(true);
    SendMenu(frame, 1006);

    ASSERT_EQ(printing->dialogs.size(), 1u);
    const wxPrintDialogData& dialog = printing->dialogs[0];
    EXPECT_TRUE(dialog.GetAllPages());
    EXPECT_FALSE(dialog.GetSelection());
    EXPECT_EQ(DialogRange(dialog), (PageRange{1, 3, 1, 3}));
    // wxGTK's dialog derives its range from the printout again.
    EXPECT_EQ(printing->printoutRanges[0], (PageRange{1, 3, 1, 3}));
    EXPECT_EQ(printing->pages.size(), 3u);
}

TEST_F(ReportFrmTest, PageSetupChosenEarlierGoesToEveryPrintDialogAndLaysOutThePages)
{
    // Three pages on portrait A4; more or fewer on other paper.
    struct Case
    {
        wxPaperSize paper;
        wxPrintOrientation orientation;
        bool morePages;
    };
    const Case cases[] = {
        {wxPAPER_A4, wxLANDSCAPE, true},
        {wxPAPER_A3, wxPORTRAIT, false},
    };
    WriteReport(Rows(75, "g"));
    for (const Case& c : cases)
    {
        ReportFrm* frame = NewReportFrm();
        SvgPrinting* printing = PrintToSvg(frame);
        frame->InitDialog();
        frame->Show(true);
        PageSetup(frame, c.paper, c.orientation);
        SendMenu(frame, 1006);
        SendMenu(frame, 1006);

        ASSERT_EQ(printing->dialogs.size(), 2u) << c.paper;
        const size_t printed = printing->pages.size();
        EXPECT_EQ(printed > 3, c.morePages) << c.paper << ": " << printed << " pages";
        EXPECT_NE(printed, 3u) << c.paper;
        for (size_t print = 0; print < printing->dialogs.size(); ++print)
        {
            wxPrintDialogData& dialog = printing->dialogs[print];
            EXPECT_EQ(dialog.GetPrintData().GetPaperId(), c.paper) << print;
            EXPECT_EQ(dialog.GetPrintData().GetOrientation(), c.orientation) << print;
            EXPECT_TRUE(dialog.GetAllPages()) << c.paper << " print " << print;
            // Counted on that paper before any printer laid the report out; a printer's own
            // resolution may put a page break a line apart.
            const int count = dialog.GetMaxPage();
            EXPECT_EQ(count > 3, c.morePages) << c.paper << ": " << count << " pages";
            EXPECT_EQ(DialogRange(dialog), (PageRange{1, count, 1, count})) << c.paper;
            EXPECT_EQ(printing->printoutRanges[print], DialogRange(dialog)) << c.paper;
        }
    }
}

TEST_F(ReportFrmTest, AReportWiderThanThePaperAsksOnceWhetherToPrintItCut)
{
    WriteReport(Rows(75, "g"));
    ReportFrm* frame = NewReportFrm();
    SvgPrinting* printing = PrintToSvg(frame);
    frame->InitDialog();
    frame->Show(true);
    // The table does not fit across portrait A5 within the margins.
    PageSetup(frame, wxPAPER_A5, wxPORTRAIT);

    // The toolkit asks, in its Polish texts, when the printer lays the report out; counting the
    // pages for the dialog asks nothing.
    wxTEST_DIALOG(SendMenu(frame, 1006), ExpectDialog<wxMessageDialog>([](wxMessageDialog* box) {
                      EXPECT_EQ(box->GetCaption(), "Drukowanie");
                      return int(wxID_OK);
                  }));

    ASSERT_EQ(printing->dialogs.size(), 1u);
    wxPrintDialogData& dialog = printing->dialogs[0];
    EXPECT_TRUE(dialog.GetAllPages());
    EXPECT_GT(dialog.GetMaxPage(), 3);
    EXPECT_EQ(DialogRange(dialog), (PageRange{1, dialog.GetMaxPage(), 1, dialog.GetMaxPage()}));
    EXPECT_EQ(printing->printoutRanges[0], DialogRange(dialog));
    EXPECT_GT(printing->pages.size(), 3u);
}

TEST_F(ReportFrmTest, CtrlPPrintsAndEscapeOrCtrlWCloses)
{
    struct Case
    {
        const char* name;
        int key;
        int modifiers;
        bool prints;
    };
    const Case cases[] = {
        {"Ctrl+P", 'P', wxMOD_CONTROL, true},
        {"Ctrl+W", 'W', wxMOD_CONTROL, false},
        {"Escape", WXK_ESCAPE, wxMOD_NONE, false},
    };
    WriteReport(Rows(3, "g"));
    for (const Case& c : cases)
    {
        ReportFrm* frame = NewReportFrm();
        SvgPrinting* printing = PrintToSvg(frame);
        frame->InitDialog();
        frame->Show(true);
        frame->Raise();
        // Into the report view, where the focus is while the user reads it.
        MouseClickOn(frame->htmlWindow);
        ASSERT_TRUE(WaitFor(std::string("the focus in the report view, before ") + c.name,
                            [frame] { return frame->htmlWindow->HasFocus(); }));

        wxUIActionSimulator().Char(c.key, c.modifiers);
        const auto done = [&] {
            wxTheApp->ProcessIdle();
            return c.prints ? !printing->dialogs.empty() : !IsOpen(frame);
        };
        WaitFor(std::string("what ") + c.name + " does", done);
        if (c.prints)
        {
            EXPECT_EQ(printing->dialogs.size(), 1u) << c.name;
            EXPECT_EQ(printing->pages.size(), 1u) << c.name;
            EXPECT_TRUE(IsOpen(frame)) << c.name;
            frame->Destroy();
        }
        wxTheApp->ProcessIdle();
    }
}

TEST_F(ReportFrmTest, CtrlSAsksWhereToSaveACopy)
{
    WriteReport(Rows(3, "g"));
    ReportFrm* frame = NewReportFrm();
    frame->InitDialog();
    frame->Show(true);
    frame->Raise();
    MouseClickOn(frame->htmlWindow);
    ASSERT_TRUE(
        WaitFor("the focus in the report view", [frame] { return frame->htmlWindow->HasFocus(); }));

    const wxString here = workingDirectory.Path();
    wxTEST_DIALOG(
        {
            wxUIActionSimulator().Char('S', wxMOD_CONTROL);
            WaitFor("the copy saved", [] { return wxFileExists("kopia.htm"); });
        },
        SaveAs(here + "/kopia", "raport.htm", here));

    EXPECT_EQ(FileBytes("kopia.htm"), FileBytes(kReportFileName));
}

TEST_F(ReportFrmTest, PrintingReadsTheFileAgainWhileTheViewKeepsWhatItLoaded)
{
    WriteReport(Rows(3, "kg"));
    ReportFrm* frame = NewReportFrm();
    SvgPrinting* printing = PrintToSvg(frame);
    frame->InitDialog();
    frame->Show(true);

    WriteReport(Rows(2, "mg"));
    SendMenu(frame, 1006);

    ASSERT_EQ(printing->pages.size(), 1u);
    EXPECT_TRUE(Contains(printing->pages[0], "1002.000000 mg"));
    EXPECT_FALSE(Contains(printing->pages[0], "kg"));
    EXPECT_TRUE(frame->htmlWindow->ToText().Contains("1003.000000 kg"));
}
