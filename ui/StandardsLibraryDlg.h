#ifndef GRAVIK_UI_STANDARDSLIBRARYDLG_H
#define GRAVIK_UI_STANDARDSLIBRARYDLG_H

#include "core/library/StandardsLibraryChange.h"

#include <wx/dialog.h>

#include <optional>
#include <vector>

class wxButton;
class wxListCtrl;
class wxListEvent;

// The modal window "Biblioteka wzorców": the lab's standards, one row each in the library's
// order, added, changed and removed through LibraryStandardDlg, imported from and exported to
// CSV. Every change is made at once to the file at `path` as it is then, whatever other windows
// have written to it (kept in memory only when `path` is empty). A change the file cannot take
// stays in `library` and joins `unwritten`, made again with the next change the file takes.
class StandardsLibraryDlg : public wxDialog
{
public:
    StandardsLibraryDlg(wxWindow* parent, StandardsLibrary& library,
                        std::vector<LibraryChange>& unwritten, const wxString& path);

    // The window's title, and the caption of every message about the library.
    static constexpr wchar_t kCaption[] = L"Biblioteka wzorców";

    wxListCtrl* lstStandards = nullptr;
    wxButton* btAdd = nullptr;
    wxButton* btEdit = nullptr;
    wxButton* btDelete = nullptr;
    wxButton* btImport = nullptr;
    wxButton* btExport = nullptr;
    wxButton* btClose = nullptr;

    enum
    {
        ID_BTADD = 1001,
        ID_BTEDIT = 1002,
        ID_BTDELETE = 1003,
        ID_BTIMPORT = 1004,
        ID_BTEXPORT = 1005,
        ID_LSTSTANDARDS = 1006,
    };

private:
    void CreateGUIControls();
    // The rows anew, the standard at `selected` (if any) chosen and in sight.
    void ShowLibrary(std::optional<std::size_t> selected = std::nullopt);
    // The chosen row, or nothing when the user is told that none is.
    std::optional<std::size_t> Chosen() const;
    // Makes `change`, after those unwritten, to the library file as it is now, so that no other
    // window's change is lost, and shows the library as written; tells the user of a file set
    // aside or not written. Returns the change's refusal.
    std::optional<wxString> Change(const LibraryChange& change);

    void btAddClick(wxCommandEvent& event);
    void btEditClick(wxCommandEvent& event);
    void lstStandardsItemActivated(wxListEvent& event);
    void EditChosen();
    void btDeleteClick(wxCommandEvent& event);
    void btImportClick(wxCommandEvent& event);
    void btExportClick(wxCommandEvent& event);

    StandardsLibrary& m_library;
    std::vector<LibraryChange>& m_unwritten;
    wxString m_path;

    wxDECLARE_EVENT_TABLE();
};

#endif // GRAVIK_UI_STANDARDSLIBRARYDLG_H
