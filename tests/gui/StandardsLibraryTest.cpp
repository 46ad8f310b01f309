#include "gui/LayoutChecks.h"
#include "gui/MainFrmDrivers.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "core/library/StandardsCsv.h"
#include "core/library/StandardsLibrary.h"
#include "core/record/Journal.h"
#include "support/FileBytes.h"
#include "ui/LibraryStandardDlg.h"
#include "ui/StandardsLibraryDlg.h"
#include "ui/look/Look.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

const wxString kLibraryCaption = L"Biblioteka wzorców";
const wxString kMakeUpCaption = L"Dobieranie wzorców";
const wxString kPickCaption = "Parametry wzorca";
const wxString kAddCaption = "Dodawanie punktu wzorcowania";

// Three weights of one set, as a certificate lists them; the 20 g twice, the second starred.
LibraryStandard Weight(const wxString& marking, const wxString& nominalMass,
                       const wxString& unit = "g", const wxString& validUntil = "2099-12-31")
{
    return {marking, "A", nominalMass, unit, "F1", "0.00002", "0.00003", "2", "SW-1", validUntil};
}

// The library window's answer: what the user does in it, then "Zamknij".
ExpectDialog<StandardsLibraryDlg> InLibrary(std::function<void(StandardsLibraryDlg*)> act)
{
    return ExpectDialog<StandardsLibraryDlg>([act](StandardsLibraryDlg* dialog) {
        EXPECT_EQ(dialog->GetTitle(), kLibraryCaption);
        act(dialog);
        return int(wxID_CANCEL);
    });
}

// The standard dialog of the library: its fields as `fill` leaves them, then "Zapisz".
ExpectDialog<LibraryStandardDlg> SaveStandard(std::function<void(LibraryStandardDlg*)> fill)
{
    return ExpectDialog<LibraryStandardDlg>([fill](LibraryStandardDlg* dialog) {
        fill(dialog);
        Click(dialog->btSave);
        return dialog->GetReturnCode();
    });
}

void Fill(LibraryStandardDlg* dialog, const LibraryStandard& standard)
{
    dialog->tcMarking->SetValue(standard.marking);
    dialog->tcSet->SetValue(standard.set);
    dialog->tcNominalMass->SetValue(standard.nominalMass);
    dialog->chUnit->SetStringSelection(standard.unit);
    dialog->chClass->SetStringSelection(standard.massClass);
    dialog->tcError->SetValue(standard.error);
    dialog->tcUncertainty->SetValue(standard.uncertainty);
    dialog->tcCoefficient->SetValue(standard.coefficient);
    dialog->tcCertificate->SetValue(standard.certificate);
    dialog->tcValidUntil->SetValue(standard.validUntil);
    dialog->tcDrift->SetValue(standard.drift);
}

