#pragma once

#include <thread>

namespace myslevorot {

// Reads the font configuration on a thread of its own. Qt first needs it to paint the
// window, after building the widgets and mapping the window; started once the application
// object stands, the reading overlaps that work instead of following it. Started before
// the application object, it slowed the loading of Qt's plugins more than it gained.
class FontConfigPreload {
 public:
  FontConfigPreload();
  ~FontConfigPreload();
  FontConfigPreload(const FontConfigPreload&) = delete;
  FontConfigPreload& operator=(const FontConfigPreload&) = delete;

  // Call before the first paint: fontconfig does not serialise its initialisation, so Qt
  // reading the configuration while the thread still does would read it a second time.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace myslevorot
