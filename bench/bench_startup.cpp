// Start-up: the program's main window against the floor, floor.cpp's window with two line edits
// and a label, the least a Qt window that shows text costs. Each start is a fresh process, from
// its start to the window system's first exposure of the window, with the process's memory at
// that point (startup_probe.cpp). The two start in turn, pair by pair, so that a change in the
// machine's load reaches both alike: the time ratio is the median of the pairs' ratios, the
// other figures are medians. `make bench` runs this under Xvfb without a window manager.
//
// The machine's load moves times; the instructions counted under callgrind (offscreen, one start
// each) do not: BM_StartupInstructions gives those where valgrind is installed.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

// A start that takes longer has hung: a window that is never exposed, a display that is gone.
// Under callgrind a start takes some 50 times as long.
constexpr int StartLimitMilliseconds = 60'000;
constexpr int CountLimitMilliseconds = 600'000;

struct Sample {
    std::string platform;
    double milliseconds = 0;
    double pssKilobytes = 0;
    double privateDirtyKilobytes = 0;
    double anonKilobytes = 0;
};

struct Program {
    const char *name;
    const char *path;
};

const Program Trevalo{"trevalo", TREVALO_STARTUP_PROBE};
const Program Floor{"floor", TREVALO_FLOOR_PROBE};

std::int64_t monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Everything the process writes to the pipe until it closes it, or nothing once the limit has
// passed.
std::optional<std::string> readUntilClosed(int pipe, int limitMilliseconds)
{
    std::string output;
    const std::int64_t deadline = monotonicNanoseconds() + limitMilliseconds * 1'000'000LL;
    for (;;) {
        const std::int64_t left = (deadline - monotonicNanoseconds()) / 1'000'000;
        pollfd ready{pipe, POLLIN, 0};
        if (left <= 0 || ::poll(&ready, 1, int(left)) <= 0)
            return std::nullopt;
        char buffer[256];
        const ssize_t got = ::read(pipe, buffer, sizeof buffer);
        if (got <= 0)
            return output;
        output.append(buffer, std::size_t(got));
    }
}

// Runs arguments with the given stream (STDOUT_FILENO or STDERR_FILENO) into a pipe and the other
// to /dev/null, and returns what came through the pipe, or nothing where it could not start or
// passed the limit.
std::optional<std::string> runCapturing(const std::vector<std::string> &arguments, int captured,
                                        int limitMilliseconds, std::string &error)
{
    int pipe[2];
    if (::pipe(pipe) != 0) {
        error = "no pipe";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], captured);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addclose(&actions, pipe[1]);
    posix_spawn_file_actions_addopen(&actions,
                                     captured == STDOUT_FILENO ? STDERR_FILENO : STDOUT_FILENO,
                                     "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        error = "cannot start " + arguments.front();
        return std::nullopt;
    }
    std::optional<std::string> output = readUntilClosed(pipe[0], limitMilliseconds);
    ::close(pipe[0]);
    if (!output)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return output;
}