void ChooseRow(wxListCtrl* list, long row)
{
    list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

// Picks the entry of "Z biblioteki:" that begins with `marking`, as a user's choice reports it.
void Pick(WeightDlg* dialog, const wxString& marking)
{
    const int entry = [&] {
        for (unsigned i = 0; i < dialog->chLibrary->GetCount(); ++i)
            if (dialog->chLibrary->GetString(i).StartsWith(marking + " "))
                return int(i);
        return wxNOT_FOUND;
    }();
    ASSERT_NE(entry, wxNOT_FOUND) << marking;
    dialog->chLibrary->SetSelection(entry);
    wxCommandEvent chosen(wxEVT_CHOICE, dialog->chLibrary->GetId());
    chosen.SetEventObject(dialog->chLibrary);
    chosen.SetInt(entry);
    dialog->chLibrary->ProcessWindowEvent(chosen);
}

std::vector<wxString> Entries(const wxChoice* choice)
{
    std::vector<wxString> entries;
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        entries.push_back(choice->GetString(i));
    return entries;
}

StandardFields Shown(const WeightDlg* dialog)
{
    return {dialog->tcNominalMass->GetValue(), dialog->tcError->GetValue(),
            dialog->tcUncertainity->GetValue(), dialog->tcCoefficient->GetValue()};
}

// The standard dialog opened for a new standard: `act` picks and types, then "Zapisz".
ExpectDialog<WeightDlg> NewStandard(std::function<void(WeightDlg*)> act)
{
    return ExpectDialog<WeightDlg>([act](WeightDlg* dialog) {
        dialog->InitDialog();
        act(dialog);
        Click(dialog->btSave);
        return dialog->GetReturnCode();
    });
}

class LibraryWindowTest : public MainFrmTest
{
protected:
    // Each test starts with no library. The data folder is a scratch one on Linux (see the
    // tests' main); on Windows it is the test prefix's own, which the settings share.
    void SetUp() override
    {
        RemoveLibraryFiles();
        MainFrmTest::SetUp();
        frame->KeepStandardsLibrary(StandardsLibraryPath());
    }

    void TearDown() override
    {
        MainFrmTest::TearDown();
        RemoveLibraryFiles();
    }

    // The library's file and those set aside beside it.
    static wxArrayString LibraryFiles()
    {
        wxArrayString files;
        const wxString folder = wxFileName(StandardsLibraryPath()).GetPath();
        if (wxDirExists(folder))
            wxDir::GetAllFiles(folder, &files, "standards*", wxDIR_FILES);
        return files;
    }

    static void RemoveLibraryFiles()
    {
        for (const wxString& file : LibraryFiles())
            wxRemoveFile(file);
    }

    void Menu(int id)
    {
        wxCommandEvent chosen(wxEVT_MENU, id);
        chosen.SetEventObject(frame);
        frame->ProcessWindowEvent(chosen);
    }

    // What the library file holds now.
    StandardsLibrary Saved() const
    {
        return LoadStandardsLibrary(StandardsLibraryPath(), wxDateTime::Now()).library;
    }

    // Puts `standards` in the library through its window, each added as a user adds one.
    void AddToLibrary(const std::vector<LibraryStandard>& standards)
    {
        for (const LibraryStandard& standard : standards)
            wxTEST_DIALOG(
                Menu(MainFrm::ID_MNU_STANDARDSLIBRARY),
                InLibrary([](StandardsLibraryDlg* dialog) { Click(dialog->btAdd); }),
                SaveStandard([standard](LibraryStandardDlg* dialog) { Fill(dialog, standard); }));
    }
};

} // namespace

TEST_F(LibraryWindowTest, MenuBarOffersTheLibraryBetweenFileAndBalance)
{
    const wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_GE(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), L"&Plik");
    EXPECT_EQ(bar->GetMenuLabel(1), L"&Wzorce");
    EXPECT_EQ(bar->GetMenu(1)->GetLabel(MainFrm::ID_MNU_STANDARDSLIBRARY),
              L"&Biblioteka wzorców...");
}

