/*
 * Builds the frame's menu bar and composes its title. The menu items carry only ids, and the File
 * menu is tied to m_recentFiles. ShowTitle works from m_file and m_unsaved, so it has to be called
 * again after either of them changes.
 */
#include "ui/main/MainFrm.h"

#include "app/Version.h"

#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/menu.h>

namespace
{

// How many files the File menu offers again.
constexpr int kRecentFiles = 5;

} // namespace

void MainFrm::BuildMenuBar()
{
    auto* file = new wxMenu;
    file->Append(ID_MNU_NEW, L"&Nowe wzorcowanie\tCtrl+N");
    file->Append(ID_MNU_OPEN, L"&Otwórz…\tCtrl+O");
    file->Append(ID_MNU_SAVE, L"&Zapisz\tCtrl+S");
    file->Append(ID_MNU_SAVEAS, L"Zapisz &jako…\tCtrl+Shift+S");
    file->AppendSeparator();
    file->Append(ID_MNU_CALIBRATIONDATA, L"&Dane wzorcowania…");
    file->AppendSeparator();
    // The recent files go here, between two separators, once there are any.
    m_recentFiles = std::make_unique<wxFileHistory>(kRecentFiles);
    m_recentFiles->UseMenu(file);
    file->AppendSeparator();
    file->Append(ID_MNU_QUIT, L"Za&kończ\tCtrl+Q");

    auto* standards = new wxMenu;
    standards->Append(ID_MNU_STANDARDSLIBRARY, L"&Biblioteka wzorców...");

    auto* balance = new wxMenu;
    balance->Append(ID_MNU_BALANCELINK, L"&Połączenie z wagą...");
    balance->Append(ID_MNU_FROMBALANCE, L"&Wynik z wagi\tCtrl+R");
    // Disabled until OfferBalance enables it together with the button and the test windows.
    balance->Enable(ID_MNU_FROMBALANCE, false);

    auto* tests = new wxMenu;
    tests->Append(ID_MNU_REPEATABILITY, L"&Powtarzalność...");
    tests->Append(ID_MNU_ECCENTRICITY, L"&Mimośrodowość...");
    tests->Append(ID_MNU_BUDGET, L"&Budżet niepewności...");

    // Each Append hands its menu to the bar, and SetMenuBar hands the bar to the frame, so nothing
    // is deleted here. m_recentFiles does not own the File menu it uses.
    auto* bar = new wxMenuBar;
    bar->Append(file, L"&Plik");
    bar->Append(standards, L"&Wzorce");
    bar->Append(balance, L"Wa&ga");
    bar->Append(tests, L"&Badania");
    SetMenuBar(bar);
}

void MainFrm::ShowTitle()
{
    const wxString program = "TESK Gravik v" GRAVIK_VERSION;
    if (m_file.empty())
    {
        SetTitle(program);
        return;
    }
    // GetFullName drops the directory: for dir/a.txt with unsaved changes the title starts with
    // "*a.txt".
    SetTitle((m_unsaved ? "*" : "") + wxFileName(m_file).GetFullName() + L" – " + program);
}
