// How much slower and heavier the calculator starts than a bare Qt window of
// the same size. Both programs run in turn on one private Xvfb; each run is
// timed from just before fork() to the first map of a top-level window, and
// its resident memory is read half a second later.
//
//   bench_startup [-n RUNS] [-v] [--reference PATH] [BRIVANE]

#include "private_x.h"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace bench;

namespace {

using namespace std::chrono_literals;

// Counted from Mapped::at rather than from when run() reaches the sleep, so every memory sample is
// read at the same distance from the window's appearance, however late the driver noticed the map.
constexpr auto kSettleBeforeRss = 500ms;

// Scans /proc/PID/status for the VmRSS line; atol skips the spaces after the tag and stops at "
// kB", so "VmRSS:   41236 kB" gives 41236. It gives -1 when the process is gone or has no such
// line, which run() treats as a failed start.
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
        // With no window manager the root's direct children are the clients' top-level windows, so
        // a count of zero means the screen is bare.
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

// One run: milliseconds from just before fork() to the map, resident memory in MiB, and the
// window's size as created.
struct Sample {
    double ms;
    double rssMiB;
    int width, height;
};

// Runs one program at a time on the shared server, start to stop, so no launch ever overlaps
// another program's waitForWindow.
class Runner {
public:
    explicit Runner(PrivateX& x) : x_(x) {}

    Sample run(const std::string& path)
    {
        waitForEmptyScreen(x_.display());
        const int log = makeLog("program");
        const PrivateX::Launched program = x_.launch(path, log);
        try {
            // From here on, any throw lands in the catch below, which kills the whole group at
            // once and closes the log before passing the error on.
            const PrivateX::Mapped mapped = x_.waitForWindow(program, path, log);
            Sample s{};
            // Both instants come from the steady Clock, so the figure covers fork, exec, the
            // program's start-up and the driver's own event latency.
            s.ms = std::chrono::duration<double, std::milli>(mapped.at - program.at).count();
            s.width = mapped.width;
            s.height = mapped.height;

            std::this_thread::sleep_until(mapped.at + kSettleBeforeRss);
            const long kib = residentKiB(program.pid);
            // A nonzero waitpid means the program exited (and is now reaped); that, or a missing
            // VmRSS line, counts as a crash right after the window showed.
            if (waitpid(program.pid, nullptr, WNOHANG) != 0 || kib < 0)
                throw Failure(path + " ended right after showing its window:\n" + tailOf(log));
            s.rssMiB = double(kib) / 1024.0;
            x_.stop(program.pid);
            close(log);
            return s;
        } catch (...) {
            x_.stopNow(program.pid);
            close(log);
            throw;
        }
    }

private:
    PrivateX& x_;
};

struct Stats {
    double median, min, max;
};

// Takes a copy so the caller's vectors keep run order. For an even count the two middle values are
// averaged: {3,1,2,4} sorts to {1,2,3,4}, giving (2+3)/2 = 2.5. Needs a non-empty vector, which
// runs >= 1 ensures.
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

} // namespace

int main(int argc, char** argv)
{
    int runs = 15;
    bool verbose = false;
    std::string reference = BENCH_REFERENCE_PATH;
    std::string brivane = BENCH_BRIVANE_PATH;

    // The lambda sees each argument first; anything it returns false for falls through to the
    // shared --reference, -h and path handling.
    const int status = readCommandLine(argc, argv, "bench_startup", usage, reference, brivane, [&](int& i) {
        const std::string arg = argv[i];
        if (arg == "-n" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (arg == "-v")
            verbose = true;
        else
            return false;
        return true;
    });
    // -1 means go on; 0 follows -h, 2 a bad argument or a program not built.
    if (status >= 0)
        return status;
    // atoi yields 0 for a non-number, so "-n abc" also ends here with the usage text.
    if (runs < 1) {
        usage(stderr);
        return 2;
    }

    try {
        PrivateX x("bench_startup", "1440x900x24");
        Runner runner(x);
        struct Program {
            const char* label;
            const std::string& path;
            std::vector<double> ms, mib;
            int width = 0, height = 0;
        };
        // path refers to the local strings above, which outlive this array.
        Program programs[] = {{"bare window", reference, {}, {}}, {"brivane", brivane, {}, {}}};

        // The first start of each pays for a cold page cache and font cache;
        // it is run but not counted.
        for (Program& p : programs)
            runner.run(p.path);

        // Alternating the two programs spreads any drift in machine load over both alike.
        for (int i = 0; i < runs; ++i)
            for (Program& p : programs) {
                const Sample s = runner.run(p.path);
                p.ms.push_back(s.ms);
                p.mib.push_back(s.rssMiB);
                // Only the last run's window size is kept for the table.
                p.width = s.width;
                p.height = s.height;
                if (verbose)
                    std::printf("  run %2d %-12s %7.1f ms %7.1f MiB  window %dx%d\n", i + 1, p.label, s.ms,
                                s.rssMiB, s.width, s.height);
            }

        std::printf("Start-up on Xvfb %s (%s), %d runs each, alternating, after one uncounted run each\n",
                    x.name().c_str(), x.screen(), runs);
        std::printf("%-13s %-9s time to window (ms)     RSS 0.5 s later (MiB)\n", "", "window");
        std::printf("%-13s %-9s %7s %7s %7s   %7s %7s %7s\n", "", "", "median", "min", "max", "median", "min",
                    "max");
        // Index 0 is the bare window and 1 the calculator; the ratios below divide the
        // calculator's medians by the bare window's, e.g. 300 ms over 120 ms prints 2.50x.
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
        return 0;
    } catch (const std::exception& e) {
        printFailure("bench_startup", e);
        return 1;
    }
}