// Each standard is added, changed and removed through one dialog that checks it, and each change
// is on disk as soon as it is made.
TEST_F(LibraryWindowTest, AddEditAndDeleteAreSavedAtOnce)
{
    LibraryStandard hundred = Weight("F1-100g", "100");
    wxTEST_DIALOG(
        Menu(MainFrm::ID_MNU_STANDARDSLIBRARY), InLibrary([](StandardsLibraryDlg* dialog) {
            EXPECT_EQ(dialog->lstStandards->GetColumnCount(), 9);
            Click(dialog->btAdd);
            EXPECT_EQ(Row(dialog->lstStandards, 0),
                      (std::vector<wxString>{"F1-100g", "A", "100 g", "F1", "0.00002", "0.00003",
                                             "2", "SW-1", "2099-12-31"}));
        }),
        ExpectDialog<LibraryStandardDlg>([hundred](LibraryStandardDlg* dialog) {
            // A new standard starts in grams with k 2.
            EXPECT_EQ(dialog->chUnit->GetStringSelection(), "g");
            EXPECT_EQ(dialog->tcCoefficient->GetValue(), "2");
            EXPECT_EQ(Entries(dialog->chClass),
                      (std::vector<wxString>{"", "E1", "E2", "F1", "F2", "M1", "M2", "M3"}));
            LibraryStandard negative = hundred;
            negative.uncertainty = "-0,00003";
            Fill(dialog, negative);
            Click(dialog->btSave);
            EXPECT_EQ(dialog->GetReturnCode(), 0) << "refused, still open";
            LibraryStandard noDay = hundred;
            noDay.validUntil = "2026-02-30";
            Fill(dialog, noDay);
            Click(dialog->btSave);
            Fill(dialog, hundred);
            Click(dialog->btSave);
            return dialog->GetReturnCode();
        }),
        ExpectMessage(L"Niepewność rozszerzona wzorca nie może być ujemna.", L"Nowy wzorzec",
                      wxICON_INFORMATION),
        ExpectMessage(
            L"Data ważności świadectwa powinna być istniejącym dniem zapisanym jako RRRR-MM-DD.",
            L"Nowy wzorzec", wxICON_INFORMATION));
    ASSERT_EQ(frame->Library().Standards().size(), 1u);
    EXPECT_EQ(frame->Library().Standards()[0], hundred);
    EXPECT_TRUE(Saved() == frame->Library());

    // Sorted by set and nominal mass, whatever the order of adding and the units.
    AddToLibrary({Weight("F1-50g", "0.05", "kg"), Weight("F1-200mg", "200", "mg")});
    const std::vector<wxString> markings = {"F1-200mg", "F1-50g", "F1-100g"};
    wxTEST_DIALOG(
        Menu(MainFrm::ID_MNU_STANDARDSLIBRARY), InLibrary([&markings](StandardsLibraryDlg* dialog) {
            EXPECT_EQ(Column(dialog->lstStandards, 0), markings);
            // Editing without a row chosen is refused.
            Click(dialog->btEdit);
            ChooseRow(dialog->lstStandards, 2);
            Click(dialog->btEdit);
            EXPECT_EQ(CellText(dialog->lstStandards, 2, 7), "SW-2");
        }),
        ExpectMessage(L"Nie wybrano wzorca z listy.", kLibraryCaption, wxICON_INFORMATION),
        SaveStandard([](LibraryStandardDlg* dialog) {
            EXPECT_EQ(dialog->GetTitle(), L"Edycja wzorca");
            EXPECT_EQ(dialog->tcMarking->GetValue(), "F1-100g");
            dialog->tcCertificate->SetValue("SW-2");
        }));
    EXPECT_EQ(Saved().Standards()[2].certificate, "SW-2");

    // Removing asks first; "Nie" keeps it.
    for (int answer : {wxID_NO, wxID_YES})
        wxTEST_DIALOG(Menu(MainFrm::ID_MNU_STANDARDSLIBRARY),
                      InLibrary([](StandardsLibraryDlg* dialog) {
                          ChooseRow(dialog->lstStandards, 0);
                          Click(dialog->btDelete);
                      }),
                      ExpectMessage(L"Czy na pewno chcesz usunąć wzorzec F1-200mg z biblioteki?",
                                    kLibraryCaption, wxYES_NO | wxICON_QUESTION, answer));
    ASSERT_EQ(Saved().Standards().size(), 2u);
    EXPECT_EQ(Saved().Standards()[0].marking, "F1-50g");
    EXPECT_TRUE(Saved() == frame->Library());
}

// "Zapisz" with no field changed is no change: the library file is not written again. A field
// changed is.
TEST_F(LibraryWindowTest, EditSavedAsItCameLeavesTheFileAlone)
{
    const LibraryStandard typed = {"F1-100g", "A",        "100,0", "g",    "F1",
                                   "0,00002", "0,000030", "2",     "SW-1", "2099-12-31"};
    AddToLibrary({typed});
    ASSERT_TRUE(wxRemoveFile(StandardsLibraryPath()));
    const auto edit = [this](std::function<void(LibraryStandardDlg*)> fill) {
        wxTEST_DIALOG(Menu(MainFrm::ID_MNU_STANDARDSLIBRARY),
                      InLibrary([](StandardsLibraryDlg* dialog) {
                          ChooseRow(dialog->lstStandards, 0);
                          Click(dialog->btEdit);
                      }),
                      SaveStandard(fill));
    };

    edit([&typed](LibraryStandardDlg* dialog) { EXPECT_EQ(dialog->Standard(), typed); });
    EXPECT_FALSE(wxFileExists(StandardsLibraryPath()));
    EXPECT_EQ(frame->Library().Standards(), std::vector<LibraryStandard>{typed});

    edit([](LibraryStandardDlg* dialog) { dialog->tcCertificate->SetValue("SW-2"); });
    EXPECT_EQ(Saved().Standards().at(0).certificate, "SW-2");
}

