// How much slower and heavier the calculator starts than a bare Qt window of
// the same size. Both programs run in turn on one private Xvfb; each run is
// timed from just before fork() to the first map of a top-level window, and
// its resident memory is read half a second later.
//
// There is no window manager on that server, so a client's XMapWindow on a
// top-level window is carried out at once and the MapNotify that the root
// window reports is the moment the window appears.
//
//   bench_startup [-n RUNS] [-v] [--reference PATH] [BRIVANE]

#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kSettleBeforeRss = 500ms;
constexpr auto kMapTimeout = 60s;
constexpr auto kGracefulStop = 3s;

// Read from the signal handler, hence atomics rather than plain pids.
std::atomic<pid_t> g_xvfb{0};
std::atomic<pid_t> g_runGroup{0};

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string format(const char* fmt, auto... args)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

// Program output goes to an anonymous file so that Qt's chatter does not
// drown the results, yet it can still be shown when a run goes wrong.
int makeLog(const char* name)
{
    const int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        throw Failure(format("memfd_create: %s", std::strerror(errno)));
    return fd;
}

std::string tailOf(int fd, size_t maxBytes = 4000)
{
    const off_t size = lseek(fd, 0, SEEK_END);
    if (size <= 0)
        return "(no output)\n";
    const off_t from = size > off_t(maxBytes) ? size - off_t(maxBytes) : 0;
    std::string text(size_t(size - from), '\0');
    const ssize_t got = pread(fd, text.data(), text.size(), from);
    text.resize(got > 0 ? size_t(got) : 0);
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    return text;
}

void redirectStdio(int outFd)
{
    const int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0)
        dup2(devNull, STDIN_FILENO);
    dup2(outFd, STDOUT_FILENO);
    dup2(outFd, STDERR_FILENO);
}

// With the waited-for process gone, anything it left behind in its group
// (helper processes) is killed too; as a subreaper we inherit those orphans
// and can reap them, so no run leaves a process behind for the next one.
void killRunGroup(pid_t group)
{
    if (group <= 0)
        return;
    const auto deadline = Clock::now() + 5s;
    while (kill(-group, SIGKILL) == 0 && Clock::now() < deadline) {
        while (waitpid(-group, nullptr, WNOHANG) > 0) {}
        std::this_thread::sleep_for(2ms);
    }
    while (waitpid(-group, nullptr, WNOHANG) > 0) {}
    if (kill(-group, 0) == 0)
        throw Failure(format("processes of group %d would not end", int(group)));
}

void stopXvfb()
{
    const pid_t pid = g_xvfb.exchange(0);
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + kGracefulStop;
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(5ms);
    }
}

void cleanUp()
{
    const pid_t group = g_runGroup.exchange(0);
    if (group > 0) {
        kill(-group, SIGKILL);
        while (waitpid(-group, nullptr, 0) > 0) {}
    }
    stopXvfb();
}

void onSignal(int sig)
{
    // Only async-signal-safe calls here.
    const pid_t group = g_runGroup.load();
    if (group > 0)
        kill(-group, SIGKILL);
    const pid_t xvfb = g_xvfb.load();
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

int onXIOError(Display*)
{
    std::fprintf(stderr, "bench_startup: lost the connection to Xvfb\n");
    cleanUp();
    _exit(1);
}

struct Xvfb {
    int display = -1;
    int log = -1;
};

Xvfb startXvfb()
{
    Xvfb x;
    x.log = makeLog("xvfb");
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw Failure(format("pipe: %s", std::strerror(errno)));

    const pid_t pid = fork();
    if (pid < 0)
        throw Failure(format("fork: %s", std::strerror(errno)));
    if (pid == 0) {
        // Own group, so a Ctrl-C in the terminal reaches only the driver,
        // which then shuts the server down itself.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        redirectStdio(x.log);
        const int fd = dup(pipeFds[1]); // without close-on-exec
        const std::string fdArg = std::to_string(fd);
        execlp("Xvfb", "Xvfb", "-displayfd", fdArg.c_str(), "-noreset", "-nolisten", "tcp",
               "-screen", "0", "1440x900x24", static_cast<char*>(nullptr));
        std::fprintf(stderr, "cannot run Xvfb: %s\n", std::strerror(errno));
        _exit(127);
    }
    g_xvfb = pid;
    close(pipeFds[1]);

    std::string reply;
    const auto deadline = Clock::now() + 15s;
    while (reply.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{pipeFds[0], POLLIN, 0};
        if (left <= 0ms || poll(&p, 1, int(left.count())) <= 0)
            break;
        char buf[32];
        const ssize_t n = read(pipeFds[0], buf, sizeof buf);
        if (n <= 0)
            break;
        reply.append(buf, size_t(n));
    }
    close(pipeFds[0]);
    if (reply.find('\n') == std::string::npos)
        throw Failure("Xvfb did not start:\n" + tailOf(x.log));
    x.display = std::atoi(reply.c_str());
    return x;
}

std::vector<std::string> environmentWithDisplay(int display)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0)
            env.emplace_back(*e);
    env.push_back(":" + std::to_string(display));
    env.back().insert(0, "DISPLAY=");
    return env;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// The previous run's windows vanish only when the server has noticed its
