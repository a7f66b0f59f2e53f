// wmclose WINDOW_ID
//
// Asks a top-level X window to close the way a window manager does when the
// user clicks the close button: a WM_PROTOCOLS client message carrying
// WM_DELETE_WINDOW. Unlike destroying the window, this lets the program run its
// normal shutdown. WINDOW_ID is decimal or 0x-prefixed hexadecimal, as printed
// by xdotool or xwininfo.
//
// Exit status: 0 when the message was sent, 1 on bad arguments, 2 when the
// display cannot be opened, 3 when the X server rejected the request (for
// example, no such window).

#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

bool g_XError = false;

int recordError(Display *display, XErrorEvent *event)
{
    char text[256];
    XGetErrorText(display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "wmclose: X error: %s\n", text);
    g_XError = true;
    return 0;
}

bool parseWindow(const char *text, Window *window)
{
    if (text == nullptr || *text == '\0' || *text == '-')
        return false;
    char *end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || value == 0)
        return false;
    *window = static_cast<Window>(value);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Window window = 0;
    if (argc != 2 || !parseWindow(argv[1], &window)) {
        std::fprintf(stderr, "usage: wmclose WINDOW_ID\n");
        return 1;
    }

    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "wmclose: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(recordError);

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;

    XSendEvent(display, window, False, NoEventMask, &event);
    // Round trip rather than a bare flush, so a bad window id shows up here.
    XSync(display, False);
    XCloseDisplay(display);
    return g_XError ? 3 : 0;
}
