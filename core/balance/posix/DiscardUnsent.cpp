/*
 * Drops output written to the terminal but not yet transmitted.
 */
#include "core/balance/DiscardUnsent.h"

#include <termios.h>

void DiscardUnsent(int port)
{
    ::tcflush(port, TCOFLUSH);
}
