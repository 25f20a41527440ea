// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace myslevorot {

// A verse keeps its lines apart on the display with runs of spaces long enough to fill the
// rest of a display line. Shorter runs are ordinary spacing.
inline constexpr std::size_t VerseBreakRun = 7;

// The text as lines, for places with no word-wrapping display (a terminal, the clipboard):
// every run of VerseBreakRun or more spaces between two words becomes one line break. All
// other spaces stay, a long run at either end too, since it parts no lines.
std::string WithLineBreaks(std::string_view text);

}  // namespace myslevorot
