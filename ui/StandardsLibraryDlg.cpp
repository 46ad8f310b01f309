#include "ui/StandardsLibraryDlg.h"

#include "calc/Numbers.h"
#include "core/calibration/WeightCheck.h"
#include "core/files/DurableFile.h"
#include "core/files/FileText.h"
#include "core/library/StandardsCsv.h"
#include "ui/LibraryStandardDlg.h"
#include "ui/look/Accessibility.h"
#include "ui/look/ButtonTexts.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/ControlTable.h"
#include "ui/look/DesignScale.h"
#include "ui/look/Look.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/icon.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/windowptr.h>

#include <array>

// "Zamknij" (wxID_CANCEL) ends the dialog through the toolkit's own handler, as Escape and the
// close box do: every change is already saved.
// clang-format off
wxBEGIN_EVENT_TABLE(StandardsLibraryDlg, wxDialog)
    EVT_BUTTON(ID_BTADD,    StandardsLibraryDlg::btAddClick)
    EVT_BUTTON(ID_BTEDIT,   StandardsLibraryDlg::btEditClick)
    EVT_BUTTON(ID_BTDELETE, StandardsLibraryDlg::btDeleteClick)
    EVT_BUTTON(ID_BTIMPORT, StandardsLibraryDlg::btImportClick)
    EVT_BUTTON(ID_BTEXPORT, StandardsLibraryDlg::btExportClick)
    EVT_LIST_ITEM_ACTIVATED(ID_LSTSTANDARDS, StandardsLibraryDlg::lstStandardsItemActivated)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

const wchar_t kCsvFiles[] = L"Pliki CSV (*.csv)|*.csv|Wszystkie pliki|*";

// The cells of a standard's row, in the order of the columns. A certificate that has passed
// says so after its date, which then reads as such without the row's colour.
std::array<wxString, 9> Cells(const LibraryStandard& standard, bool expired)
{
    return {standard.marking,
            standard.set,
            standard.nominalMass + " " + standard.unit,
            standard.massClass,
            standard.error,
            standard.uncertainty,
            standard.coefficient,
            standard.certificate,
            expired ? standard.validUntil + L" (nieważne)" : standard.validUntil};
}

// The rows of an import that cannot be read, each by its number with the reason.
wxString RefusedRows(const StandardsCsvRead& read)
{
    wxString text = L"Nie można odczytać tych wierszy pliku:\n";
    // A file of thousands of bad rows would give a box taller than any screen.
    const std::size_t shown = std::min<std::size_t>(read.refused.size(), 20);
    for (std::size_t i = 0; i < shown; ++i)
        text << L"wiersz " << FormatInt(long(read.refused[i].row)) << L": "
             << read.refused[i].reason << "\n";
    if (shown < read.refused.size())
        text << L"i " << FormatInt(long(read.refused.size() - shown)) << L" innych.\n";
    return text;
}

} // namespace

