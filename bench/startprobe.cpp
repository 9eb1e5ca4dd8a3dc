// Starts a program and measures, on the X server named by DISPLAY, the time
// from launch to its first mapped window; then its peak resident memory,
// and with --idle N its CPU time and wake-ups over N seconds at rest.
// Prints: milliseconds-to-map peak-rss-KiB [cpu-ms wakeups]

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Finds the line "field:" in /proc/<pid>/status and parses the number after the colon; atol skips
// the spaces and stops at a unit such as " kB". Returns -1 when the file or the field is missing.
long statusField(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        // The colon test keeps a field name from matching a longer name that starts with it.
        if (line.compare(0, length, field) == 0 && line[length] == ':')
            return std::atol(line.c_str() + length + 1);
    }
    return -1;
}

long cpuMilliseconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name, which ends with the last ')'.
    const char *rest = std::strrchr(text.c_str(), ')');
    if (!rest)
        return -1;
    unsigned long utime = 0, stime = 0;
    // Skips the state and ten more fields after ") ", landing on utime and stime, which count
    // clock ticks.
    std::sscanf(rest + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime);
    // For example, 250 ticks at 100 ticks per second give 2500 ms.
    return static_cast<long>((utime + stime) * 1000 / sysconf(_SC_CLK_TCK));
}

long wakeups(pid_t pid)
{
    return statusField(pid, "voluntary_ctxt_switches") + statusField(pid, "nonvoluntary_ctxt_switches");
}

} // namespace

int main(int argc, char *argv[])
{
    int idleSeconds = 0;
    int first = 1;
    // --idle must come first, followed by its count. For "--idle 5 ./app -x", first is 3 and execv
    // gets "./app" with argv {"./app", "-x"}.
    if (argc > 2 && std::strcmp(argv[1], "--idle") == 0) {
        idleSeconds = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--idle SECONDS] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X server\n");
        return 2;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Map notifications for every child of the root arrive through this mask. It is set and
    // flushed before the fork, so an early map is not missed.
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[first], argv + first);
        // If exec fails, no window maps and the loop below runs to its 20-second deadline.
        _exit(127);
    }

    bool mapped = false;
    const int fd = xcb_get_file_descriptor(connection);
    const auto deadline = start + std::chrono::seconds(20);
    while (!mapped && std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            // The high bit marks events sent by SendEvent and is masked off.
            mapped = mapped || (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
            std::free(event);
        }
        if (!mapped) {
            pollfd waiting {fd, POLLIN, 0};
            // The 100 ms timeout lets the loop check the deadline even when no event arrives.
            poll(&waiting, 1, 100);
        }
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!mapped) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::fprintf(stderr, "no window was mapped\n");
        return 1;
    }

    usleep(300 * 1000); // let start-up finish its first paint
    // VmHWM is the peak resident set, in KiB.
    std::printf("%.2f %ld", milliseconds, statusField(pid, "VmHWM"));
    if (idleSeconds > 0) {
        // Waits a further second before the baseline, so the idle figures start after start-up
        // settles.
        usleep(1000 * 1000);
        const long cpu = cpuMilliseconds(pid);
        const long woken = wakeups(pid);
        sleep(static_cast<unsigned>(idleSeconds));
        std::printf(" %ld %ld", cpuMilliseconds(pid) - cpu, wakeups(pid) - woken);
    }
    std::printf("\n");

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    return 0;
}
