#include "core/balance/BalanceLink.h"

#include <windows.h>

wxString PortOpenFault(const std::string& path, int error, const std::string& systemText)
{
    const wxString port = wxString::FromUTF8(path);
    switch (error)
    {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return L"Nie ma portu " + port + L". Sprawdź, czy waga jest podłączona.";
    // Windows opens a serial port for one program at a time: a port already open elsewhere
    // refuses access.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return L"Port " + port + L" jest zajęty przez inny program.";
    case ERROR_INVALID_FUNCTION:
    case ERROR_INVALID_PARAMETER:
        return L"Plik " + port + L" nie jest portem szeregowym.";
    default:
        break;
    }
    return L"Nie można otworzyć portu " + port + ": " + wxString::FromUTF8(systemText) + ".";
}
