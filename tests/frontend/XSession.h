#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "PngImage.h"

namespace bc::testing {

// A virtual X display of our own (Xvfb) with a pointer we can move and
// click through the XTEST extension, reached with dlopen so the tests need
// no X development files. available() is false, with the reason, when Xvfb
// or the X libraries are missing.
class XSession {
 public:
  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool available() const { return display_ != nullptr; }
  const std::string& reason() const { return reason_; }
  std::string displayName() const { return ":" + std::to_string(number_); }

  // Top-left corner of the first top-level window of this size, if shown.
  bool findWindow(int width, int height, int& x, int& y);
  void moveTo(int x, int y);
  void button(int number, bool down);
  void click(int x, int y);
  // What the screen shows in this rectangle now, as an RGB picture; empty
  // when it cannot be read.
  PngImage grab(int x, int y, int width, int height);
  void flush();

 private:
  struct Api;
  Api* api_ = nullptr;
  void* x11_ = nullptr;
  void* xtst_ = nullptr;
  void* display_ = nullptr;
  pid_t server_ = -1;
  int number_ = 0;
  std::string reason_;
};

}  // namespace bc::testing
