#include "window/font_config_preload.h"

#include <fontconfig/fontconfig.h>

namespace myslevorot {

FontConfigPreload::FontConfigPreload() : thread_([] { FcInit(); }) {}

FontConfigPreload::~FontConfigPreload() { Wait(); }

void FontConfigPreload::Wait() {
  if (thread_.joinable()) {
    thread_.join();
  }
}

}  // namespace myslevorot
