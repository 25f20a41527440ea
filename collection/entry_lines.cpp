// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/entry_lines.h"

namespace myslevorot {

std::string WithLineBreaks(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t run_start = text.find(' ', pos);
    if (run_start == std::string_view::npos) {
      lines.append(text.substr(pos));
      break;
    }
    lines.append(text.substr(pos, run_start - pos));
    std::size_t run_end = text.find_first_not_of(' ', run_start);
    if (run_end == std::string_view::npos) {
      run_end = text.size();
    }
    const std::size_t run = run_end - run_start;
    const bool between_words = run_start > 0 && run_end < text.size();
    if (between_words && run >= VerseBreakRun) {
      lines.push_back('\n');
    } else {
      lines.append(run, ' ');
    }
    pos = run_end;
  }
  return lines;
}

}  // namespace myslevorot
