// What the tests need of Windows itself.

#include "gui/GuiTest.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

// windows.h first: the common controls' header needs its types.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>

namespace
{

HWND HandleOf(wxWindow* window)
{
    return static_cast<HWND>(window->GetHandle());
}

// A message box is Windows' own dialog, found by its caption: wx keeps no handle of it.
HWND NativeMessageBox(wxDialog* box)
{
    return FindWindowW(L"#32770", box->GetTitle().wc_str());
}

// A control's text as drawn: "&&" shows an ampersand, a lone "&" underlines the next letter.
wxString WithoutMnemonic(HWND control)
{
    wchar_t text[256] = {};
    GetWindowTextW(control, text, int(std::size(text)));
    return wxStripMenuCodes(wxString(text), wxStrip_Mnemonics);
}

} // namespace

// Windows runs a message box in its own loop, which its Cancel button ends.
void EndNativeMessageBox(wxDialog* box)
{
    if (HWND native = NativeMessageBox(box))
        PostMessageW(native, WM_COMMAND, IDCANCEL, 0);
}

void ActivateWindow(wxWindow* window)
{
    SetForegroundWindow(HandleOf(window));
    SetActiveWindow(HandleOf(window));
}

double TextResolution()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// A tab that the notebook has no room for lies past its right edge.
wxRect ShownTabRect(wxNotebook* notebook, size_t page)
{
    RECT tab;
    RECT client;
    if (!TabCtrl_GetItemRect(HandleOf(notebook), int(page), &tab) ||
        !GetClientRect(HandleOf(notebook), &client) || tab.right > client.right)
        return wxRect();
    return wxRect(tab.left, tab.top, tab.right - tab.left, tab.bottom - tab.top);
}

int CutOffTextPixels(wxTextCtrl* field, int lines)
{
    HWND edit = HandleOf(field);
    RECT room;
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
    HDC dc = GetDC(edit);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    return std::max(0, int(lines * metrics.tmHeight - (room.bottom - room.top)));
}

wxString MessageBoxButtonText(wxDialog* box, int id)
{
    const int command = id == wxID_YES  ? IDYES
                        : id == wxID_NO ? IDNO
                        : id == wxID_OK ? IDOK
                                        : IDCANCEL;
    HWND native = NativeMessageBox(box);
    HWND button = native ? GetDlgItem(native, command) : nullptr;
    return button ? WithoutMnemonic(button) : wxString();
}

wxString ButtonTextShown(wxWindow* button)
{
    return WithoutMnemonic(HandleOf(button));
}

// Windows' controls log nothing of their own: what goes wrong there comes back as a result.
void FailOnToolkitWarnings()
{
}

wxImage ScreenPixels(wxWindow* window)
{
    const wxRect area = window->GetScreenRect();
    wxBitmap pixels(area.GetSize(), 24);
    wxMemoryDC memory(pixels);
    wxScreenDC screen;
    memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    memory.SelectObject(wxNullBitmap);
    return pixels.ConvertToImage();
}
