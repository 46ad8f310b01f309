// Starts a program and measures it as a user meets it: the time from its start until X maps
// its window, then, once it has sat idle for a while, the memory it holds. Prints one line:
// milliseconds to the mapped window, resident and proportional set sizes in KiB, the window's
// width and height, and the milliseconds its main thread ran on a processor until the window
// was mapped (a figure that other work on a busy machine disturbs less).
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

// The figure named `field` in /proc/PID/smaps_rollup, in KiB, or -1.
long RollupKiB(pid_t pid, const std::string& field)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string name;
    long value = 0;
    std::string unit;
    while (rollup >> name)
    {
        if (name == field + ":" && rollup >> value >> unit)
            return value;
        rollup.ignore(1 << 12, '\n');
    }
    return -1;
}

// Whether `window` is an application's top-level window whose title starts with `title`:
// override-redirect windows (tooltips, menus) are not what the user waits for.
bool IsTitled(Display* display, Window window, const char* title)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.override_redirect)
        return false;
    char* name = nullptr;
    const bool matches = XFetchName(display, window, &name) && name &&
                         std::strncmp(name, title, std::strlen(title)) == 0;
    XFree(name);
    return matches;
}

// The time the main thread of `pid` has run on a processor, in milliseconds, or -1.
double RunMs(pid_t pid)
{
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    long long ns = -1;
    return schedstat >> ns ? ns / 1e6 : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: %s TITLE-START IDLE-MS PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    const char* title = argv[1];
    const int idleMs = std::atoi(argv[2]);

    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    // Without a window manager a top-level window is a child of the root: its mapping shows
    // up among the root's substructure events.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0)
    {
        execv(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }

    Window mapped = 0;
    Clock::time_point mappedAt;
    double runMs = 0;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (!mapped && Clock::now() < deadline)
    {
        if (!XPending(display))
        {
            pollfd fd = {ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && IsTitled(display, event.xmap.window, title))
        {
            mappedAt = Clock::now();
            runMs = RunMs(child);
            mapped = event.xmap.window;
        }
    }

    int status = 1;
    if (mapped)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
        XWindowAttributes attributes;
        XGetWindowAttributes(display, mapped, &attributes);
        const double ms = std::chrono::duration<double, std::milli>(mappedAt - start).count();
        std::printf("%.2f %ld %ld %d %d %.2f\n", ms, RollupKiB(child, "Rss"),
                    RollupKiB(child, "Pss"), attributes.width, attributes.height, runMs);
        status = 0;
    }
    else
        std::fprintf(stderr, "%s: no window titled \"%s\" was mapped\n", argv[0], title);

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
