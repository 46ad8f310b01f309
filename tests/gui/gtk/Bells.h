#ifndef GRAVIK_TESTS_GUI_GTK_BELLS_H
#define GRAVIK_TESTS_GUI_GTK_BELLS_H

// The bells rung on the tests' display since one was made, as the X server announces them: the
// toolkit rings the keyboard's bell through XKB, whose bell events any client may watch.
class Bells
{
public:
    Bells();
    ~Bells();
    Bells(const Bells&) = delete;
    Bells& operator=(const Bells&) = delete;

    // How many bells rang so far, once the server has taken all that the toolkit sent it.
    int Rung();

private:
    struct _XDisplay* m_display = nullptr;
    int m_xkbEvent = 0;
    int m_rung = 0;
};

#endif // GRAVIK_TESTS_GUI_GTK_BELLS_H
