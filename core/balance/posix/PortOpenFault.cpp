/*
 * Words the failure to open a port on POSIX systems straight from errno: numbers with the same
 * remedy share one sentence, which names the port.
 */
#include "core/balance/BalanceLink.h"

#include <cerrno>

wxString PortOpenFault(const std::string& path, int error, const std::string& systemText)
{
    const wxString port = wxString::FromUTF8(path);
    switch (error)
    {
    case EACCES:
    case EPERM:
        return L"Brak dostępu do portu " + port +
               L". Dodaj użytkownika do grupy dialout i zaloguj się ponownie.";
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return L"Nie ma portu " + port + L". Sprawdź, czy waga jest podłączona.";
    case EBUSY:
        return L"Port " + port + L" jest zajęty przez inny program.";
    case ENOTTY:
    case EINVAL:
        return L"Plik " + port + L" nie jest portem szeregowym.";
    // An errno without a sentence of its own gets the general one below, with the system's text in
    // it.
    default:
        break;
    }
    return L"Nie można otworzyć portu " + port + ": " + wxString::FromUTF8(systemText) + ".";
}
