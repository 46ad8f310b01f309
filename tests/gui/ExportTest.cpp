#include "gui/MainFrmDrivers.h"
#include "support/FileBytes.h"
#include "support/ReportSamples.h"

#include "core/report/ClipboardHtml.h"
#include "ui/HtmlClipboardData.h"
#include "ui/ReportFrm.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace
{

std::vector<ReportFrm*> ReportWindows(MainFrm* frame)
{
    std::vector<ReportFrm*> windows;
    for (wxWindow* child : frame->GetChildren())
        if (auto* report = dynamic_cast<ReportFrm*>(child))
            if (!wxPendingDelete.Member(report))
                windows.push_back(report);
    return windows;
}

wxString ClipboardContents()
{
    wxTextDataObject text;
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->GetData(text);
        wxTheClipboard->Close();
    }
    return text.GetText();
}

// What the toolkit reads back of a text it put on the clipboard: Windows keeps a text's line
// ends there as CR LF, which the toolkit then reads as LF; elsewhere the text itself.
wxString AsReadBackFromTheClipboard(const wxString& text)
{
    const wxTextDataObject copied(text);
    std::vector<char> bytes(copied.GetDataSize());
    copied.GetDataHere(bytes.data());
    wxTextDataObject read;
    read.SetData(bytes.size(), bytes.data());
    return read.GetText();
}

// The HTML on the clipboard, without the line breaks around it that Windows' HTML format adds.
wxString ClipboardHtmlContents()
{
    wxHTMLDataObject html;
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->GetData(html);
        wxTheClipboard->Close();
    }
    return html.GetHTML().Trim(false).Trim(true);
}

// What a shell command prints, byte for byte. The command may need this process to answer
// it (a clipboard request does), so events are pumped while it runs.
std::string CommandOutput(const char* command)
{
    std::string bytes;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        if (FILE* pipe = popen(command, "r"))
        {
            char buffer[256];
            size_t read;
            while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
                bytes.append(buffer, read);
            pclose(pipe);
        }
        done = true;
    });
    WaitFor(
        "the clipboard read back", [&] { return done.load(); }, 10000);
    reader.join();
    return bytes;
}

const wxString kCopied =
    wxString::FromUTF8("Dane z tabeli zostały pomyślnie skopiowane do pamięci.");

// Each test works in a directory of its own, where the report is written.
class ExportTest : public MainFrmTest
{
protected:
    void AddPoints(std::initializer_list<const char*> loads)
    {
        // A division of 0: no scale uncertainty, so every stored uncertainty is 0.
        FillScale(frame, "0", "1000", "0");
        for (const char* load : loads)
            StoreBarePoint(frame, load);
    }

    ScopedWorkingDirectory m_directory;
};

} // namespace

// A report of no points would take the place of the last real one: the user is told instead,
// whatever else the window holds.
TEST_F(ExportTest, EmptyTableWritesNoReportAndKeepsTheLastOne)
{
    const std::string last = "the last real report";
    {
        wxFFile file("raport.htm", "wb");
        ASSERT_TRUE(file.Write(last.data(), last.size()) == last.size());
    }
    const auto refused = [this, &last] {
        wxTEST_DIALOG(Click(frame->btReport),
                      ExpectMessage(wxString::FromUTF8("Tabela punktów wzorcowania jest pusta."),
                                    "Raport z wzorcowania", wxOK | wxICON_INFORMATION));
        EXPECT_TRUE(ReportWindows(frame).empty());
        EXPECT_EQ(FileBytes("raport.htm"), last);
    };
    refused();

    frame->Model().SetIdentification(SampleIdentification());
    FillScale(frame, "1", "1000", "0,01");
    refused();

    // Standards and readings make no point until it is stored.
    frame->tcVerCurrentLoad->SetValue("150");
    wxTEST_DIALOG(Click(frame->btNewWeight),
                  AnswerStandard({"100", "0,001", "0.0016", "2"}, kNewStandard));
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("150.002"));
    refused();
    // No report holds them: closing still asks.
    wxTEST_DIALOG(EXPECT_FALSE(frame->Close()),
                  ExpectUnsavedQuestion("Zamykanie programu", wxID_CANCEL));

    wxDir dir(wxGetCwd());
    wxString name;
    ASSERT_TRUE(dir.GetFirst(&name));
    EXPECT_EQ(name, "raport.htm");
    EXPECT_FALSE(dir.GetNext(&name)) << name;
}

