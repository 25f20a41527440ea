// SPDX-License-Identifier: GPL-3.0-or-later
#include "browsing/browsing_state.h"

#include <algorithm>

#include "browsing/entry_number.h"
#include "browsing/messages.h"

namespace myslevorot {
namespace {

void ShowEntry(const BrowsingState& state, DisplayPort& display) {
  display.ShowText(EntryText(state.Table, state.CurrentIndex));
}

}  // namespace

void Start(BrowsingState& state, DisplayPort& display) {
  display.ShowText(messages::Welcome);
  BuildAphorismTable(state.Table);
}

void StepBack(BrowsingState& state, DisplayPort& display) {
  if (state.CurrentIndex > 0) {
    --state.CurrentIndex;
    ShowEntry(state, display);
  } else {
    display.ShowMessage(messages::LowerLimitBody, messages::LowerLimitTitle);
  }
}

void StepForward(BrowsingState& state, DisplayPort& display) {
  if (state.CurrentIndex < LastIndex) {
    ++state.CurrentIndex;
    ShowEntry(state, display);
  } else {
    display.ShowMessage(messages::UpperLimitBody, messages::UpperLimitTitle);
  }
}

void StartFrom(BrowsingState& state, DisplayPort& display) {
  const std::string answer = display.AskText(messages::StartFromPrompt, messages::StartFromTitle,
                                             messages::StartFromDefault);
  const std::optional<std::int16_t> number = ParseEntryNumber(answer);
  if (!number) {
    return;
  }
  if (*number < 0) {
    // Mirror of the upper end: the limit message, then the first entry.
    display.ShowMessage(messages::LowerLimitBody, messages::LowerLimitTitle);
    state.CurrentIndex = 0;
    ShowEntry(state, display);
    return;
  }
  // Past LastIndex + 1 behaves as LastIndex + 1: the step forward below reports the upper
  // limit and the last entry stays.
  const auto target = std::min<std::int16_t>(*number, LastIndex + 1);
  state.CurrentIndex = static_cast<std::int16_t>(target - 1);
  StepForward(state, display);
  ShowEntry(state, display);
}

}  // namespace myslevorot
