/*
 * Sorts errno values into the causes of PortFault; several numbers may share one cause, and an
 * unlisted number becomes Other.
 */
#include "core/balance/PortFault.h"

#include <cerrno>

PortFault PortFaultOf(int error)
{
    switch (error)
    {
    case EACCES:
    case EPERM:
        return PortFault::NoAccess;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return PortFault::Missing;
    case EBUSY:
        return PortFault::Busy;
    case ENOTTY:
    case EINVAL:
        return PortFault::NotSerial;
    default:
        return PortFault::Other;
    }
}