// client is gone; wait for that so that each run starts on an empty screen.
void waitForEmptyScreen(Display* dpy)
{
    const Window root = DefaultRootWindow(dpy);
    const auto deadline = Clock::now() + 5s;
    for (;;) {
        Window rootReturn, parent, *children = nullptr;
        unsigned count = 0;
        XQueryTree(dpy, root, &rootReturn, &parent, &children, &count);
        if (children)
            XFree(children);
        if (count == 0)
            return;
        if (Clock::now() > deadline)
            throw Failure(format("%u window(s) of an earlier run are still on the screen", count));
        std::this_thread::sleep_for(5ms);
    }
}

struct Sample {
    double ms;
    double rssMiB;
    int width, height;
};

class Runner {
public:
    Runner(Display* dpy, std::vector<std::string> env)
        : dpy_(dpy), env_(std::move(env))
    {
        for (auto& e : env_)
            envp_.push_back(e.data());
        envp_.push_back(nullptr);
    }

    Sample run(const std::string& path)
    {
        waitForEmptyScreen(dpy_);
        XSync(dpy_, True); // drop what the earlier runs left in the queue

        const int log = makeLog("program");
        std::vector<char*> argv{const_cast<char*>(path.c_str()), nullptr};

        const auto launched = Clock::now();
        const pid_t pid = fork();
        if (pid < 0) {
            close(log);
            throw Failure(format("fork: %s", std::strerror(errno)));
        }
        if (pid == 0) {
            setpgid(0, 0);
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            redirectStdio(log);
            execve(argv[0], argv.data(), envp_.data());
            std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
            _exit(127);
        }
        setpgid(pid, pid); // either side may get there first
        g_runGroup = pid;

        try {
            Sample s = measure(pid, path, launched, log);
            stop(pid);
            close(log);
            return s;
        } catch (...) {
            g_runGroup = 0;
            kill(-pid, SIGKILL);
            while (waitpid(-pid, nullptr, 0) > 0) {}
            close(log);
            throw;
        }
    }

private:
    Sample measure(pid_t pid, const std::string& path, Clock::time_point launched, int log)
    {
        const Window root = DefaultRootWindow(dpy_);
        const int xfd = ConnectionNumber(dpy_);
        std::map<Window, std::pair<int, int>> created;
        Sample s{};

        for (;;) {
            while (XPending(dpy_)) {
                XEvent ev;
                XNextEvent(dpy_, &ev);
                if (ev.type == CreateNotify && ev.xcreatewindow.parent == root) {
                    created[ev.xcreatewindow.window] = {ev.xcreatewindow.width, ev.xcreatewindow.height};
                } else if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect
                           && created.count(ev.xmap.window)) {
                    const auto mapped = Clock::now();
                    s.ms = std::chrono::duration<double, std::milli>(mapped - launched).count();
                    std::tie(s.width, s.height) = created[ev.xmap.window];

                    std::this_thread::sleep_until(mapped + kSettleBeforeRss);
                    const long kib = residentKiB(pid);
                    if (waitpid(pid, nullptr, WNOHANG) != 0 || kib < 0)
                        throw Failure(path + " ended right after showing its window:\n" + tailOf(log));
                    s.rssMiB = double(kib) / 1024.0;
                    return s;
                }
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                g_runGroup = 0;
                throw Failure(path + format(" ended (status %d) before showing a window:\n", status)
                              + tailOf(log));
            }
            if (Clock::now() - launched > kMapTimeout)
                throw Failure(path + " showed no window within a minute"
                                     " (is QT_QPA_PLATFORM or WAYLAND_DISPLAY set?):\n" + tailOf(log));
            // A short timeout only to notice a program that dies early; the
            // map itself wakes us through the connection.
            pollfd p{xfd, POLLIN, 0};
            poll(&p, 1, 20);
        }
    }

    void stop(pid_t pid)
    {
        kill(-pid, SIGTERM);
        const auto deadline = Clock::now() + kGracefulStop;
        while (waitpid(pid, nullptr, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                kill(-pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(2ms);
        }
        killRunGroup(pid);
        g_runGroup = 0;
    }

    Display* dpy_;
    std::vector<std::string> env_;
    std::vector<char*> envp_;
};

struct Stats {
    double median, min, max;
};

Stats statsOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

void usage(FILE* to)
{
    std::fprintf(to,
                 "usage: bench_startup [-n RUNS] [-v] [--reference PATH] [BRIVANE]\n"
                 "  -n RUNS           measured runs of each program (default 15)\n"
                 "  -v                print every run\n"
                 "  --reference PATH  the bare window to compare with (default %s)\n"
                 "  BRIVANE           the calculator (default %s)\n",
                 BENCH_REFERENCE_PATH, BENCH_BRIVANE_PATH);
}

bool isExecutable(const std::string& path)
{
    return access(path.c_str(), X_OK) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 15;
    bool verbose = false;
    std::string reference = BENCH_REFERENCE_PATH;
    std::string brivane = BENCH_BRIVANE_PATH;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-n" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (arg == "--reference" && i + 1 < argc) {
            reference = argv[++i];
        } else if (arg == "-v") {
            verbose = true;
        } else if (arg == "-h" || arg == "--help") {
            usage(stdout);
            return 0;
        } else if (!arg.empty() && arg[0] != '-') {
            brivane = arg;
        } else {
            usage(stderr);
            return 2;
        }
    }
    if (runs < 1) {
        usage(stderr);
        return 2;
    }
    for (const std::string* path : {&reference, &brivane})
        if (!isExecutable(*path)) {
            std::fprintf(stderr, "bench_startup: %s is not there; build it first\n", path->c_str());
            return 2;
        }

    struct sigaction sa{};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        sigaction(sig, &sa, nullptr);
    prctl(PR_SET_CHILD_SUBREAPER, 1);

    try {
        const Xvfb xvfb = startXvfb();
        const std::string name = ":" + std::to_string(xvfb.display);
        Display* dpy = XOpenDisplay(name.c_str());
        if (!dpy)
            throw Failure("cannot connect to Xvfb on " + name + ":\n" + tailOf(xvfb.log));
        XSetIOErrorHandler(onXIOError);
        fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
        XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
        XSync(dpy, True);

        Runner runner(dpy, environmentWithDisplay(xvfb.display));
        struct Program {
            const char* label;
            const std::string& path;
            std::vector<double> ms, mib;
            int width = 0, height = 0;
        };
        Program programs[] = {{"bare window", reference, {}, {}}, {"brivane", brivane, {}, {}}};

        // The first start of each pays for a cold page cache and font cache;
        // it is run but not counted.
        for (Program& p : programs)
            runner.run(p.path);

        for (int i = 0; i < runs; ++i)
            for (Program& p : programs) {
                const Sample s = runner.run(p.path);
                p.ms.push_back(s.ms);
                p.mib.push_back(s.rssMiB);
                p.width = s.width;
                p.height = s.height;
                if (verbose)
                    std::printf("  run %2d %-12s %7.1f ms %7.1f MiB  window %dx%d\n", i + 1, p.label, s.ms,
                                s.rssMiB, s.width, s.height);
            }

        std::printf("Start-up on Xvfb %s (1440x900x24), %d runs each, alternating, after one uncounted run each\n",
                    name.c_str(), runs);
        std::printf("%-13s %-9s time to window (ms)     RSS 0.5 s later (MiB)\n", "", "window");
        std::printf("%-13s %-9s %7s %7s %7s   %7s %7s %7s\n", "", "", "median", "min", "max", "median", "min",
                    "max");
        Stats time[2], rss[2];
        for (int k = 0; k < 2; ++k) {
            time[k] = statsOf(programs[k].ms);
            rss[k] = statsOf(programs[k].mib);
            const std::string size = format("%dx%d", programs[k].width, programs[k].height);
            std::printf("%-13s %-9s %7.1f %7.1f %7.1f   %7.1f %7.1f %7.1f\n", programs[k].label, size.c_str(),
                        time[k].median, time[k].min, time[k].max, rss[k].median, rss[k].min, rss[k].max);
        }
        std::printf("brivane / bare window (medians): %.2fx time, %.2fx memory\n", time[1].median / time[0].median,
                    rss[1].median / rss[0].median);

        XCloseDisplay(dpy);
        stopXvfb();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s", e.what());
        if (std::strlen(e.what()) && e.what()[std::strlen(e.what()) - 1] != '\n')
            std::fputc('\n', stderr);
        cleanUp(); // the X connection goes with the process
        return 1;
    }
}
