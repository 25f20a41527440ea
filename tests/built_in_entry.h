// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <string_view>

#include "collection/aphorism_table.h"

namespace myslevorot::testing {

// The built-in text of a slot, as Qt sees it.
inline QString BuiltInEntry(std::size_t slot) {
  const std::string_view text = BuiltInEntries[slot];
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace myslevorot::testing
