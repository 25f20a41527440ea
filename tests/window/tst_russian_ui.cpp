// Qt's own texts (edit menus, dialog buttons) must read Russian like the rest of the program.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <memory>

#include "window/russian_ui.h"

class TestRussianUi : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    // The set-up installs Debian's Qt translations; without them this is a real failure.
    QVERIFY(myslevorot::InstallRussianUi(*qApp));
  }

  void localeIsRussian() { QCOMPARE(QLocale().language(), QLocale::Russian); }

  void editFieldMenuIsRussian() {
    QLineEdit field(QStringLiteral("0"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    int labelled = 0;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator()) {
        continue;
      }
      const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
      QVERIFY2(!text.contains(latin), qPrintable(text));
      ++labelled;
    }
    QVERIFY(labelled >= 5);
  }
};

QTEST_MAIN(TestRussianUi)
#include "tst_russian_ui.moc"