StandardsLibraryDlg::StandardsLibraryDlg(wxWindow* parent, StandardsLibrary& library,
                                         std::vector<LibraryChange>& unwritten,
                                         const wxString& path)
    : wxDialog(parent, wxID_ANY, kCaption, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_library(library),
      m_unwritten(unwritten),
      m_path(path)
{
    CreateGUIControls();
    ShowLibrary();
}

void StandardsLibraryDlg::CreateGUIControls()
{
    const DesignScale scale(this);
    ApplyCompactTheme(this);
    // Set before the children so that they inherit it.
    SetFont(CompactFont(scale));

    // clang-format off
    MakeControls(this, scale, {
        {&lstStandards, ID_LSTSTANDARDS, "lstStandards", {10, 10},   {830, 300}, {}, Look::Plain, wxLC_REPORT | wxLC_SINGLE_SEL},
        {&btAdd,        ID_BTADD,        "btAdd",        {10, 320},  {75, 25},   L"&Dodaj…"},
        {&btEdit,       ID_BTEDIT,       "btEdit",       {90, 320},  {75, 25},   L"&Edytuj…"},
        {&btDelete,     ID_BTDELETE,     "btDelete",     {170, 320}, {75, 25},   L"&Usuń"},
        {&btImport,     ID_BTIMPORT,     "btImport",     {270, 320}, {90, 25},   L"&Importuj CSV…"},
        {&btExport,     ID_BTEXPORT,     "btExport",     {365, 320}, {90, 25},   L"E&ksportuj CSV…"},
        {&btClose,      wxID_CANCEL,     "btClose",      {765, 320}, {75, 25},   kCloseButton},
    });
    const struct
    {
        const wchar_t* title;
        int width;
    } columns[] = {
        {kMarkingName,     70},
        {kSetName,         50},
        {kNominalMassName, 90},
        {kClassName,       40},
        {kErrorName,       65},
        {kUncertaintyName, 130},
        {kCoefficientName, 140},
        {kCertificateName, 105},
        // Room for " (nieważne)" after a passed date, taken partly from the marking, set and
        // error, which had some to spare: wider, the window would not fit a screen 1280 pixels
        // wide at one and a half times the text.
        {kValidUntilName,  120},
    };
    // clang-format on
    for (const auto& column : columns)
        lstStandards->AppendColumn(column.title, wxLIST_FORMAT_LEFT, column.width);
    scale.Apply(this);
    scale.ApplyToColumns(lstStandards);
    SetEscapeId(wxID_CANCEL);
    NameWindow(lstStandards, kCaption);
    MarkAsDialog(this);

    SetIcon(wxNullIcon);
    SetClientSize(scale(wxSize(850, 355)));
    CentreOnParent();
}

void StandardsLibraryDlg::ShowLibrary(std::optional<std::size_t> selected)
{
    const std::vector<LibraryStandard>& standards = m_library.Standards();
    const wxDateTime today = wxDateTime::Today();
    lstStandards->DeleteAllItems();
    for (std::size_t i = 0; i < standards.size(); ++i)
    {
        const bool expired = IsExpired(standards[i], today);
        const std::array<wxString, 9> cells = Cells(standards[i], expired);
        lstStandards->InsertItem(long(i), cells[0]);
        for (int column = 1; column < int(cells.size()); ++column)
            lstStandards->SetItem(long(i), column, cells[column]);
        if (expired)
        {
            // On white whatever the theme: the warning colour keeps its contrast there only.
            lstStandards->SetItemTextColour(long(i), kDarkOrange);
            lstStandards->SetItemBackgroundColour(long(i), kPaper);
        }
    }
    if (selected && *selected < standards.size())
    {
        const long row = long(*selected);
        lstStandards->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                   wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        lstStandards->EnsureVisible(row);
    }
}

std::optional<std::size_t> StandardsLibraryDlg::Chosen() const
{
    const long row = lstStandards->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0 || std::size_t(row) >= m_library.Standards().size())
    {
        wxMessageBox(L"Nie wybrano wzorca z listy.", kCaption, wxICON_INFORMATION);
        return std::nullopt;
    }
    return std::size_t(row);
}

std::optional<wxString> StandardsLibraryDlg::Change(const LibraryChange& change)
{
    if (m_path.empty())
        return change(m_library);
    // The rows follow the file even when the change is refused, the chosen standard kept chosen.
    const long row = lstStandards->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    std::optional<LibraryStandard> chosen;
    if (row >= 0 && std::size_t(row) < m_library.Standards().size())
        chosen = m_library.Standards()[std::size_t(row)];
    StandardsLibraryChange done = ChangeStandardsLibrary(
        m_path, wxDateTime::Now(), [this, &change](StandardsLibrary& library) {
            MakeChanges(m_unwritten, library);
            return change(library);
        });
    std::optional<wxString> refusal = done.refusal;
    if (done.library)
    {
        m_library = std::move(*done.library);
        // A refused change leaves the file as it was read, without those this window keeps.
        if (refusal)
            MakeChanges(m_unwritten, m_library);
    }
    else
    {
        // The file never read, this window's library is all there is to change.
        refusal = change(m_library);
    }
    if (!refusal)
    {
        if (done.fault.empty())
            m_unwritten.clear();
        else
            m_unwritten.push_back(change);
    }
    ShowLibrary(chosen ? m_library.Find(chosen->set, chosen->marking) : std::nullopt);
    if (!done.notice.empty())
        wxMessageBox(done.notice, kCaption, wxOK | wxICON_INFORMATION);
    if (!done.fault.empty() && !refusal)
        wxMessageBox(L"Nie można zapisać biblioteki wzorców: " + done.fault + ".", kCaption,
                     wxOK | wxICON_WARNING);
    return refusal;
}

