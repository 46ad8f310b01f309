#ifndef GRAVIK_TESTS_SUPPORT_SCOPEDPOLISHLOCALE_H
#define GRAVIK_TESTS_SUPPORT_SCOPEDPOLISHLOCALE_H

#include <clocale>
#include <string>

// Keeps the process in a Polish locale, whose decimal separator is a comma, while it lives, and
// restores the old one after it. POSIX and Windows name the locale differently.
class ScopedPolishLocale
{
public:
    ScopedPolishLocale()
        : m_old(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : {"pl_PL.UTF-8", "Polish_Poland.1250"})
            if (!m_active)
                m_active = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedPolishLocale() { std::setlocale(LC_ALL, m_old.c_str()); }
    bool Active() const { return m_active; }

private:
    std::string m_old;
    bool m_active = false;
};

#endif
