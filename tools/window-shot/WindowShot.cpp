// window-shot TITLE OUTPUT.png [TIMEOUT_SECONDS]
// Waits until a mapped top-level window with the given title exists on the
// X display, lets it paint, then saves the whole screen as PNG.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Windows may vanish while the tree is searched; a request about one that
// is gone then fails quietly instead of ending the program.
int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

// Tries the UTF-8 _NET_WM_NAME first and falls back to WM_NAME when that is missing, empty or of
// another type. An empty result means neither gave a title.
std::string WindowTitle(Display* display, Window window)
{
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    // The length 1024 counts 32-bit units, so up to 4096 bytes of title are read.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success && data)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    if (title.empty())
    {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name)
        {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// Searches depth first, down to three levels below the root when called with depth 0. Window
// managers often wrap a client window in a frame of their own, so the titled window need not be a
// direct child of the root.
bool FindWindow(Display* display, Window parent, const std::string& title, int depth)
{
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i)
    {
        XWindowAttributes attributes;
        // IsViewable needs every ancestor to be mapped too, so the subtree of a skipped window
        // holds nothing viewable.
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        found = WindowTitle(display, children[i]) == title || (depth < 2 && FindWindow(display, children[i], title, depth + 1));
    }
    if (children)
        XFree(children);
    return found;
}

// Counts the zero bits below the mask: 0xff00 gives 8. A zero mask gives 0, and without that test
// the loop would not end.
int Shift(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1))
    {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

bool SaveScreen(Display* display, const char* output)
{
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const int width = attributes.width, height = attributes.height;
    std::vector<guchar> rgb(static_cast<size_t>(width) * height * 3);
    const int rs = Shift(image->red_mask), gs = Shift(image->green_mask), bs = Shift(image->blue_mask);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            unsigned long pixel = XGetPixel(image, x, y);
            // Rows are packed without padding: at width 100, the pixel at x 5, y 2 starts at byte
            // (200 + 5) * 3 = 615.
            guchar* out = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            out[0] = static_cast<guchar>((pixel & image->red_mask) >> rs);
            out[1] = static_cast<guchar>((pixel & image->green_mask) >> gs);
            out[2] = static_cast<guchar>((pixel & image->blue_mask) >> bs);
        }
    XDestroyImage(image);
    // The pixbuf borrows rgb instead of copying it, with no destroy callback, so the vector has to
    // outlive the unref below.
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, FALSE, 8, width, height, width * 3, nullptr, nullptr);
    GError* error = nullptr;
    bool saved = gdk_pixbuf_save(pixbuf, output, "png", &error, nullptr);
    if (error)
    {
        fprintf(stderr, "window-shot: %s\n", error->message);
        g_error_free(error);
    }
    g_object_unref(pixbuf);
    return saved;
}
}

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        fprintf(stderr, "usage: window-shot TITLE OUTPUT.png [TIMEOUT_SECONDS]\n");
        return 2;
    }
    const int timeout = argc > 3 ? atoi(argv[3]) : 30;
    XSetErrorHandler(IgnoreXErrors);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        fprintf(stderr, "window-shot: cannot open the X display\n");
        return 1;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout);
    // The search comes before the deadline test, so even a timeout of 0 gets one look at the tree.
    while (!FindWindow(display, DefaultRootWindow(display), argv[1], 0))
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            fprintf(stderr, "window-shot: no window titled \"%s\" within %d s\n", argv[1], timeout);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // A viewable window is mapped but may not have drawn its contents yet, and nothing here
    // signals that it has, hence the fixed wait.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    bool saved = SaveScreen(display, argv[2]);
    XCloseDisplay(display);
    return saved ? 0 : 1;
}
