#pragma once

#include <QPushButton>

namespace myslevorot {

// A command button as the window needs it: Enter and Return click it while it has the
// focus, as Space does (Qt's buttons take those keys only inside dialogs), and a caption
// too wide for the button wraps between words instead of being cut off.
class CommandButton final : public QPushButton {
  Q_OBJECT

 public:
  CommandButton(const QString& caption, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace myslevorot
