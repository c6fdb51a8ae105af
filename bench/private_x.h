#pragma once
// What the benchmarks that watch real windows share: a private Xvfb of their
// own, and programs started on it, each in a process group of its own so that
// it can be stopped with everything it started. A Ctrl-C or a lost server
// ends the programs and the server before the driver goes.
//
// There is no window manager on that server, so a client's XMapWindow on a
// top-level window is carried out at once and the MapNotify that the root
// window reports is the moment the window appears.

#include <X11/Xlib.h>

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string format(const char* fmt, auto... args)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

// An anonymous file for a program's output: Qt's chatter does not drown the
// results, yet can still be shown when a run goes wrong.
int makeLog(const char* name);
std::string tailOf(int fd, size_t maxBytes = 4000);

// A driver's command line: `--reference PATH`, `-h`, the calculator's path,
// and the driver's own options, which `option` takes from argv[i] (stepping i
// past a value) and answers whether it knew. Both programs must be built.
// The exit status to end with at once, or -1 to go on.
int readCommandLine(int argc, char** argv, const char* who, void (*usage)(FILE*), std::string& reference,
                    std::string& brivane, const std::function<bool(int& i)>& option);
// "who: what went wrong", on one line or more, to the standard error.
void printFailure(const char* who, const std::exception& e);

// The server, and the driver's own connection to it, watching the root
// window's children come and go. One per driver.
class PrivateX {
public:
    // `who` names the driver in messages; `screen` is Xvfb's "WxHxDEPTH".
    PrivateX(const char* who, const char* screen);
    ~PrivateX();
    PrivateX(const PrivateX&) = delete;
    PrivateX& operator=(const PrivateX&) = delete;

    Display* display() const { return dpy_; }
    std::string name() const;      // ":N"
    const char* screen() const { return screen_; }

    // Starts the program on this server in a group of its own, its output
    // into `log`; first drops what earlier programs left in the event queue.
    struct Launched {
        pid_t pid;
        Clock::time_point at;  // just before fork()
    };
    Launched launch(const std::string& path, int log);
    // Waits for the program's first top-level window to be mapped; no other
    // program may be launched in the meantime.
    struct Mapped {
        Clock::time_point at;
        int width = 0, height = 0;
    };
    Mapped waitForWindow(const Launched& program, const std::string& path, int log);
    // Ends the program, then anything it left behind in its group.
    void stop(pid_t pid);
    // Ends the program and its group at once, for when a run went wrong.
    void stopNow(pid_t pid);

private:
    const char* screen_;
    int display_ = -1;
    int serverLog_ = -1;
    Display* dpy_ = nullptr;
    std::vector<std::string> env_;
    std::vector<char*> envp_;
};

} // namespace bench
