#include "core/balance/PortFault.h"

#include <windows.h>

PortFault PortFaultOf(int error)
{
    switch (error)
    {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return PortFault::Missing;
    // Windows opens a serial port for one program at a time: a port already open elsewhere
    // refuses access.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return PortFault::Busy;
    case ERROR_INVALID_FUNCTION:
    case ERROR_INVALID_PARAMETER:
        return PortFault::NotSerial;
    default:
        return PortFault::Other;
    }
}
