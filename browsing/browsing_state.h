// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "browsing/display_port.h"
#include "collection/aphorism_table.h"

namespace myslevorot {

struct BrowsingState {
  // The stepping position; only StepBack, StepForward and StartFrom move it.
  std::int16_t CurrentIndex = 0;
  // The slot of the latest random pick; only ShowRandom changes it.
  std::int16_t LastRandomIndex = 0;
  AphorismTable Table;
};

// Shows the welcome text, then builds the table. No entry is on display until the first
// command.
void Start(BrowsingState& state, DisplayPort& display);

void StepBack(BrowsingState& state, DisplayPort& display);
void StepForward(BrowsingState& state, DisplayPort& display);

// Asks for an entry number and shows that entry. Text that is not a whole number changes
// nothing; numbers beyond either end give that end's limit message, then the end entry.
void StartFrom(BrowsingState& state, DisplayPort& display);

}  // namespace myslevorot