// Who and what was calibrated heads the report, and the coverage factor ends it; the report
// window shows that file.
TEST_F(ExportTest, IdentificationGivesTheReferenceRecord)
{
    CalibrateSamplePoints(frame);
    frame->Model().SetIdentification(SampleIdentification());
    Click(frame->btReport);

    EXPECT_EQ(FileBytes("raport.htm"),
              FileBytes(GRAVIK_TEST_DATA_DIR "/report-with-identification.htm"));
    const std::vector<ReportFrm*> windows = ReportWindows(frame);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(windows[0]->IsShown());
    EXPECT_EQ(windows[0]->GetTitle(), "HTML : Raport z wzorcowania");
    EXPECT_EQ(windows[0]->reportFileName, "raport.htm");
    const wxString shown = windows[0]->htmlWindow->ToText();
    EXPECT_TRUE(shown.Contains(L"Zakład Mięsny „Kowalski & Syn” Sp. z o.o.")) << shown;
    EXPECT_TRUE(shown.Contains(L"Søren <Nord> ApS")) << shown;
}

// Points calibrated in the window give the file the Linux build wrote for them when the
// reference was made, byte for byte: every platform's build writes the same report.
TEST_F(ExportTest, CalibratedPointsGiveTheReferenceReportOnEveryPlatform)
{
    CalibrateSamplePoints(frame);
    Click(frame->btReport);

    EXPECT_EQ(FileBytes("raport.htm"),
              FileBytes(GRAVIK_TEST_DATA_DIR "/report-calibrated-points.htm"));
}

TEST_F(ExportTest, EveryPressWritesTheFileAnewAndOpensOneMoreWindow)
{
    AddPoints({"1"});
    Click(frame->btReport);
    const std::string first = FileBytes("raport.htm");
    AddPoints({"2"});
    Click(frame->btReport);
    const std::string second = FileBytes("raport.htm");

    EXPECT_EQ(ReportWindows(frame).size(), 2u);
    EXPECT_NE(first.find("1.000000 g"), std::string::npos);
    EXPECT_EQ(first.find("2.000000 g"), std::string::npos);
    EXPECT_NE(second.find("<tr><td align=\"center\">1.000000 g</td>"), std::string::npos);
    EXPECT_NE(second.find("<tr><td align=\"center\">2.000000 g</td>"), std::string::npos);
}

TEST_F(ExportTest, UnwritableReportShowsErrorAndOpensNoWindow)
{
    ASSERT_TRUE(wxMkdir("raport.htm"));
    AddPoints({"1"});

    wxTEST_DIALOG(
        Click(frame->btReport),
        ExpectMessage(wxString::FromUTF8("Nie można zapisać raportu do pliku raport.htm."),
                      "Raport", wxOK | wxICON_ERROR));

    EXPECT_TRUE(ReportWindows(frame).empty());
    EXPECT_TRUE(wxDirExists("raport.htm"));
    wxDir dir(wxGetCwd());
    wxString leftover;
    EXPECT_FALSE(dir.GetFirst(&leftover, wxEmptyString, wxDIR_FILES)) << leftover;
}

