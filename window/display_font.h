#pragma once

#include <QFont>

namespace myslevorot {

// Comic Sans MS, bold, 18 points where it is installed. Elsewhere fontconfig may offer a
// calligraphic italic in its place, so anything but the real family gives way to an
// upright sans with Cyrillic that Debian always has.
QFont DisplayFont();

}  // namespace myslevorot
