// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace myslevorot {

// Hands texts to a screen reader without moving the focus. Orca ignores a label's changing
// text while a button has the focus, but it speaks a notification as soon as one shows, so
// this widget, never shown itself, presents itself as a notification named after the text.
//
// What one command announces is heard once, as it finally stands: a command may show the
// same entry twice. A text announced before the window is first activated waits for that
// moment: earlier, Qt may not yet have reached the screen reader, and the text would be lost.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void Announce(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Post();
  void Flush();

  std::optional<QString> pending_;
  bool windowActivated_ = false;
};

}  // namespace myslevorot
