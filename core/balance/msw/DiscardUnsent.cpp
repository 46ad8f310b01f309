/*
 * Drops a Windows port's output: pending writes are aborted, the buffer cleared.
 */
#include "core/balance/DiscardUnsent.h"

#include <windows.h>

void DiscardUnsent(void* port)
{
    ::PurgeComm(port, PURGE_TXABORT | PURGE_TXCLEAR);
}
