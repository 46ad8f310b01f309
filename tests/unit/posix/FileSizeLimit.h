#ifndef GRAVIK_TESTS_UNIT_POSIX_FILESIZELIMIT_H
#define GRAVIK_TESTS_UNIT_POSIX_FILESIZELIMIT_H

#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process grows beyond `bytes`: a write stops part way, as on a
// full disk, and fails rather than raising SIGXFSZ.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        struct rlimit small = m_previous;
        small.rlim_cur = bytes;
        m_previousHandler = signal(SIGXFSZ, SIG_IGN);
        m_set = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        signal(SIGXFSZ, m_previousHandler);
    }

    bool IsSet() const { return m_set; }

private:
    struct rlimit m_previous;
    sighandler_t m_previousHandler;
    bool m_set = false;
};

#endif
