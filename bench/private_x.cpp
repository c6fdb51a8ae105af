/*
 * Runs a private Xvfb and the programs under test, keeping the driver able to end them all however
 * it exits. The PrivateX constructor installs signal handlers, makes the driver a child subreaper,
 * starts Xvfb with -displayfd, connects to it and builds an environment whose DISPLAY points
 * there. launch forks each program into its own process group and records the group in a four-slot
 * table that the signal handler, the X I/O error handler and the destructor all walk.
 * waitForWindow reads the root's CreateNotify and MapNotify events, and stop or stopNow must
 * follow each launch to free its slot.
 */
#include "private_x.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

// Copied into env_ by the PrivateX constructor.
extern char** environ;

namespace bench {
namespace {

using namespace std::chrono_literals;

// waitForWindow gives up this long after Launched::at.
constexpr auto kMapTimeout = 60s;
// How long stop and stopXvfb wait after SIGTERM before they send SIGKILL.
constexpr auto kGracefulStop = 3s;

// Read from the signal handler, hence atomics rather than plain pids.
std::atomic<pid_t> g_xvfb{0};
// Zero marks a free slot; a fifth program tracked at once makes track throw.
std::atomic<pid_t> g_groups[4];
const char* g_who = "bench";

// The compare-exchange from 0 claims the first free slot in one atomic step.
void track(pid_t group)
{
    for (std::atomic<pid_t>& slot : g_groups) {
        pid_t none = 0;
        if (slot.compare_exchange_strong(none, group))
            return;
    }
    throw Failure("more programs at once than the driver keeps track of");
}

// Clears each slot holding the group; an untracked group leaves the table as it was.
void untrack(pid_t group)
{
    for (std::atomic<pid_t>& slot : g_groups) {
        pid_t expected = group;
        slot.compare_exchange_strong(expected, 0);
    }
}

void redirectStdio(int outFd)
{
    // Standard input comes from /dev/null so a program never reads the terminal; if that open
    // fails, the inherited input is kept.
    const int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0)
        dup2(devNull, STDIN_FILENO);
    dup2(outFd, STDOUT_FILENO);
    dup2(outFd, STDERR_FILENO);
}

// Starts a child that runs `exec`, its output into `log`. It has a group of
// its own, so that a Ctrl-C in the terminal reaches only the driver, which
// then ends it itself, and so that it ends with everything it started; and
// it gets `deathSignal` should the driver die first.
template <class Exec>
pid_t forkInGroup(int log, int deathSignal, const char* program, Exec exec)
{
    const pid_t pid = fork();
    if (pid < 0)
        throw Failure(format("fork: %s", std::strerror(errno)));
    if (pid == 0) {
        setpgid(0, 0);
        // Set in the child before exec, so the program gets deathSignal should the driver die
        // while it runs.
        prctl(PR_SET_PDEATHSIG, deathSignal);
        redirectStdio(log);
        exec(); // returns only when the program could not be run
        std::fprintf(stderr, "cannot run %s: %s\n", program, std::strerror(errno));
        // _exit skips the atexit handlers and stdio buffers copied from the driver; 127 is the
        // shell's usual status for a program that could not be run.
        _exit(127);
    }
    setpgid(pid, pid); // either side may get there first
    return pid;
}

// With the waited-for process gone, anything it left behind in its group
// (helper processes) is killed too; as a subreaper we inherit those orphans
// and can reap them, so no run leaves a process behind for the next one.
void killRunGroup(pid_t group)
{
    // A non-positive group is ignored, since kill(-0) would signal the driver's own group and
    // kill(-(-1)) process 1.
    if (group <= 0)
        return;
    const auto deadline = Clock::now() + 5s;
    // A zombie still counts as a group member for kill, so members are reaped between rounds;
    // without that the loop would spin until the deadline.
    while (kill(-group, SIGKILL) == 0 && Clock::now() < deadline) {
        while (waitpid(-group, nullptr, WNOHANG) > 0) {}
        std::this_thread::sleep_for(2ms);
    }
    while (waitpid(-group, nullptr, WNOHANG) > 0) {}
    // Signal 0 only tests whether any member is left.
    if (kill(-group, 0) == 0)
        throw Failure(format("processes of group %d would not end", int(group)));
}

void killAllGroups()
{
    for (std::atomic<pid_t>& slot : g_groups) {
        // exchange empties the slot and takes the group in one step, so no other caller ends the
        // same group twice.
        const pid_t group = slot.exchange(0);
        if (group > 0) {
            kill(-group, SIGKILL);
            while (waitpid(-group, nullptr, 0) > 0) {}
        }
    }
}

void stopXvfb()
{
    const pid_t pid = g_xvfb.exchange(0);
    if (pid <= 0)
        return;
    // SIGTERM, then polling every 5 ms for up to kGracefulStop before SIGKILL and a blocking wait.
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

// Kills every tracked group, ends Xvfb, then restores the default action and raises the signal
// again so the driver dies of that signal.
void onSignal(int sig)
{
    // Only async-signal-safe calls here.
    for (std::atomic<pid_t>& slot : g_groups) {
        const pid_t group = slot.load();
        if (group > 0)
            kill(-group, SIGKILL);
    }
    const pid_t xvfb = g_xvfb.load();
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

// Xlib exits once this handler returns, so the programs and the server are ended here and the
// driver leaves with status 1.
int onXIOError(Display*)
{
    std::fprintf(stderr, "%s: lost the connection to Xvfb\n", g_who);
    killAllGroups();
    stopXvfb();
    _exit(1);
}

// Starts the server; its display number, once it has chosen one.
int startXvfb(const char* screen, int log)
{
    int pipeFds[2];
    // O_CLOEXEC keeps both ends out of every exec'd program; only the copy made in the child
    // reaches Xvfb.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw Failure(format("pipe: %s", std::strerror(errno)));

    const pid_t pid = forkInGroup(log, SIGTERM, "Xvfb", [&] {
        // dup's copy lacks FD_CLOEXEC and so survives execlp; its number is what -displayfd is
        // told to write to.
        const int fd = dup(pipeFds[1]); // without close-on-exec
        const std::string fdArg = std::to_string(fd);
        execlp("Xvfb", "Xvfb", "-displayfd", fdArg.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0", screen,
               static_cast<char*>(nullptr));
    });
    // Recorded before the wait below, so a Ctrl-C during a slow start still ends the server.
    g_xvfb = pid;
    // With the driver's write end closed, read returns 0 if Xvfb dies before answering.
    close(pipeFds[1]);

    std::string reply;
    const auto deadline = Clock::now() + 15s;
    // Xvfb writes the number and a newline; the reply "1\n" gives display 1 and the name ":1". A
    // timeout, poll error or end of file stops the loop early.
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
    // The constructor's catch then stops the server this function started.
    if (reply.find('\n') == std::string::npos)
        throw Failure("Xvfb did not start:\n" + tailOf(log));
    return std::atoi(reply.c_str());
}

} // namespace

int makeLog(const char* name)
{
    // MFD_CLOEXEC keeps each log out of later programs; the child's dup2 copy onto its standard
    // output has no such flag.
    const int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        throw Failure(format("memfd_create: %s", std::strerror(errno)));
    return fd;
}

// A 10000-byte log with maxBytes 4000 is read from offset 6000; pread leaves the offset alone, and
// a newline is added if the text lacks one, so messages stay line-ended.
std::string tailOf(int fd, size_t maxBytes)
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

int readCommandLine(int argc, char** argv, const char* who, void (*usage)(FILE*), std::string& reference,
                    std::string& brivane, const std::function<bool(int& i)>& option)
{
    // Driver options are tried before the shared ones; a bare argument sets the calculator's path,
    // the last one winning.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (option(i))
            continue;
        if (arg == "--reference" && i + 1 < argc) {
            reference = argv[++i];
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
    // Checked after all parsing, so the order of --reference and the path does not matter.
    for (const std::string* path : {&reference, &brivane})
        if (access(path->c_str(), X_OK) != 0) {
            std::fprintf(stderr, "%s: %s is not there; build it first\n", who, path->c_str());
            return 2;
        }
    return -1;
}

void printFailure(const char* who, const std::exception& e)
{
    const std::string what = e.what();
    // A newline is added only when the message lacks one, as tailOf text already ends with it.
    std::fprintf(stderr, "%s: %s%s", who, what.c_str(), what.empty() || what.back() != '\n' ? "\n" : "");
}

PrivateX::PrivateX(const char* who, const char* screen) : screen_(screen)
{
    g_who = who;
    struct sigaction sa{};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        sigaction(sig, &sa, nullptr);
    // Orphans of a launched program are re-parented to the driver, which is what lets killRunGroup
    // reap them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);

    serverLog_ = makeLog("xvfb");
    try {
        display_ = startXvfb(screen, serverLog_);
        dpy_ = XOpenDisplay(name().c_str());
        if (!dpy_)
            throw Failure("cannot connect to Xvfb on " + name() + ":\n" + tailOf(serverLog_));
    } catch (...) {
        stopXvfb();
        close(serverLog_);
        throw;
    }
    // Installed only once the connection exists.
    XSetIOErrorHandler(onXIOError);
    // Keeps the driver's X socket out of the programs it launches.
    fcntl(ConnectionNumber(dpy_), F_SETFD, FD_CLOEXEC);
    // Delivers CreateNotify and MapNotify for the root's children, the events waitForWindow reads.
    XSelectInput(dpy_, DefaultRootWindow(dpy_), SubstructureNotifyMask);
    // True discards every event queued so far.
    XSync(dpy_, True);

    // envp_ points into env_'s strings, so env_ must not change once envp_ is built.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0)
            env_.emplace_back(*e);
    env_.push_back("DISPLAY=" + name());
    for (std::string& e : env_)
        envp_.push_back(e.data());
    envp_.push_back(nullptr);
}

PrivateX::~PrivateX()
{
    // Programs are killed first, then the connection closes, then the server stops.
    killAllGroups();
    XCloseDisplay(dpy_);
    stopXvfb();
    close(serverLog_);
}

std::string PrivateX::name() const { return format(":%d", display_); }

PrivateX::Launched PrivateX::launch(const std::string& path, int log)
{
    XSync(dpy_, True); // drop what the earlier programs left in the queue
    std::vector<char*> argv{const_cast<char*>(path.c_str()), nullptr};

    // Taken before fork, so the fork itself is timed.
    const auto at = Clock::now();
    // Programs get SIGKILL if the driver dies, where Xvfb gets SIGTERM.
    const pid_t pid = forkInGroup(log, SIGKILL, argv[0], [&] { execve(argv[0], argv.data(), envp_.data()); });
    track(pid);
    return {pid, at};
}

PrivateX::Mapped PrivateX::waitForWindow(const Launched& program, const std::string& path, int log)
{
    const Window root = DefaultRootWindow(dpy_);
    const int xfd = ConnectionNumber(dpy_);
    // Window id to size from CreateNotify; only a window created as the root's child and later
    // mapped without override-redirect counts, and its creation size is reported, not any later
    // one.
    std::map<Window, std::pair<int, int>> created;

    for (;;) {
        while (XPending(dpy_)) {
            XEvent ev;
            XNextEvent(dpy_, &ev);
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == root) {
                created[ev.xcreatewindow.window] = {ev.xcreatewindow.width, ev.xcreatewindow.height};
            } else if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect
                       && created.count(ev.xmap.window)) {
                const auto [width, height] = created[ev.xmap.window];
                return {Clock::now(), width, height};
            }
        }
        int status = 0;
        if (waitpid(program.pid, &status, WNOHANG) == program.pid)
            throw Failure(path + format(" ended (status %d) before showing a window:\n", status) + tailOf(log));
        if (Clock::now() - program.at > kMapTimeout)
            throw Failure(path + " showed no window within a minute"
                                 " (is QT_QPA_PLATFORM or WAYLAND_DISPLAY set?):\n" + tailOf(log));
        // A short timeout only to notice a program that dies early; the
        // map itself wakes us through the connection.
        pollfd p{xfd, POLLIN, 0};
        // The result is ignored: the loop checks XPending and the program's state either way.
        poll(&p, 1, 20);
    }
}

void PrivateX::stop(pid_t pid)
{
    // SIGTERM goes to the whole group, but only the leader is waited for; killRunGroup then ends
    // the rest, and untrack comes last so a signal meanwhile still reaches the group.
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
    untrack(pid);
}

void PrivateX::stopNow(pid_t pid)
{
    // Loops until waitpid finds no member of the group left to reap.
    untrack(pid);
    kill(-pid, SIGKILL);
    while (waitpid(-pid, nullptr, 0) > 0) {}
}

} // namespace bench
