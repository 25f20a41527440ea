// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor: a bare window holding one QLabel, nothing of the program.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Мыслеворот"));
  label.show();
  return QApplication::exec();
}