void StandardsLibraryDlg::btAddClick(wxCommandEvent&)
{
    LibraryStandard fresh;
    fresh.unit = "g";
    fresh.coefficient = "2";
    const wxWindowPtr<LibraryStandardDlg> dialog(
        new LibraryStandardDlg(this, L"Nowy wzorzec", fresh, [this](const LibraryStandard& s) {
            return Change([s](StandardsLibrary& library) { return library.Add(s); });
        }));
    if (dialog->ShowModal() != wxID_OK)
        return;
    const LibraryStandard added = dialog->Standard();
    ShowLibrary(m_library.Find(added.set, added.marking));
}

void StandardsLibraryDlg::btEditClick(wxCommandEvent&)
{
    EditChosen();
}

// Enter or a double click on a row edits it.
void StandardsLibraryDlg::lstStandardsItemActivated(wxListEvent&)
{
    EditChosen();
}

void StandardsLibraryDlg::EditChosen()
{
    const std::optional<std::size_t> index = Chosen();
    if (!index)
        return;
    const LibraryStandard before = m_library.Standards()[*index];
    // Saved as it came, the standard is no change, and the library file is left as it is.
    const wxWindowPtr<LibraryStandardDlg> dialog(new LibraryStandardDlg(
        this, kEditingStandardCaption, before, [this, &before](const LibraryStandard& s) {
            return s == before ? std::nullopt : Change([before, s](StandardsLibrary& library) {
                return EditStandard(library, before, s);
            });
        }));
    if (dialog->ShowModal() != wxID_OK)
        return;
    const LibraryStandard edited = dialog->Standard();
    if (edited == before)
        return;
    ShowLibrary(m_library.Find(edited.set, edited.marking));
}

void StandardsLibraryDlg::btDeleteClick(wxCommandEvent&)
{
    const std::optional<std::size_t> index = Chosen();
    if (!index)
        return;
    const wxString question = L"Czy na pewno chcesz usunąć wzorzec " +
                              m_library.Standards()[*index].marking + L" z biblioteki?";
    if (wxMessageBox(question, kCaption, wxYES_NO | wxICON_QUESTION) != wxYES)
        return;
    const LibraryStandard removed = m_library.Standards()[*index];
    (void)Change([removed](StandardsLibrary& library) {
        RemoveStandard(library, removed);
        return std::nullopt;
    });
    ShowLibrary();
}

void StandardsLibraryDlg::btImportClick(wxCommandEvent&)
{
    wxFileDialog chooser(this, L"Importuj wzorce", wxEmptyString, wxEmptyString, kCsvFiles,
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (chooser.ShowModal() != wxID_OK)
        return;
    std::string bytes;
    wxString fault;
    StandardsCsvRead read;
    if (ReadFileText(chooser.GetPath(), kMaxStandardsCsvBytes, bytes, fault))
        read = ReadStandardsCsv(bytes);
    else
        read.fault = fault;
    if (!read.fault.empty())
    {
        wxMessageBox(L"Nie można zaimportować pliku: " + read.fault + ".", kCaption,
                     wxOK | wxICON_WARNING);
        return;
    }
    // Nothing is imported until the user has seen what would be left out; with nothing left,
    // there is nothing to ask.
    if (read.read.empty())
    {
        wxMessageBox(RefusedRows(read), kCaption, wxOK | wxICON_WARNING);
        return;
    }
    if (!read.refused.empty() &&
        wxMessageBox(RefusedRows(read) + L"\nCzy zaimportować pozostałe wzorce (" +
                         FormatInt(long(read.read.size())) + L")?",
                     kCaption, wxYES_NO | wxICON_QUESTION) != wxYES)
        return;
    (void)Change([standards = read.read](StandardsLibrary& library) {
        (void)library.Import(standards);
        return std::nullopt;
    });
    ShowLibrary(m_library.Find(read.read.front().set, read.read.front().marking));
}

void StandardsLibraryDlg::btExportClick(wxCommandEvent&)
{
    wxFileDialog chooser(this, L"Eksportuj wzorce", wxEmptyString, L"wzorce.csv", kCsvFiles,
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (chooser.ShowModal() != wxID_OK)
        return;
    wxString reason;
    if (!ReplaceFileAtomically(chooser.GetPath(), StandardsCsv(m_library),
                               FileReaders::AsAnyNewFile, reason))
        wxMessageBox(L"Nie można zapisać pliku: " + reason + ".", kCaption, wxOK | wxICON_WARNING);
}