TEST_F(ExportTest, ClipboardGetsTheTableAsTabsAndCarriageReturns)
{
    AddPoints({"1", "20", "300"});
    wxTEST_DIALOG(Click(frame->btVerCopyToClipboard),
                  ExpectMessage(kCopied, "Kopiowanie do schowka", wxOK | wxICON_INFORMATION));

    const wxString expected = "1.000000 g\t0.000000 g\t0.000000 g\r"
                              "20.000000 g\t0.000000 g\t0.000000 g\r"
                              "300.000000 g\t0.000000 g\t0.000000 g\r";
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 3);
    ASSERT_EQ(ClipboardContents(), expected);

    // Another program sees exactly these bytes while Gravik runs.
    EXPECT_EQ(CommandOutput("timeout 5 xclip -o -selection clipboard"), expected.utf8_string());
}

// Beside the text, the same table as HTML, from which a spreadsheet takes the numbers.
TEST_F(ExportTest, ClipboardHoldsTheTableAlsoAsHtml)
{
    AddPoints({"1", "20"});
    wxTEST_DIALOG(Click(frame->btVerCopyToClipboard),
                  ExpectMessage(kCopied, "Kopiowanie do schowka", wxOK | wxICON_INFORMATION));

    const PointRows rows = {{"1.000000 g", "0.000000 g", "0.000000 g"},
                            {"20.000000 g", "0.000000 g", "0.000000 g"}};
    EXPECT_EQ(ClipboardContents(),
              AsReadBackFromTheClipboard("1.000000 g\t0.000000 g\t0.000000 g\r"
                                         "20.000000 g\t0.000000 g\t0.000000 g\r"));
    const wxString html = ClipboardHtmlContents();
    EXPECT_EQ(html, wxString(ClipboardHtml(rows)).Trim(true));
    EXPECT_NE(html.find("<td sdval=\"20\""), wxString::npos) << html;
}

// Other programs see one item offered both ways, each exactly as built.
TEST_F(ExportTest, OtherProgramsGetTextAndHtmlOfTheSameCopy)
{
    AddPoints({"1", "20"});
    wxTEST_DIALOG(Click(frame->btVerCopyToClipboard),
                  ExpectMessage(kCopied, "Kopiowanie do schowka", wxOK | wxICON_INFORMATION));

    const PointRows rows = {{"1.000000 g", "0.000000 g", "0.000000 g"},
                            {"20.000000 g", "0.000000 g", "0.000000 g"}};
    const std::string targets = CommandOutput("timeout 5 xclip -o -selection clipboard -t TARGETS");
    EXPECT_NE(targets.find("UTF8_STRING\n"), std::string::npos) << targets;
    EXPECT_NE(targets.find("text/html\n"), std::string::npos) << targets;
    EXPECT_EQ(CommandOutput("timeout 5 xclip -o -selection clipboard -t text/html"),
              ClipboardHtml(rows).utf8_string());
    EXPECT_EQ(CommandOutput("timeout 5 xclip -o -selection clipboard"),
              ClipboardText(rows).utf8_string());
}

// What a pasting program asks for, it gets, and not a byte past the room it made.
TEST(HtmlClipboardData, WritesNoMoreThanTheSizeItAnnounces)
{
    const wxString html = ClipboardHtml({{"1.000000 g", "0.000000 g", "0.000000 g"}});
    const HtmlClipboardData data(html);
    const size_t size = data.GetDataSize(wxDF_HTML);
    std::vector<char> buffer(size + 1, '#');

    ASSERT_TRUE(data.GetDataHere(wxDF_HTML, buffer.data()));
    EXPECT_EQ(buffer[size], '#');
    EXPECT_NE(std::string(buffer.data(), size).find(html.utf8_string()), std::string::npos);
}

TEST_F(ExportTest, EmptyTableCopiesEmptyText)
{
    wxTheClipboard->Open();
    wxTheClipboard->SetData(new wxTextDataObject("old"));
    wxTheClipboard->Close();

    wxTEST_DIALOG(Click(frame->btVerCopyToClipboard),
                  ExpectMessage(kCopied, "Kopiowanie do schowka", wxOK | wxICON_INFORMATION));
    EXPECT_EQ(ClipboardContents(), "");
    EXPECT_EQ(ClipboardHtmlContents(), wxString(ClipboardHtml({})).Trim(true));
}