// A standard whose certificate has passed stands out in the list: in the warning colour, and with
// "(nieważne)" after its date for whoever does not tell the colour. A certificate is valid
// through the day its date names; one without a date never passes.
TEST_F(LibraryWindowTest, PassedCertificatesAreMarkedInTheList)
{
    const wxDateTime today = wxDateTime::Today();
    const wxString yesterday = (today - wxDateSpan::Day()).FormatISODate();
    AddToLibrary({Weight("F1-1g", "1", "g", yesterday),
                  Weight("F1-2g", "2", "g", today.FormatISODate()), Weight("F1-5g", "5", "g", "")});
    const struct
    {
        wxString date;
        bool passed;
    } rows[] = {
        {yesterday + L" (nieważne)", true},
        {today.FormatISODate(), false},
        {"", false},
    };
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_STANDARDSLIBRARY),
                  InLibrary([&rows](StandardsLibraryDlg* dialog) {
                      const wxListCtrl* list = dialog->lstStandards;
                      ASSERT_EQ(list->GetItemCount(), 3);
                      for (long row = 0; row < 3; ++row)
                      {
                          EXPECT_EQ(CellText(list, row, 8), rows[row].date) << "row " << row;
                          EXPECT_EQ(list->GetItemTextColour(row) == kDarkOrange, rows[row].passed)
                              << "row " << row;
                      }
                      // The date and its word fit the column, with the list's margins.
                      EXPECT_GE(list->GetColumnWidth(8), list->GetTextExtent(rows[0].date).x + 8);
                  }));
}

// A file with a row that cannot be read lists the row with its reason, and nothing is imported
// until the user agrees to import the rest.
TEST_F(LibraryWindowTest, ImportWithABadRowAsksBeforeImportingTheRest)
{
    ScopedWorkingDirectory folder;
    const wxString csv = wxFileName(folder.Path(), "wzorce.csv").GetFullPath();
    // As a spreadsheet saves it: a byte order mark, semicolons, decimal commas.
    const std::string bytes =
        "\xEF\xBB\xBFOznaczenie;Zestaw;Masa nominalna;Jednostka;Klasa;Błąd;"
        "Niepewność rozszerzona;Współczynnik rozszerzenia;Numer świadectwa;Ważne do\r\n"
        "F1-100g;A;100;g;F1;0,00002;0,00003;2;SW-1;2099-12-31\r\n"
        "F1-50g;A;50;g;F1;0,00001;-0,00002;2;SW-1;2099-12-31\r\n"
        "F1-20g;A;20;g;F1;0,00001;0,00002;2;SW-1;2099-12-31\r\n";
    wxFFile file(csv, "wb");
    ASSERT_EQ(file.Write(bytes.data(), bytes.size()), bytes.size());
    ASSERT_TRUE(file.Close());

    const auto importFile = [](StandardsLibraryDlg* dialog) {
        Click(dialog->btImport);
    };
    const auto choose = [&csv] {
        return ExpectDialog<wxFileDialog>([csv](wxFileDialog* dialog) {
            ChoosePath(dialog, csv);
            return int(wxID_OK);
        });
    };
    const wxString question = L"Nie można odczytać tych wierszy pliku:\n"
                              L"wiersz 3: Niepewność rozszerzona wzorca nie może być ujemna.\n\n"
                              L"Czy zaimportować pozostałe wzorce (2)?";
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_STANDARDSLIBRARY), InLibrary(importFile), choose(),
                  ExpectMessage(question, kLibraryCaption, wxYES_NO | wxICON_QUESTION, wxID_NO));
    EXPECT_TRUE(frame->Library().Standards().empty());
    EXPECT_FALSE(wxFileExists(StandardsLibraryPath()));

    wxTEST_DIALOG(
        Menu(MainFrm::ID_MNU_STANDARDSLIBRARY), InLibrary([&](StandardsLibraryDlg* dialog) {
            importFile(dialog);
            EXPECT_EQ(Column(dialog->lstStandards, 0),
                      (std::vector<wxString>{"F1-20g", "F1-100g"}));
        }),
        choose(), ExpectMessage(question, kLibraryCaption, wxYES_NO | wxICON_QUESTION, wxID_YES));
    ASSERT_EQ(Saved().Standards().size(), 2u);
    EXPECT_EQ(Saved().Standards()[1].error, "0,00002");

    // A file of which no row can be read asks nothing: it says why and takes nothing.
    const std::string bad = "marking,set,nominal,unit,error,uncertainty,k\n"
                            "F1-5g,B,5,lb,0,0,2\n";
    wxFFile badFile(csv, "wb");
    ASSERT_EQ(badFile.Write(bad.data(), bad.size()), bad.size());
    ASSERT_TRUE(badFile.Close());
    wxTEST_DIALOG(
        Menu(MainFrm::ID_MNU_STANDARDSLIBRARY), InLibrary(importFile), choose(),
        ExpectMessage(L"Nie można odczytać tych wierszy pliku:\n"
                      L"wiersz 2: Jednostka masy wzorca powinna być jedną z: mg, g, kg, t.\n",
                      kLibraryCaption, wxOK | wxICON_WARNING));
    EXPECT_EQ(Saved().Standards().size(), 2u);
    EXPECT_TRUE(Saved() == frame->Library());
}

