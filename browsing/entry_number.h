// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace myslevorot {

// Reads a typed entry number: ASCII digits with at most one leading sign, blanks allowed
// around it. Numbers outside 16 bits saturate to the nearest 16-bit bound, so a huge
// number still reads as "beyond the last entry". Anything else is no number at all.
std::optional<std::int16_t> ParseEntryNumber(std::string_view text);

}  // namespace myslevorot
