// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

namespace myslevorot::testing {

// Answers modal dialogs as a user would: it watches for one to open, from inside the
// dialog's own event loop, and hands it to the given action. Keep it alive for as long as
// dialogs may open; `answered` counts the dialogs it saw.
class DialogDriver final : public QObject {
 public:
  using Action = std::function<void(QDialog&)>;

  explicit DialogDriver(Action action) : action_(std::move(action)) {
    connect(&timer_, &QTimer::timeout, this, &DialogDriver::Poll);
    timer_.start(5);
  }

  int answered = 0;

 private:
  void Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() || dialog == last_) {
      return;
    }
    last_ = dialog;
    ++answered;
    action_(*dialog);
  }

  Action action_;
  QTimer timer_;
  QPointer<QDialog> last_;
};

}  // namespace myslevorot::testing