// The library exported is a CSV file that reads back as the same standards.
TEST_F(LibraryWindowTest, ExportWritesTheLibraryAsCsv)
{
    AddToLibrary({Weight("F1-100g", "100"), Weight(L"Ś-2*", "2", "mg")});
    ScopedWorkingDirectory folder;
    const wxString csv = wxFileName(folder.Path(), "wzorce.csv").GetFullPath();
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_STANDARDSLIBRARY),
                  InLibrary([](StandardsLibraryDlg* dialog) { Click(dialog->btExport); }),
                  ExpectDialog<wxFileDialog>([csv](wxFileDialog* dialog) {
                      EXPECT_EQ(dialog->GetFilename(), "wzorce.csv");
                      ChoosePath(dialog, csv);
                      return int(wxID_OK);
                  }));
    const StandardsCsvRead read = ReadStandardsCsv(FileBytes(csv));
    EXPECT_TRUE(read.refused.empty());
    EXPECT_EQ(read.read, frame->Library().Standards());
}

// A library that cannot be read is not half-read: the program starts with none, says so, and
// leaves the file for the user.
TEST_F(LibraryWindowTest, UnreadableLibraryIsSetAsideWithANotice)
{
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(StandardsLibraryPath()).GetPath(), wxS_DIR_DEFAULT,
                                  wxPATH_MKDIR_FULL));
    const std::string cut = "{\"format\": \"gravik-standards\", \"ver";
    wxFFile broken(StandardsLibraryPath(), "wb");
    ASSERT_EQ(broken.Write(cut.data(), cut.size()), cut.size());
    ASSERT_TRUE(broken.Close());
    wxString notice;
    wxTEST_DIALOG(frame->KeepStandardsLibrary(StandardsLibraryPath()),
                  ExpectDialog<wxMessageDialog>([&notice](wxMessageDialog* box) {
                      EXPECT_EQ(box->GetCaption(), kLibraryCaption);
                      notice = box->GetMessage();
                      return int(wxID_OK);
                  }));
    EXPECT_FALSE(notice.empty());
    EXPECT_TRUE(frame->Library().Standards().empty());
    EXPECT_FALSE(wxFileExists(StandardsLibraryPath()));
    EXPECT_EQ(LibraryFiles().size(), 1u) << "the file set aside";
}

// What is added survives the window: a new main window reads the same library.
TEST_F(LibraryWindowTest, LibrarySurvivesARestart)
{
    AddToLibrary({Weight("F1-100g", "100"), Weight("2*", "2")});
    const StandardsLibrary before = frame->Library();
    DestroyTopLevel(frame);
    frame = CreateMainWindow();
    frame->Show(true);
    frame->KeepStandardsLibrary(StandardsLibraryPath());
    EXPECT_TRUE(frame->Library() == before);
    EXPECT_EQ(frame->Library().Standards().size(), 2u);
}

