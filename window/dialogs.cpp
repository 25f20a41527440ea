// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <limits>

#include "window/russian_ui.h"

namespace myslevorot {
namespace {

const QString kOk = QStringLiteral("ОК");
const QString kCancel = QStringLiteral("Отмена");

// The captions are aphorisms too; a dialog sized to its body alone would leave them cut
// off by the title bar. Room is added for the title bar's buttons, within the screen.
int WidthForCaption(const QWidget& dialog, const QString& caption) {
  const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
  const int wanted = metrics.horizontalAdvance(caption) + 8 * metrics.averageCharWidth() + 96;
  const QScreen* screen = dialog.screen();
  const int available = screen ? screen->availableGeometry().width() * 9 / 10 : wanted;
  return qMin(wanted, available);
}

}  // namespace

void ShowMessageBox(QWidget* parent, const QString& body, const QString& caption) {
  InstallRussianUi(*QCoreApplication::instance());
  QMessageBox box(parent);
  box.setIcon(QMessageBox::NoIcon);
  box.setTextFormat(Qt::PlainText);
  box.setWindowTitle(caption);
  box.setText(body);
  box.addButton(QMessageBox::Ok)->setText(kOk);
  // QMessageBox overrides any minimum width it is given; a spacer row in its own grid is
  // the width it keeps.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(WidthForCaption(box, caption), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.exec();
}

QString AskLine(QWidget* parent, const QString& explanation, const QString& caption,
                const QString& defaultText) {
  InstallRussianUi(*QCoreApplication::instance());
  QInputDialog dialog(parent);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(caption);
  dialog.setLabelText(explanation);
  dialog.setTextValue(defaultText);
  dialog.setOkButtonText(kOk);
  dialog.setCancelButtonText(kCancel);
  for (auto* label : dialog.findChildren<QLabel*>()) {
    label->setTextFormat(Qt::PlainText);
  }
  // The dialog's layout pins its size to its contents, so the width goes on the field.
  if (auto* field = dialog.findChild<QLineEdit*>(); field && dialog.layout()) {
    const QMargins margins = dialog.layout()->contentsMargins();
    field->setMinimumWidth(WidthForCaption(dialog, caption) - margins.left() - margins.right());
  }
  // QLineEdit silently cuts text past 32,767 characters, which could turn pasted text into
  // a different answer.
  if (auto* field = dialog.findChild<QLineEdit*>()) {
    field->setMaxLength(std::numeric_limits<int>::max());
  }
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

}  // namespace myslevorot
