// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "browsing/display_port.h"

namespace myslevorot::testing {

// Records every call in order and answers AskText from a script.
class RecordingDisplay final : public DisplayPort {
 public:
  struct Call {
    enum class Kind { Text, Message, Ask } kind;
    std::string first;   // text, message body or prompt
    std::string second;  // message or prompt caption
    std::string third;   // prompt default
  };

  std::vector<Call> calls;
  std::deque<std::string> answers;  // one per AskText; the empty text once they run out

  void ShowText(std::string_view text) override {
    calls.push_back({Call::Kind::Text, std::string(text), {}, {}});
    shown = std::string(text);
  }
  void ShowMessage(std::string_view prompt, std::string_view title) override {
    calls.push_back({Call::Kind::Message, std::string(prompt), std::string(title), {}});
  }
  std::string AskText(std::string_view prompt, std::string_view title,
                      std::string_view defaultText) override {
    calls.push_back(
        {Call::Kind::Ask, std::string(prompt), std::string(title), std::string(defaultText)});
    if (answers.empty()) {
      return {};
    }
    std::string answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }

  // What the display holds now.
  std::string shown;

  std::vector<Call> TakeCalls() { return std::exchange(calls, {}); }
};

}  // namespace myslevorot::testing