// One start of the program; its messages go to /dev/null, as Qt's warnings would fill the
// benchmark's output.
std::optional<Sample> startOnce(const Program &program, std::string &error)
{
    ::setenv("TREVALO_START_NS", std::to_string(monotonicNanoseconds()).c_str(), 1);
    const std::optional<std::string> output =
        runCapturing({program.path}, STDOUT_FILENO, StartLimitMilliseconds, error);
    ::unsetenv("TREVALO_START_NS");
    Sample sample;
    double nanoseconds = 0;
    std::istringstream line(output.value_or(std::string()));
    if (!(line >> sample.platform >> nanoseconds >> sample.pssKilobytes >>
          sample.privateDirtyKilobytes >> sample.anonKilobytes)) {
        if (error.empty())
            error = std::string(program.path) +
                    (output ? " printed no figures" : " did not show its window") +
                    "; run it with "
                    "TREVALO_START_NS=0 to see why";
        return std::nullopt;
    }
    sample.milliseconds = nanoseconds / 1e6;
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double median(const std::vector<Sample> &samples, double Sample::*figure)
{
    std::vector<double> values;
    for (const Sample &sample : samples)
        values.push_back(sample.*figure);
    return median(std::move(values));
}

// Runs the benchmark's body with the per-user folders pointed at a temporary one: no settings
// file of the user's, and no box about a bad one.
void withOwnFolders(benchmark::State &state, const std::function<void(const std::string &)> &body)
{
    char folder[] = "/tmp/trevalo-startup-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    ::setenv("XDG_CONFIG_HOME", folder, 1);
    ::setenv("XDG_DATA_HOME", folder, 1);
    // Where a display is given, the window system's; else offscreen, as the label says.
    ::setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") != nullptr ? "xcb" : "offscreen", 1);
    body(folder);
    std::filesystem::remove_all(folder);
}

// Arg: the pairs of starts. The reported time is that of all starts together; the figures are
// the counters: the medians in ms and MiB, and the program's over the floor's.
void BM_StartupAgainstFloor(benchmark::State &state)
{
    std::vector<Sample> program;
    std::vector<Sample> floor;
    std::vector<double> pairRatios;
    std::string error;
    withOwnFolders(state, [&](const std::string &) {
        for (auto _ : state) {
            // A start of each first, unmeasured: the files they read come into the page cache.
            for (const Program *each : {&Trevalo, &Floor}) {
                if (!startOnce(*each, error))
                    return;
            }
            for (int pair = 0; pair < state.range(0); ++pair) {
                const std::optional<Sample> ours = startOnce(Trevalo, error);
                const std::optional<Sample> theirs = ours ? startOnce(Floor, error) : std::nullopt;
                if (!theirs)
                    return;
                program.push_back(*ours);
                floor.push_back(*theirs);
                pairRatios.push_back(ours->milliseconds / theirs->milliseconds);
            }
        }
    });
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (program.empty())
        return;
    const double programAnon = median(program, &Sample::anonKilobytes) / 1024;
    const double floorAnon = median(floor, &Sample::anonKilobytes) / 1024;
    const double programPss = median(program, &Sample::pssKilobytes) / 1024;
    const double floorPss = median(floor, &Sample::pssKilobytes) / 1024;
    state.counters["trevalo_ms"] = median(program, &Sample::milliseconds);
    state.counters["floor_ms"] = median(floor, &Sample::milliseconds);
    state.counters["time_ratio"] = median(pairRatios);
    state.counters["trevalo_anon_MiB"] = programAnon;
    state.counters["floor_anon_MiB"] = floorAnon;
    state.counters["anon_ratio"] = programAnon / floorAnon;
    state.counters["trevalo_pss_MiB"] = programPss;
    state.counters["floor_pss_MiB"] = floorPss;
    state.counters["pss_ratio"] = programPss / floorPss;
    state.SetLabel("platform " + program.front().platform + ", pairwise median of " +
                   std::to_string(program.size()) + " pairs; private memory is RssAnon");
}
BENCHMARK(BM_StartupAgainstFloor)->Arg(21)->Iterations(1)->Unit(benchmark::kMillisecond);

// The instructions of one start, counted by callgrind offscreen up to the first exposure; 0 where
// the count cannot be read.
double countInstructions(const Program &program, const std::string &folder, std::string &error)
{
    ::setenv("TREVALO_START_NS", "0", 1);
    const std::optional<std::string> log =
        runCapturing({"valgrind", "--tool=callgrind",
                      "--callgrind-out-file=" + folder + "/callgrind.out", program.path},
                     STDERR_FILENO, CountLimitMilliseconds, error);
    ::unsetenv("TREVALO_START_NS");
    static const std::regex collected(R"(Collected\s*:\s*(\d+))");
    std::smatch found;
    if (!log || !std::regex_search(*log, found, collected)) {
        if (error.empty())
            error = std::string("callgrind counted nothing for ") + program.path;
        return 0;
    }
    return std::stod(found[1].str());
}

// The figure that no load moves: instructions from the start of each process to its window's
// first exposure, offscreen, in millions, and the program's over the floor's.
void BM_StartupInstructions(benchmark::State &state)
{
    std::string error;
    double ours = 0;
    double theirs = 0;
    withOwnFolders(state, [&](const std::string &folder) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        for (auto _ : state) {
            ours = countInstructions(Trevalo, folder, error);
            theirs = error.empty() ? countInstructions(Floor, folder, error) : 0;
        }
    });
    if (!error.empty()) {
        state.SkipWithError((error + " (is valgrind installed?)").c_str());
        return;
    }
    state.counters["trevalo_Minstr"] = ours / 1e6;
    state.counters["floor_Minstr"] = theirs / 1e6;
    state.counters["instr_ratio"] = ours / theirs;
    state.SetLabel("callgrind, offscreen, one start each");
}
BENCHMARK(BM_StartupInstructions)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
