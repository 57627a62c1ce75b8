// Starts the real program and a bare Qt Widgets window under the same conditions and compares the time to the
// first painted window and the peak memory. Each run gets a private HOME with the settings pointing at a closed
// port (or at a sandbox broker started here with --sandbox), the offscreen platform (xcb when DISPLAY is set), and
// the first-paint probe preloaded. Peak memory is the child's maximum resident set, read when it is stopped
// --settle-ms after its first paint, or against the sandbox --peak-ms after its launch (30 s: the Home tab filled,
// its pictures shown and the quotes streaming for a while).
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// Measures two programs by launching each as a child in its own process group and listening on a
// pipe that the preloaded probe writes to. main picks one port for the whole session, optionally
// starts the broker on it, then calls runOnce for both programs in each round. runOnce prepares
// the home directory and environment, forks, turns the pipe's lines into a Sample and hands the
// child to stop, whose reaping supplies the peak memory. The samples end up in two vectors that
// are reduced to medians and ranges; a run without a sample is left out.
extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Options
{
    int runs = 5;
    // Used only without --sandbox and counted from the first paint, whereas peakMs is used only
    // with it and counted from the launch.
    int settleMs = 3000;
    int peakMs = 30000;
    int timeoutMs = 30000;
    bool sandbox = false;
    std::string app = ORV_APP_PATH;
    std::string bare = ORV_BARE_PATH;
    std::string probe = ORV_PROBE_PATH;
    std::string sandboxPath = ORV_SANDBOX_PATH;
};

struct Sample
{
    // Wall time from just before the fork until the probe's first line is read here, so process
    // creation and library loading are included.
    double paintMs = 0;
    double peakMiB = 0;
    // The program's own CPU time and peak resident set at its first paint (the probe's reading).
    double paintCpuMs = 0;
    double paintPeakMiB = 0;
    // The app against a sandbox: until the Home tab painted the bundle's first banner and its first master order
    // (0 when not measured).
    double homeMs = 0;
};

// A loopback port nobody listens on: bound once, then released.
int closedPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    // The port stays zero from the initialiser, so bind lets the kernel choose a free one and
    // getsockname reads back which it was.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr *>(&addr), &len) != 0) {
        std::perror("bench_startup: port");
        std::exit(2);
    }
    ::close(s);
    return ntohs(addr.sin_port);
}

// The inherited environment without anything that would point the child at the user's own settings or platform.
std::vector<std::string> baseEnvironment()
{
    // Matched as prefixes: "XDG_" drops a whole family, while the equals sign in "HOME=" spares
    // longer names that merely begin with HOME. runOnce appends its own values for several of
    // these, and a leftover entry earlier in the list would be the one getenv finds.
    static const char *dropped[] = {"HOME=", "XDG_", "QT_QPA_PLATFORM=", "LD_PRELOAD=", "ORV_"};
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        if (std::none_of(std::begin(dropped), std::end(dropped), [&](const char *p) { return entry.rfind(p, 0) == 0; }))
            env.push_back(entry);
    }
    return env;
}

