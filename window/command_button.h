// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPushButton>

namespace myslevorot {

// A command button as the window needs it: Enter and Return click it while it has the
// focus, as Space does (Qt's buttons take those keys only inside dialogs), and a caption
// too wide for the button wraps between words instead of being cut off.
class CommandButton final : public QPushButton {
  Q_OBJECT

 public:
  CommandButton(const QString& caption, QWidget* parent);

  // Makes it a graphical button: a flat face of this colour inside the style's frame,
  // darker while pressed. The style's own gradient would wash the colour out.
  void SetFaceColour(const QColor& colour);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor face_;  // invalid for a standard button
};

}  // namespace myslevorot