// "Z biblioteki:" offers the standards the nominal mass typed so far points to; a pick fills the
// four fields, moved exactly into the calibration's unit, and the standard keeps its marking in
// the list and the journal while its values are the library's.
TEST_F(LibraryWindowTest, PickFillsTheDialogInTheCalibrationsUnitAndKeepsTheMarking)
{
    AddToLibrary(
        {Weight("F1-100g", "100"), Weight("F1-500mg", "500", "mg"), Weight("F1-1kg", "1", "kg")});
    SelectUnit(frame, 2); // kg
    FillScale(frame, "0", "10", "0.0001");
    wxTEST_DIALOG(
        Click(frame->btNewWeight), NewStandard([](WeightDlg* dialog) {
            // Nothing typed yet: every standard, by nominal mass.
            EXPECT_EQ(Entries(dialog->chLibrary),
                      (std::vector<wxString>{"", "F1-500mg  0.0005 kg (A)", "F1-100g  0.1 kg (A)",
                                             "F1-1kg  1 kg (A)"}));
            dialog->tcNominalMass->SetValue("0,1");
            EXPECT_EQ(Entries(dialog->chLibrary),
                      (std::vector<wxString>{"", "F1-100g  0.1 kg (A)"}));
            Pick(dialog, "F1-100g");
            EXPECT_EQ(Shown(dialog), (StandardFields{"0.1", "0.00000002", "0.00000003", "2"}));
            EXPECT_EQ(dialog->chLibrary->GetSelection(), 1);
        }));
    ASSERT_EQ(frame->Entered().standards.size(), 1u);
    EXPECT_EQ(frame->Entered().standards[0],
              (WeightFields{"0.1", "0.00000002", "0.00000003", "2", "F1-100g"}));
    EXPECT_EQ(frame->stStandardMarkings->GetLabel(), "Oznaczenia: F1-100g");
    EXPECT_TRUE(frame->stStandardMarkings->IsShown());
    EXPECT_EQ(CellText(frame->lstWeight, 0, 0), "0.100000");
    const std::string journal = JournalText(frame->Entered(), wxDateTime::Now());
    EXPECT_NE(journal.find("\"marking\": \"F1-100g\""), std::string::npos);

    // Picked, then changed: no longer the library's weight.
    wxTEST_DIALOG(Click(frame->btNewWeight), NewStandard([](WeightDlg* dialog) {
                      Pick(dialog, "F1-1kg");
                      dialog->tcError->SetValue("0.0000001");
                  }));
    ASSERT_EQ(frame->Entered().standards.size(), 2u);
    EXPECT_EQ(frame->Entered().standards[1].marking, "");
    EXPECT_EQ(frame->stStandardMarkings->GetLabel(), L"Oznaczenia: F1-100g, \u2013");

    // Edited, the picked standard shows the library's values as they are, not rounded to six
    // places, and keeps its marking while they stay.
    const StandardFields exact = {"0.1", "0.00000002", "0.00000003", "2"};
    FocusRow(frame->lstWeight, 0);
    wxTEST_DIALOG(Click(frame->btEditWeight), AnswerStandard(exact, exact));
    EXPECT_EQ(frame->Entered().standards[0].marking, "F1-100g");
    FocusRow(frame->lstWeight, 0);
    wxTEST_DIALOG(Click(frame->btEditWeight),
                  AnswerStandard({"0.1", "0.00000002", "0.00000004", "2"}, exact));
    EXPECT_EQ(frame->Entered().standards[0].marking, "");
    // No weight of the library on the pan any more: no line.
    EXPECT_FALSE(frame->stStandardMarkings->IsShown());
}

// The drift typed with a standard is kept in the library, checked as a number that is not
// negative, and goes with the weight onto the pan and into the point's basis in the
// calibration's unit.
TEST_F(LibraryWindowTest, DriftIsKeptInTheLibraryAndGoesOntoThePanWithItsWeight)
{
    LibraryStandard drifting = Weight("F1-100g", "100");
    drifting.drift = "0,00004";
    wxTEST_DIALOG(
        Menu(MainFrm::ID_MNU_STANDARDSLIBRARY),
        InLibrary([](StandardsLibraryDlg* dialog) { Click(dialog->btAdd); }),
        ExpectDialog<LibraryStandardDlg>([drifting](LibraryStandardDlg* dialog) {
            EXPECT_EQ(dialog->stDrift->GetLabel(), "Dryft:");
            EXPECT_EQ(dialog->tcDrift->GetValue(), "");
            for (const char* refused : {"-0,00004", "0,00004 g"})
            {
                LibraryStandard bad = drifting;
                bad.drift = refused;
                Fill(dialog, bad);
                Click(dialog->btSave);
                EXPECT_EQ(dialog->GetReturnCode(), 0) << "refused, still open";
            }
            Fill(dialog, drifting);
            Click(dialog->btSave);
            return dialog->GetReturnCode();
        }),
        ExpectMessage(L"Dryft wzorca nie może być ujemny.", L"Nowy wzorzec", wxICON_INFORMATION),
        ExpectMessage(L"Niepoprawna wartość dryftu wzorca.", L"Nowy wzorzec", wxICON_INFORMATION));
    ASSERT_EQ(Saved().Standards(), std::vector<LibraryStandard>{drifting});

    SelectUnit(frame, 2); // kg
    FillScale(frame, "0", "10", "0.0001");
    frame->tcVerCurrentLoad->SetValue("0.1");
    wxTEST_DIALOG(Click(frame->btNewWeight),
                  NewStandard([](WeightDlg* dialog) { Pick(dialog, "F1-100g"); }));
    const WeightFields picked = {"0.1", "0.00000002", "0.00000003", "2", "F1-100g", "0.00000004"};
    ASSERT_EQ(frame->Entered().standards, std::vector<WeightFields>{picked});
    for (const char* reading : {"0.1", "0.1001"})
        wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading(reading, wxID_OK, "", "kg"));
    Click(frame->btVerAddPoint);
    ASSERT_EQ(frame->Entered().points.size(), 1u);
    EXPECT_EQ(frame->Entered().points[0].basis.standards, std::vector<WeightFields>{picked});
}

