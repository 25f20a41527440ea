// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/aphorism_table.h"

#include <cassert>

namespace myslevorot {

void BuildAphorismTable(AphorismTable& table) {
  for (std::size_t slot = 0; slot < SlotCount; ++slot) {
    table.Slots[slot] = BuiltInEntries[slot];
  }
}

std::string_view EntryText(const AphorismTable& table, std::int16_t index) {
  assert(index >= 0 && index <= LastIndex);
  return table.Slots[static_cast<std::size_t>(index)];
}

}  // namespace myslevorot
