/*
 * Starts an Xvfb server, connects to it as a client, and then sends pointer events and reads
 * windows and pixels over that one connection. The constructor works in stages: load the
 * libraries, resolve their functions, pick a display number, spawn the server, connect, check for
 * XTEST. A stage that fails leaves display_ null and a text in reason_. The other methods use api_
 * and display_ without checking them, so callers must test available() first. The destructor
 * undoes whichever stages were reached.
 */
#include "XSession.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

extern char** environ;

namespace bc::testing {

// Hand-written copies of the Xlib and XTest prototypes, with Display* passed as void* because no X
// header is included. The compiler cannot check them against the real functions, so a wrong
// parameter type here would show up only as a bad call at run time.
struct XSession::Api {
  using XID = unsigned long;
  void* (*openDisplay)(const char*);
  int (*closeDisplay)(void*);
  int (*flush)(void*);
  XID (*defaultRoot)(void*);
  int (*queryTree)(void*, XID, XID*, XID*, XID**, unsigned*);
  int (*getGeometry)(void*, XID, XID*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
  int (*free)(void*);
  int (*fakeMotion)(void*, int, int, int, unsigned long);
  int (*fakeButton)(void*, unsigned, int, unsigned long);
  int (*queryExtension)(void*, int*, int*, int*, int*);
  void* (*getImage)(void*, XID, int, int, unsigned, unsigned, unsigned long, int);
  using ErrorHandler = int (*)(void*, void*);
  // The handler belongs to the whole process, not to one display: setting it affects other Xlib
  // users in the test program too.
  ErrorHandler (*setErrorHandler)(ErrorHandler);
};

namespace {

// The leading fields of Xlib's XImage, whose layout is part of its ABI.
struct ImageHead {
  // Field order and types must stay as they are, since grab() reads an image allocated by Xlib
  // through this struct. Fields after the masks are left out because nothing here reads them.
  int width, height, xoffset, format;
  char* data;
  int byteOrder, bitmapUnit, bitmapBitOrder, bitmapPad, depth, bytesPerLine, bitsPerPixel;
  unsigned long redMask, greenMask, blueMask;
};

}  // namespace

namespace {

// A window can close between listing it and asking for its size (the game
// ends while a test looks for it); Xlib's default handler would end the test
// process for that. The request just fails and the caller sees no window.
int ignoreXError(void*, void*) { return 0; }

template <class F>
bool load(void* lib, const char* name, F& out) {
  // F is deduced from the Api member passed in, so the symbol takes that member's type. The chain
  // of calls in the constructor stops at the first missing name.
  out = reinterpret_cast<F>(dlsym(lib, name));
  return out != nullptr;
}

}  // namespace

XSession::XSession() {
  x11_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  xtst_ = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!x11_ || !xtst_) {
    reason_ = "libX11 or libXtst is not installed";
    return;
  }
  api_ = new Api;
  if (!load(x11_, "XOpenDisplay", api_->openDisplay) || !load(x11_, "XCloseDisplay", api_->closeDisplay) ||
      !load(x11_, "XFlush", api_->flush) || !load(x11_, "XDefaultRootWindow", api_->defaultRoot) ||
      !load(x11_, "XQueryTree", api_->queryTree) || !load(x11_, "XGetGeometry", api_->getGeometry) ||
      !load(x11_, "XFree", api_->free) || !load(xtst_, "XTestFakeMotionEvent", api_->fakeMotion) ||
      !load(xtst_, "XTestFakeButtonEvent", api_->fakeButton) ||
      !load(xtst_, "XTestQueryExtension", api_->queryExtension) || !load(x11_, "XGetImage", api_->getImage) ||
      !load(x11_, "XSetErrorHandler", api_->setErrorHandler)) {
    reason_ = "the X libraries lack a function the test needs";
    return;
  }
  api_->setErrorHandler(ignoreXError);
  // A display number nobody uses.
  for (number_ = 720 + getpid() % 200; number_ < 1000; ++number_)
    if (!std::filesystem::exists("/tmp/.X" + std::to_string(number_) + "-lock")) break;
  const std::string name = displayName();
  const char* argv[] = {"Xvfb", name.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-ac", nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const int rc = posix_spawnp(&server_, "Xvfb", &quiet, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (rc != 0) {
    // posix_spawnp leaves the pid unspecified when it fails, so it is reset to keep the destructor
    // from signalling some other process.
    server_ = -1;
    reason_ = "Xvfb is not installed";
    return;
  }
  // The server needs time before it accepts connections, so connecting is retried every 100 ms,
  // for about 10 seconds at most.
  for (int i = 0; i < 100 && !display_; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    display_ = api_->openDisplay(name.c_str());
  }
  int a, b, c, d;
  if (!display_) {
    reason_ = "Xvfb did not start";
  } else if (!api_->queryExtension(display_, &a, &b, &c, &d)) {
    api_->closeDisplay(display_);
    display_ = nullptr;
    reason_ = "the virtual display has no XTEST";
  }
}

XSession::~XSession() {
  // Disconnect before stopping the server: Xlib ends the process by default when it finds its
  // connection broken.
  if (display_) api_->closeDisplay(display_);
  if (server_ > 0) {
    kill(server_, SIGTERM);
    int status = 0;
    // Collects the ended child so that it does not stay behind as a zombie.
    waitpid(server_, &status, 0);
  }
  delete api_;
  if (xtst_) dlclose(xtst_);
  if (x11_) dlclose(x11_);
}

bool XSession::findWindow(int width, int height, int& x, int& y) {
  Api::XID root = api_->defaultRoot(display_), r = 0, parent = 0, *kids = nullptr;
  unsigned n = 0;
  // Children of the root window are the top-level windows, listed from the bottom of the stack up,
  // so of two windows with the same size the lower one is returned.
  if (!api_->queryTree(display_, root, &r, &parent, &kids, &n)) return false;
  bool found = false;
  for (unsigned i = 0; i < n && !found; ++i) {
    int wx = 0, wy = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    Api::XID wr = 0;
    // The position is relative to the parent, here the root, so it can be used directly as screen
    // coordinates in moveTo() and grab(). The size excludes the window border. A window that has
    // closed meanwhile makes the call return 0 and is passed over.
    if (api_->getGeometry(display_, kids[i], &wr, &wx, &wy, &w, &h, &border, &depth) &&
        static_cast<int>(w) == width && static_cast<int>(h) == height) {
      x = wx;
      y = wy;
      found = true;
    }
  }
  if (kids) api_->free(kids);
  return found;
}

// Xlib may hold this request and those of button() in its buffer until flush() is called, as
// click() does.
void XSession::moveTo(int x, int y) { api_->fakeMotion(display_, 0, x, y, 0); }
void XSession::button(int number, bool down) { api_->fakeButton(display_, static_cast<unsigned>(number), down ? 1 : 0, 0); }
void XSession::flush() { api_->flush(display_); }

PngImage XSession::grab(int x, int y, int width, int height) {
  constexpr int kZPixmap = 2;
  // A rectangle reaching outside the screen is an X error, which ignoreXError swallows; the call
  // then returns null and the picture stays empty.
  auto* img = static_cast<ImageHead*>(
      api_->getImage(display_, api_->defaultRoot(display_), x, y, static_cast<unsigned>(width),
                     static_cast<unsigned>(height), ~0UL, kZPixmap));
  PngImage out;
  if (!img) return out;
  // The virtual screen is 24-bit colour in 32-bit pixels.
  if (img->bitsPerPixel == 32 && img->redMask == 0xff0000 && img->greenMask == 0xff00 && img->blueMask == 0xff) {
    out.width = width;
    out.height = height;
    out.channels = 3;
    out.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < width; ++col) {
        // Rows are bytesPerLine apart, which may include padding. With 5120 bytes per line, row 2,
        // column 3 starts at 2 * 5120 + 3 * 4 = 10252.
        const auto* p = reinterpret_cast<const unsigned char*>(img->data + row * img->bytesPerLine + col * 4);
        // Least significant byte first: blue, green, red.
        out.pixels.insert(out.pixels.end(), {p[2], p[1], p[0]});
      }
  }
  // The pixel data is a separate allocation, so it goes first, while img can still be read.
  api_->free(img->data);
  api_->free(img);
  return out;
}

void XSession::click(int x, int y) {
  moveTo(x, y);
  button(1, true);
  // Sends the press before the pause; otherwise press and release could reach the server together
  // and the button would not be held for 60 ms.
  flush();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  button(1, false);
  flush();
}

}  // namespace bc::testing
