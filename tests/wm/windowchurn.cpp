// Makes and destroys windows without end, as a starting program does, for the tests of what
// searches the window tree meanwhile; after the given number of rounds it also shows a window
// of the given name, and keeps it until it is killed.
//   windowchurn NAME ROUNDS
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Windows above the window manager's management (override-redirect), so that only the X server
// is busy with them, each with a child: a search walks into each.
constexpr int WindowsARound = 200;

xcb_window_t makeWindow(xcb_connection_t *connection, const xcb_screen_t *screen,
                        xcb_window_t parent, bool overrideRedirect)
{
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {overrideRedirect ? 1u : 0u};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, parent, 0, 0, 20, 20, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT,
                      values);
    return window;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: windowchurn NAME ROUNDS\n");
        return 2;
    }
    const std::string name = argv[1];
    const long rounds = std::strtol(argv[2], nullptr, 10);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "windowchurn: no X server\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    for (long round = 0;; ++round) {
        if (round == rounds) {
            const xcb_window_t named = makeWindow(connection, screen, screen->root, false);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, named, XCB_ATOM_WM_NAME,
                                XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(name.size()),
                                name.data());
            xcb_map_window(connection, named);
        }
        std::vector<xcb_window_t> windows;
        for (int i = 0; i < WindowsARound; ++i) {
            const xcb_window_t window = makeWindow(connection, screen, screen->root, true);
            xcb_map_window(connection, makeWindow(connection, screen, window, false));
            xcb_map_window(connection, window);
            windows.push_back(window);
        }
        xcb_flush(connection);
        for (const xcb_window_t window : windows)
            xcb_destroy_window(connection, window);
        // Each round done by the server before the next: the churn keeps pace with it.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        if (xcb_connection_has_error(connection))
            return 1;
    }
}
