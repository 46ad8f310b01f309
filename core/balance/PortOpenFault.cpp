/*
 * Words the failure to open a port for the user: PortFaultOf reduces the system's error number to
 * a cause, and each known cause has its own sentence naming the port.
 */
#include "core/balance/BalanceLink.h"
#include "core/balance/PortFault.h"

wxString PortOpenFault(const std::string& path, int error, const std::string& systemText)
{
    const wxString port = wxString::FromUTF8(path);
    switch (PortFaultOf(error))
    {
    case PortFault::NoAccess:
        return L"Brak dostępu do portu " + port +
               L". Dodaj użytkownika do grupy dialout i zaloguj się ponownie.";
    case PortFault::Missing:
        return L"Nie ma portu " + port + L". Sprawdź, czy waga jest podłączona.";
    case PortFault::Busy:
        return L"Port " + port + L" jest zajęty przez inny program.";
    case PortFault::NotSerial:
        return L"Plik " + port + L" nie jest portem szeregowym.";
    // Without a sentence of its own, this cause falls through to the general one below, which
    // quotes `systemText`.
    case PortFault::Other:
        break;
    }
    return L"Nie można otworzyć portu " + port + ": " + wxString::FromUTF8(systemText) + ".";
}
