// Starts a program and watches the X server for its first top-level window
// to be mapped. Prints the milliseconds from the start of the process to
// that map, and the peak resident memory (VmHWM, KiB) once it has settled;
// then ends the program. The program itself is not changed or told anything,
// so a normal run pays nothing for being measurable.
//
// usage: mapwatch [--settle-ms N] program [args...]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <poll.h>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "mapwatch: %s\n", what);
    std::exit(2);
}

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Qt stamps every top-level window with the id of its process.
bool belongsTo(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmPid, pid_t pid)
{
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return false;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == static_cast<uint32_t>(pid);
}

bool isViewable(xcb_connection_t* c, xcb_window_t window)
{
    ReplyPtr<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED && !reply->override_redirect;
}

long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    int settleMs = 500;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--settle-ms") == 0) {
        settleMs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc)
        fail("usage: mapwatch [--settle-ms N] program [args...]");

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c))
        fail("cannot reach the X server (is DISPLAY set?)");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t netWmPid = atom(c, "_NET_WM_PID");

    // New top-level windows announce themselves on the root; with a window
    // manager their map is seen on the window itself, after reparenting.
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* error = xcb_request_check(
            c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &rootMask))) {
        std::free(error);
        fail("cannot watch the root window");
    }
    xcb_flush(c);

    pid_t pid = 0;
    const Clock::time_point started = Clock::now();
    if (posix_spawn(&pid, argv[first], nullptr, nullptr, argv + first, environ) != 0)
        fail("cannot start the program");

    std::set<xcb_window_t> candidates;
    const uint32_t windowMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    double mappedMs = -1;
    const Clock::time_point deadline = started + std::chrono::seconds(30);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (mappedMs < 0 && Clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail("the program ended before showing a window");
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            poll(&fd, 1, 50);
            continue;
        }
        const auto now = Clock::now();
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (create->parent == root && !create->override_redirect) {
                candidates.insert(create->window);
                xcb_change_window_attributes(c, create->window, XCB_CW_EVENT_MASK, &windowMask);
                // It may have been mapped before the watch on it took hold.
                if (isViewable(c, create->window) && belongsTo(c, create->window, netWmPid, pid))
                    mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            }
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect && candidates.count(map->window) > 0 &&
                belongsTo(c, map->window, netWmPid, pid))
                mappedMs = std::chrono::duration<double, std::milli>(now - started).count();
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
    if (mappedMs < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail("no window was mapped within 30 seconds");
    }

    // Let the first paint and whatever follows it happen before reading the peak.
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long peakKiB = peakResidentKiB(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    std::printf("%.1f %ld\n", mappedMs, peakKiB);
    return 0;
}
