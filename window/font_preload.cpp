// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/font_preload.h"

#include <QFontInfo>
#include <QGuiApplication>

#include "window/display_font.h"

namespace myslevorot {

// Qt's font database is shared by all threads and locked while in use; what the thread
// looks up in it (the font list, the fallbacks for the display font and for the buttons'
// font) stays there for the window's thread.
FontPreload::FontPreload()
    : thread_([] {
        QFontInfo(DisplayFont()).family();
        QFontInfo(QGuiApplication::font()).family();
      }) {}

FontPreload::~FontPreload() { Wait(); }

void FontPreload::Wait() {
  if (thread_.joinable()) {
    thread_.join();
  }
}

}  // namespace myslevorot
