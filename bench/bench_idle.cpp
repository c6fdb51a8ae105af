// How much processor time the calculator takes while it sits idle, the
// progress wheel on its logo turning, against an empty window of the same
// size turning the same wheel at the same place. Both run side by side on
// one private Xvfb, wide enough that neither window covers the other. Once
// both have shown their windows and settled for a few seconds, the user and
// system time of each (every process of its group, with the children they
// have waited for) is read from /proc at the start and the end of the same
// stretch of time.
//
//   bench_idle [-t SECONDS] [--settle SECONDS] [--reference PATH] [BRIVANE]

#include "private_x.h"

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

using namespace bench;

namespace {

// User and system time, in clock ticks, that the processes of the group
// have spent so far, with that of the children they have waited for.
long long groupTicks(pid_t group)
{
    long long ticks = 0;
    DIR* proc = opendir("/proc");
    if (!proc)
        throw Failure("cannot read /proc");
    while (const dirent* entry = readdir(proc)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        std::ifstream file(std::string("/proc/") + entry->d_name + "/stat");
        std::string stat;
        if (!std::getline(file, stat))
            continue; // gone meanwhile
        // The name in parentheses may hold anything; the fields follow its end.
        const size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(nameEnd + 1));
        std::string state;
        long long ppid = 0, pgrp = 0, skip = 0, utime = 0, stime = 0, cutime = 0, cstime = 0;
        fields >> state >> ppid >> pgrp;
        for (int i = 0; i < 8; ++i) // session, tty, tpgid, flags, four page-fault counts
            fields >> skip;
        fields >> utime >> stime >> cutime >> cstime;
        if (fields && pgrp == group)
            ticks += utime + stime + cutime + cstime;
    }
    closedir(proc);
    return ticks;
}

void usage(FILE* to)
{
    std::fprintf(to,
                 "usage: bench_idle [-t SECONDS] [--settle SECONDS] [--reference PATH] [BRIVANE]\n"
                 "  -t SECONDS        how long both are measured (default 30)\n"
                 "  --settle SECONDS  how long both windows are up before that (default 3)\n"
                 "  --reference PATH  the window with the wheel to compare with (default %s)\n"
                 "  BRIVANE           the calculator (default %s)\n",
                 BENCH_REFERENCE_PATH, BENCH_BRIVANE_PATH);
}

} // namespace

int main(int argc, char** argv)
{
    int seconds = 30;
    int settle = 3;
    std::string reference = BENCH_REFERENCE_PATH;
    std::string brivane = BENCH_BRIVANE_PATH;

    const int status = readCommandLine(argc, argv, "bench_idle", usage, reference, brivane, [&](int& i) {
        const std::string arg = argv[i];
        if (arg == "-t" && i + 1 < argc)
            seconds = std::atoi(argv[++i]);
        else if (arg == "--settle" && i + 1 < argc)
            settle = std::atoi(argv[++i]);
        else
            return false;
        return true;
    });
    if (status >= 0)
        return status;
    if (seconds < 1 || settle < 0) {
        usage(stderr);
        return 2;
    }

    try {
        // Two 660-wide windows: the calculator centres itself, the bare
        // window stays at the left edge.
        PrivateX x("bench_idle", "2000x900x24");
        struct Program {
            const char* label;
            const std::string& path;
            int log = -1;
            pid_t pid = 0;
            PrivateX::Mapped window{};
            long long ticks = 0;
        };
        Program programs[] = {{"wheel window", reference}, {"brivane", brivane}};
        try {
            for (Program& p : programs) {
                p.log = makeLog(p.label);
                const PrivateX::Launched launched = x.launch(p.path, p.log);
                p.pid = launched.pid;
                p.window = x.waitForWindow(launched, p.path, p.log);
            }
            std::this_thread::sleep_for(std::chrono::seconds(settle));
            for (Program& p : programs)
                p.ticks = -groupTicks(p.pid);
            const auto from = Clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(seconds));
            for (Program& p : programs)
                p.ticks += groupTicks(p.pid);
            const double elapsed = std::chrono::duration<double>(Clock::now() - from).count();
            for (Program& p : programs)
                if (waitpid(p.pid, nullptr, WNOHANG) != 0)
                    throw Failure(p.path + " ended while it was measured:\n" + tailOf(p.log));

            const double tick = 1.0 / double(sysconf(_SC_CLK_TCK));
            std::printf("Idle on Xvfb %s (%s), side by side, %.1f s from %d s after both windows showed\n",
                        x.name().c_str(), x.screen(), elapsed, settle);
            std::printf("%-13s %-9s %10s %16s\n", "", "window", "CPU (s)", "share of a core");
            for (const Program& p : programs) {
                const std::string size = format("%dx%d", p.window.width, p.window.height);
                std::printf("%-13s %-9s %10.2f %14.2f %%\n", p.label, size.c_str(), double(p.ticks) * tick,
                            100.0 * double(p.ticks) * tick / elapsed);
            }
            if (programs[0].ticks > 0)
                std::printf("brivane / wheel window: %.2fx CPU\n", double(programs[1].ticks) / double(programs[0].ticks));
            else
                std::printf("brivane / wheel window: the wheel window took no measurable CPU time\n");
            for (Program& p : programs) {
                x.stop(p.pid);
                p.pid = 0;
                close(p.log);
                p.log = -1;
            }
        } catch (...) {
            for (Program& p : programs) {
                if (p.pid > 0)
                    x.stopNow(p.pid);
                if (p.log >= 0)
                    close(p.log);
            }
            throw;
        }
        return 0;
    } catch (const std::exception& e) {
        printFailure("bench_idle", e);
        return 1;
    }
}
