#include "window/display_font.h"

#include <QFontInfo>

#include "window/design.h"

namespace myslevorot {

QFont DisplayFont() {
  QFont font(QStringLiteral("Comic Sans MS"), design::LabelPointSize, QFont::Bold);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  const QFontInfo resolved(font);
  if (resolved.family().compare(font.family(), Qt::CaseInsensitive) != 0 || resolved.italic()) {
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
  }
  return font;
}

}  // namespace myslevorot
