#include "window/font_preload.h"

#include <QFontInfo>

#include "window/display_font.h"

namespace myslevorot {

// Qt's font database is shared by all threads and locked while in use; the fallback lists
// it looks up for the display font stay there for the window's thread.
FontPreload::FontPreload() : thread_([] { QFontInfo(DisplayFont()).family(); }) {}

FontPreload::~FontPreload() { Wait(); }

void FontPreload::Wait() {
  if (thread_.joinable()) {
    thread_.join();
  }
}

}  // namespace myslevorot
