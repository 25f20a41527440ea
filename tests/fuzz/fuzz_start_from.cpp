// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary prompt answers to StartFrom and checks the prompt's rule against a reading
// of the answer worked out here on its own, from the text rather than from a parsed number.
//
// Input: the first byte picks the starting position, the rest is the answer as typed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "browsing/browsing_state.h"
#include "browsing/messages.h"
#include "browsing/recording_display.h"

namespace {

using myslevorot::BrowsingState;
using myslevorot::LastIndex;
using myslevorot::testing::RecordingDisplay;
using Kind = RecordingDisplay::Call::Kind;
namespace messages = myslevorot::messages;

void Require(bool condition, const char* what, std::string_view answer) {
  if (condition) {
    return;
  }
  std::fprintf(stderr, "prompt rule broken: %s\nanswer (%zu bytes): %.*s\n", what, answer.size(),
               static_cast<int>(std::min<std::size_t>(answer.size(), 200)), answer.data());
  std::abort();
}

// What an answer must lead to.
struct Outcome {
  enum class Kind { Nothing, BelowFirst, Entry, BeyondLast } kind;
  int slot = 0;  // for Entry
};

bool IsBlank(char c) { return std::string_view(" \t\n\r\f\v").find(c) != std::string_view::npos; }

// A whole number, perhaps signed, perhaps with blanks around it, is a number; anything else
// changes nothing. Magnitudes are compared as digit strings, so no width can overflow.
Outcome Expect(std::string_view answer) {
  std::size_t begin = 0;
  std::size_t end = answer.size();
  while (begin < end && IsBlank(answer[begin])) {
    ++begin;
  }
  while (end > begin && IsBlank(answer[end - 1])) {
    --end;
  }
  std::string_view number = answer.substr(begin, end - begin);
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  if (number.empty() ||
      !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return {Outcome::Kind::Nothing};
  }
  const std::size_t significant = number.find_first_not_of('0');
  if (significant == std::string_view::npos) {
    return {Outcome::Kind::Entry, 0};  // zero, whatever its sign
  }
  const std::string_view digits = number.substr(significant);
  if (negative) {
    return {Outcome::Kind::BelowFirst};
  }
  const std::string last = std::to_string(LastIndex);
  if (digits.size() > last.size() || (digits.size() == last.size() && digits > last)) {
    return {Outcome::Kind::BeyondLast};
  }
  int slot = 0;
  for (const char c : digits) {
    slot = slot * 10 + (c - '0');
  }
  return {Outcome::Kind::Entry, slot};
}

struct Start {
  std::int16_t index;
  bool welcomeShown;  // no command has run yet
};

constexpr Start kStarts[] = {{0, true},    {0, false},   {1, false},   {2, false},
                             {210, false}, {419, false}, {420, false}, {37, false}};

bool Is(const RecordingDisplay::Call& call, Kind kind, std::string_view first,
        std::string_view second = {}) {
  return call.kind == kind && call.first == first && call.second == second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  static BrowsingState state = [] {
    BrowsingState built;
    RecordingDisplay ignored;
    myslevorot::Start(built, ignored);
    return built;
  }();

  const Start start = kStarts[data[0] % std::size(kStarts)];
  const std::string answer(reinterpret_cast<const char*>(data + 1), size - 1);
  state.CurrentIndex = start.index;
  state.LastRandomIndex = static_cast<std::int16_t>(data[0] % (LastIndex + 1));
  const std::int16_t lastRandom = state.LastRandomIndex;

  RecordingDisplay display;
  const std::string before = start.welcomeShown
                                 ? std::string(messages::Welcome)
                                 : std::string(myslevorot::EntryText(state.Table, start.index));
  display.shown = before;
  display.answers.push_back(answer);
  myslevorot::StartFrom(state, display);

  const auto& calls = display.calls;
  Require(state.CurrentIndex >= 0 && state.CurrentIndex <= LastIndex, "position out of range",
          answer);
  Require(state.LastRandomIndex == lastRandom, "last random pick changed", answer);
  Require(!calls.empty() && calls[0].kind == Kind::Ask &&
              calls[0].first == messages::StartFromPrompt &&
              calls[0].second == messages::StartFromTitle &&
              calls[0].third == messages::StartFromDefault,
          "prompt not asked as designed", answer);

  const auto entry = [](int slot) {
    return std::string(myslevorot::BuiltInEntries[static_cast<std::size_t>(slot)]);
  };
  const Outcome expected = Expect(answer);
  switch (expected.kind) {
    case Outcome::Kind::Nothing:
      Require(calls.size() == 1, "not a number, yet more than the prompt happened", answer);
      Require(state.CurrentIndex == start.index, "not a number, yet the position moved", answer);
      Require(display.shown == before, "not a number, yet the display changed", answer);
      break;
    case Outcome::Kind::Entry:
      Require(calls.size() == 3 && Is(calls[1], Kind::Text, entry(expected.slot)) &&
                  Is(calls[2], Kind::Text, entry(expected.slot)),
              "a number in range, yet not its entry shown", answer);
      Require(state.CurrentIndex == expected.slot, "a number in range, yet not its position",
              answer);
      break;
    case Outcome::Kind::BelowFirst:
      Require(
          calls.size() == 3 &&
              Is(calls[1], Kind::Message, messages::LowerLimitBody, messages::LowerLimitTitle) &&
              Is(calls[2], Kind::Text, entry(0)),
          "a negative number, yet not the lower limit and the legend", answer);
      Require(state.CurrentIndex == 0, "a negative number, yet not at the legend", answer);
      break;
    case Outcome::Kind::BeyondLast:
      Require(
          calls.size() == 3 &&
              Is(calls[1], Kind::Message, messages::UpperLimitBody, messages::UpperLimitTitle) &&
              Is(calls[2], Kind::Text, entry(LastIndex)),
          "a number past the end, yet not the upper limit and the last entry", answer);
      Require(state.CurrentIndex == LastIndex, "a number past the end, yet not at the end", answer);
      break;
  }
  return 0;
}
