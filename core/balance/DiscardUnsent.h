#ifndef GRAVIK_CORE_BALANCE_DISCARDUNSENT_H
#define GRAVIK_CORE_BALANCE_DISCARDUNSENT_H

// Throws away what a port holds to be sent and the balance has not taken, so that closing the
// port does not wait for it: a POSIX terminal waits up to half a minute for its output to drain
// when it is closed, and a Windows port for its pending writes. Each platform defines the one for
// its own handle: a file descriptor, or a HANDLE.
void DiscardUnsent(int port);
void DiscardUnsent(void* port);

#endif // GRAVIK_CORE_BALANCE_DISCARDUNSENT_H