// A standard whose certificate has passed is used only after the user agrees, asked when it is
// picked and when a point is stored with it, but not twice for one point.
TEST_F(LibraryWindowTest, ExpiredCertificateAsksOnPickAndOnStore)
{
    AddToLibrary({Weight("F1-100g", "100", "g", "2026-10-01"), Weight("F1-50g", "50")});
    FillScale(frame, "0", "1000", "0.01");
    frame->tcVerCurrentLoad->SetValue("100");
    const wxString expired100 =
        L"Świadectwo wzorca F1-100g straciło ważność 2026-10-01. Czy mimo to użyć wzorca?";
    const long warning = wxYES_NO | wxNO_DEFAULT | wxICON_WARNING;
    wxTEST_DIALOG(Click(frame->btNewWeight), NewStandard([](WeightDlg* dialog) {
                      Pick(dialog, "F1-100g");
                      // Declined: nothing filled, nothing picked.
                      EXPECT_EQ(Shown(dialog)[0], "0.000000");
                      EXPECT_EQ(dialog->chLibrary->GetSelection(), 0);
                      Pick(dialog, "F1-100g");
                      EXPECT_EQ(Shown(dialog)[0], "100");
                  }),
                  ExpectMessage(expired100, kPickCaption, warning, wxID_NO),
                  ExpectMessage(expired100, kPickCaption, warning, wxID_YES));
    for (const char* reading : {"100.00", "100.01"})
        wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading(reading));
    // Agreed to for this point: stored without a question.
    Click(frame->btVerAddPoint);
    ASSERT_EQ(frame->lstVerifPoints->GetItemCount(), 1);

    // Put on the pan by "Dobierz wzorce", it was never agreed to: storing asks, once per
    // standard; "Nie" stores nothing.
    wxTEST_DIALOG(Click(frame->btNewPoint),
                  ExpectMessage(L"Czy na pewno chcesz przejść do następnego punktu wzorcowania?",
                                "Nowy punkt wzorcowania", wxYES_NO | wxICON_QUESTION, wxID_YES));
    frame->tcVerCurrentLoad->SetValue("100");
    Click(frame->btMakeUpLoad);
    ASSERT_EQ(frame->Entered().standards.size(), 1u);
    for (const char* reading : {"100.00", "100.01"})
        wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading(reading));
    wxTEST_DIALOG(Click(frame->btVerAddPoint),
                  ExpectMessage(expired100, kAddCaption, warning, wxID_NO));
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 1);
    wxTEST_DIALOG(Click(frame->btVerAddPoint),
                  ExpectMessage(expired100, kAddCaption, warning, wxID_YES),
                  ExpectDoubts({kSameRowDoubt}));
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 2);
}

// "Dobierz wzorce" puts on the pan the fewest weights of one set that make up the load, with
// their markings, after asking when the pan holds standards; no set that makes it is said.
TEST_F(LibraryWindowTest, MakeUpLoadFillsThePanOrSaysNoSetMakesIt)
{
    AddToLibrary({Weight("100", "100"), Weight("50", "50"), Weight("20", "20"), Weight("20*", "20"),
                  Weight("10", "10"), Weight("5", "5")});
    FillScale(frame, "0", "1000", "0.01");
    frame->tcVerCurrentLoad->SetValue("170");
    Click(frame->btMakeUpLoad);
    EXPECT_EQ(frame->stStandardMarkings->GetLabel(), "Oznaczenia: 20, 50, 100");
    EXPECT_EQ(frame->stWeightNominalMassSum->GetLabel(), "170.000000");

    // Asked first, since the pan holds standards: "Nie" leaves them.
    frame->tcVerCurrentLoad->SetValue("45");
    const wxString replace =
        L"Czy zastąpić wzorce aktualnego punktu wzorcami dobranymi z biblioteki?";
    wxTEST_DIALOG(Click(frame->btMakeUpLoad),
                  ExpectMessage(replace, kMakeUpCaption, wxYES_NO | wxICON_QUESTION, wxID_NO));
    EXPECT_EQ(frame->lstWeight->GetItemCount(), 3);
    wxTEST_DIALOG(Click(frame->btMakeUpLoad),
                  ExpectMessage(replace, kMakeUpCaption, wxYES_NO | wxICON_QUESTION, wxID_YES));
    EXPECT_EQ(frame->stStandardMarkings->GetLabel(), "Oznaczenia: 5, 20, 20*");

    frame->tcVerCurrentLoad->SetValue("173");
    wxTEST_DIALOG(Click(frame->btMakeUpLoad),
                  ExpectMessage(L"Żaden zestaw z biblioteki nie składa się na obciążenie "
                                L"173.000000 g.",
                                kMakeUpCaption, wxICON_INFORMATION));
    EXPECT_EQ(frame->lstWeight->GetItemCount(), 3);
}