// Builds the null-terminated array execve expects. The pointers lead into the strings of texts, so
// that vector must outlive the result and must not change after the call.
std::vector<char *> pointers(std::vector<std::string> &texts)
{
    std::vector<char *> out;
    for (auto &t : texts)
        out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// Stops the child's process group and reaps the child; returns its peak resident set in MiB.
double stop(pid_t pid)
{
    ::kill(-pid, SIGTERM);
    rusage usage{};
    int status = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    // With WNOHANG, wait4 returns 0 while the child still runs; usage is filled in only by the
    // call that reaps it. After five seconds SIGKILL, which cannot be ignored, makes the blocking
    // wait4 sure to end.
    while (::wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() > deadline) {
            ::kill(-pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(-pid, SIGKILL); // helpers the program left behind
    // Linux reports ru_maxrss in KiB, so 204800 becomes 200 MiB.
    return usage.ru_maxrss / 1024.0;
}

// Runs the program once and returns its figures, or nothing when the setup failed or no first
// paint was reported. The port goes into the settings file the program will read.
std::optional<Sample> runOnce(const Options &options, const std::string &program, int port)
{
    char pattern[] = "/tmp/orv-startup-XXXXXX";
    if (!::mkdtemp(pattern)) {
        std::perror("bench_startup: mkdtemp");
        return std::nullopt;
    }
    const fs::path home = pattern;
    const fs::path config = home / ".config";
    fs::create_directories(config / "Orvantis" / "orvantis");
    fs::create_directories(home / "runtime");
    // A runtime directory is expected to be accessible to its owner alone, so the mode is set
    // outright instead of being left to the umask.
    fs::permissions(home / "runtime", fs::perms::owner_all);
    {
        const std::string base = "127.0.0.1:" + std::to_string(port);
        std::ofstream ini(config / "Orvantis" / "orvantis" / "orvantis.ini");
        ini << "[endpoints]\napi=http://" << base << "\nweb=http://" << base << "/h5\nwebsocket=ws://" << base << "\n";
    }

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        std::perror("bench_startup: pipe");
        return std::nullopt;
    }
    // Asking for 10 or higher keeps the copy clear of the standard descriptors. It is the only
    // pipe end to survive the exec, as both originals are close-on-exec.
    const int childFd = ::fcntl(fds[1], F_DUPFD, 10); // without close-on-exec: the probe writes to it
    std::vector<std::string> env = baseEnvironment();
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_CONFIG_HOME=" + config.string());
    env.push_back("XDG_DATA_HOME=" + (home / ".local/share").string());
    env.push_back("XDG_CACHE_HOME=" + (home / ".cache").string());
    env.push_back("XDG_RUNTIME_DIR=" + (home / "runtime").string());
    env.push_back(std::string("QT_QPA_PLATFORM=") + (std::getenv("DISPLAY") ? "xcb" : "offscreen"));
    env.push_back("ORV_SECURE_STORE=memory");
    env.push_back("QTWEBENGINE_DISABLE_SANDBOX=1");
    env.push_back("LD_PRELOAD=" + options.probe);
    env.push_back("ORV_FIRST_PAINT_FD=" + std::to_string(childFd));
    std::vector<std::string> args = {program};
    // Taken only once env is complete: a later push_back could move the strings and leave these
    // pointers dangling.
    auto envp = pointers(env);
    auto argv = pointers(args);
    const std::string log = (home / "output.log").string();

    const auto start = Clock::now();
    const pid_t pid = ::fork();
    // Both child and parent call setpgid, so the group exists whichever runs first and stop can
    // signal the negative pid.
    if (pid == 0) {
        ::setpgid(0, 0);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails. _Exit skips the flushing of stdio buffers copied by the
        // fork, which would otherwise print the parent's pending text twice.
        std::_Exit(127);
    }
    ::setpgid(pid, pid);
    ::close(childFd);
    ::close(fds[1]);

    std::optional<Sample> sample;
    // The parent has closed its write ends, so once no other process holds one, poll wakes and
    // read returns 0. A program that dies early is therefore noticed without sitting out the
    // timeout.
    pollfd readable{fds[0], POLLIN, 0};
    char buffer[64];
    ssize_t got = 0;
    if (::poll(&readable, 1, options.timeoutMs) > 0 && (got = ::read(fds[0], buffer, sizeof buffer - 1)) > 0) {
        sample = Sample{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), 0, 0, 0, 0};
        std::string seen(buffer, size_t(got));
        double cpu = 0;
        long rss = 0;
        // Both figures stay 0 unless the line parses completely.
        if (std::sscanf(seen.c_str(), "first-paint %lf %ld", &cpu, &rss) == 2) {
            sample->paintCpuMs = cpu;
            sample->paintPeakMiB = rss / 1024.0;
        }
        // The Home tab filled from the sandbox's bundle: a second line from the probe.
        const auto deadline = Clock::now() + std::chrono::milliseconds(options.timeoutMs);
        // Text accumulates in seen because a read may end in the middle of a line. The bare window
        // has no Home, so it skips this wait.
        while (options.sandbox && program == options.app && seen.find("home-filled") == std::string::npos &&
               Clock::now() < deadline) {
            if (::poll(&readable, 1, 100) > 0 && (got = ::read(fds[0], buffer, sizeof buffer - 1)) > 0)
                seen.append(buffer, size_t(got));
            if (seen.find("home-filled") != std::string::npos)
                sample->homeMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        // Both lines can arrive in the very first read; the loop is then never entered and the
        // paint time stands for both.
        if (seen.find("home-filled") != std::string::npos && sample->homeMs == 0)
            sample->homeMs = sample->paintMs;
        // Counted from the launch, so both programs get the same span: with 30000 ms and Home
        // filled at 2000, about 28000 remain.
        if (options.sandbox)
            std::this_thread::sleep_until(start + std::chrono::milliseconds(options.peakMs));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    } else {
        std::fprintf(stderr, "bench_startup: %s painted nothing within %d ms (its output: %s)\n", program.c_str(),
                     options.timeoutMs, log.c_str());
    }
    ::close(fds[0]);
    // Also done after a failed run, so the program does not linger into the next one.
    const double peak = stop(pid);
    // After a failure the directory is kept, since the message above names the log inside it.
    if (sample) {
        sample->peakMiB = peak;
        fs::remove_all(home);
    }
    return sample;
}

// Sorts its own copy; 3, 1, 2 gives 2 and 1, 2, 3, 4 gives 2.5. The list must not be empty, which
// main checks beforehand.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void usage()
{
    std::printf("bench_startup [--runs N] [--settle-ms MS] [--peak-ms MS] [--timeout-ms MS] [--sandbox] [--app PATH]\n"
                "              [--bare PATH]\n"
                "Times the first painted window and the peak memory of the app and of a bare Qt window, N runs\n"
                "each (alternating), and prints the medians and their ratios. --sandbox starts the sandbox broker\n"
                "for the app, times its launch to a filled Home and takes the peak memory over --peak-ms after\n"
                "launch (30000); without it the settings point at a closed port and the peak is read --settle-ms\n"
                "after the first paint.\n");
}

} // namespace

int main(int argc, char *argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the option's value and advances i past it, so the loop does not read the value as
        // an option.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--runs")
            options.runs = std::max(1, std::stoi(next()));
        else if (arg == "--settle-ms")
            options.settleMs = std::stoi(next());
        else if (arg == "--peak-ms")
            options.peakMs = std::stoi(next());
        else if (arg == "--timeout-ms")
            options.timeoutMs = std::stoi(next());
        else if (arg == "--sandbox")
            options.sandbox = true;
        else if (arg == "--app")
            options.app = next();
        else if (arg == "--bare")
            options.bare = next();
        else {
            usage();
            return arg == "--help" ? 0 : 2;
        }
    }

    // One port serves every run: the broker is told to listen on it, or it stays closed.
    const int port = closedPort();
    pid_t sandbox = -1;
    if (options.sandbox) {
        const std::string portText = std::to_string(port);
        sandbox = ::fork();
        if (sandbox == 0) {
            ::setpgid(0, 0);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::execl(options.sandboxPath.c_str(), options.sandboxPath.c_str(), "--port", portText.c_str(), nullptr);
            std::_Exit(127);
        }
        // A fixed head start for the broker before the first program is launched.
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    std::vector<Sample> app, bare;
    for (int run = 0; run < options.runs; ++run) {
        // The second program of a pair starts on pages the first just read: each goes second every other run.
        const std::pair barePair{&options.bare, &bare}, appPair{&options.app, &app};
        for (auto [program, samples] : run % 2 ? std::array{appPair, barePair} : std::array{barePair, appPair}) {
            if (auto s = runOnce(options, *program, port)) {
                std::printf("run %d %-6s first paint %7.1f ms (CPU %6.1f ms, RSS %5.1f MiB)  peak RSS %6.1f MiB",
                            run + 1, samples == &app ? "app" : "bare", s->paintMs, s->paintCpuMs, s->paintPeakMiB,
                            s->peakMiB);
                if (s->homeMs > 0)
                    std::printf("  Home filled %7.1f ms", s->homeMs);
                std::printf("\n");
                std::fflush(stdout);
                samples->push_back(*s);
            }
        }
    }
    // Without --sandbox the pid is still -1, and negating that would signal process 1.
    if (sandbox > 0) {
        ::kill(-sandbox, SIGTERM);
        ::waitpid(sandbox, nullptr, 0);
    }
    // Guards median and spread, which both need at least one sample.
    if (app.empty() || bare.empty())
        return 1;

    auto medianOf = [](const std::vector<Sample> &samples, double Sample::*field) {
        std::vector<double> values;
        for (const auto &s : samples)
            values.push_back(s.*field);
        return median(values);
    };
    const double barePaint = medianOf(bare, &Sample::paintMs);
    std::printf("\nmedian of %zu/%zu runs (%s, settings at %s)\n", app.size(), bare.size(),
                std::getenv("DISPLAY") ? "xcb" : "offscreen", options.sandbox ? "a sandbox" : "a closed port");
    auto spread = [](const std::vector<Sample> &samples, double Sample::*field) {
        double lo = samples.front().*field, hi = lo;
        for (const auto &s : samples) {
            lo = std::min(lo, s.*field);
            hi = std::max(hi, s.*field);
        }
        char text[48];
        std::snprintf(text, sizeof text, "[%.1f..%.1f]", lo, hi);
        return std::string(text);
    };
    // The ratio is app over bare, so 330 against 300 ms prints 1.10. The goal is only printed and
    // does not affect the exit code.
    auto line = [&](const char *what, double Sample::*field, const char *unit, const char *goal) {
        const double a = medianOf(app, field), b = medianOf(bare, field);
        std::printf("%-30s app %7.1f %s %-16s bare %7.1f %s %-16s ratio %.2f (goal %s)\n", what, a, unit,
                    spread(app, field).c_str(), b, unit, spread(bare, field).c_str(), a / b, goal);
    };
    line("first painted window:", &Sample::paintMs, "ms ", "<= 1.1");
    line("CPU time to the first paint:", &Sample::paintCpuMs, "ms ", "<= 1.1");
    line("peak RSS at the first paint:", &Sample::paintPeakMiB, "MiB", "<= 1.5");
    char peakWhat[48];
    // Whole seconds by integer division: 2500 ms is shown as 2 s.
    std::snprintf(peakWhat, sizeof peakWhat, "peak RSS over the first %d s:", options.peakMs / 1000);
    line(options.sandbox ? peakWhat : "peak RSS after settling:", &Sample::peakMiB, "MiB", "<= 1.5");
    std::vector<Sample> filled;
    // A homeMs of 0 means not measured; keeping it would drag the median down, as 0, 900, 1000
    // gives 900 instead of 950.
    std::copy_if(app.begin(), app.end(), std::back_inserter(filled), [](const Sample &s) { return s.homeMs > 0; });
    if (!filled.empty()) {
        const double home = medianOf(filled, &Sample::homeMs);
        std::printf(
            "launch to Home filled: app %.1f ms (%zu runs), bare first paint %.1f ms, ratio %.2f (goal <= 1.4)\n", home,
            filled.size(), barePaint, home / barePaint);
    }
    return 0;
}