// Run again with larger text and the dark theme, as the main window's layout is.
// A pan of more weights than the line under the list has room for ends the line with an ellipsis
// inside the list's width and keeps every marking in its tooltip.
TEST_F(LibraryWindowTest, MarkingsOfAFullPanFitUnderTheList)
{
    FillScale(frame, "0", "100000", "0.01");
    std::vector<WeightFields> pan;
    wxString line = "Oznaczenia: ";
    for (int i = 1; i <= 12; ++i)
    {
        const wxString marking = wxString::Format("F1-%dkg-zestaw-B", i);
        pan.push_back({wxString::Format("%d000", i), "0", "0.001", "2", marking});
        line += (i > 1 ? ", " : "") + marking;
    }
    ASSERT_FALSE(frame->Model().ReplaceStandards(pan));
    const wxString shown = frame->stStandardMarkings->GetLabel();
    EXPECT_TRUE(shown.StartsWith("Oznaczenia: F1-1kg-zestaw-B")) << shown;
    EXPECT_TRUE(shown.EndsWith("...")) << shown;
    EXPECT_LE(frame->stStandardMarkings->GetSize().x, frame->lstWeight->GetSize().x);
    ASSERT_NE(frame->stStandardMarkings->GetToolTip(), nullptr);
    EXPECT_EQ(frame->stStandardMarkings->GetToolTip()->GetTip(), line);
}

class LibraryLayoutTest : public LibraryWindowTest
{
};

// Every label, field and button of the library's windows shows all it holds, and none covers
// another.
TEST_F(LibraryLayoutTest, LibraryWindowsAreTidy)
{
    AddToLibrary({Weight("F1-100g", "100")});
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_STANDARDSLIBRARY),
                  InLibrary([](StandardsLibraryDlg* dialog) {
                      dialog->Show();
                      ExpectTidy(dialog);
                      ChooseRow(dialog->lstStandards, 0);
                      Click(dialog->btEdit);
                  }),
                  ExpectDialog<LibraryStandardDlg>([](LibraryStandardDlg* dialog) {
                      dialog->Show();
                      ExpectTidy(dialog);
                      return int(wxID_CANCEL);
                  }));
    FillScale(frame);
    wxTEST_DIALOG(Click(frame->btNewWeight), ExpectDialog<WeightDlg>([](WeightDlg* dialog) {
                      dialog->InitDialog();
                      dialog->Show();
                      ExpectTidy(dialog);
                      return int(wxID_CANCEL);
                  }));
}

// The library's standard dialog works from the keyboard: Tab goes down its fields, the two
// choices among them, to "Zapisz".
TEST_F(LibraryWindowTest, StandardDialogTabGoesDownTheFields)
{
    LibraryStandardDlg* dialog =
        new LibraryStandardDlg(frame, L"Nowy wzorzec", Weight("F1-100g", "100"),
                               [](const LibraryStandard&) { return std::optional<wxString>(); });
    {
        AnswerInRealLoops answers{[dialog](wxDialog*) {
            ActivateWindow(dialog);
            EXPECT_TRUE(WaitFor("tcMarking focused",
                                [dialog] { return wxWindow::FindFocus() == dialog->tcMarking; }));
            const std::vector<wxWindow*> order = {dialog->tcSet,
                                                  dialog->tcNominalMass,
                                                  nullptr,
                                                  nullptr,
                                                  dialog->tcError,
                                                  dialog->tcUncertainty,
                                                  dialog->tcCoefficient,
                                                  dialog->tcCertificate,
                                                  dialog->tcValidUntil,
                                                  dialog->tcDrift,
                                                  dialog->btSave};
            for (wxWindow* next : order)
                EXPECT_TRUE(PressKey(WXK_TAB, [next] { return wxWindow::FindFocus() == next; }))
                    << (next ? next->GetName() : "a choice") << ": focus on " << FocusName();
            PressKey(WXK_ESCAPE);
        }};
        EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    }
    DestroyTopLevel(dialog);
}
