// The window's icon comes from the installed icon theme when it is there, from the copy
// inside the program otherwise; the desktop ties the window to its entry by the names set
// here.
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "app/identity.h"

namespace {

const QString kAppId = QStringLiteral("io.github.myslevorot.Myslevorot");

// Points the XDG data directories at `home` alone, for the rest of the test.
void UseDataDirectories(const QString& home) {
  qputenv("XDG_DATA_HOME", home.toLocal8Bit());
  qputenv("XDG_DATA_DIRS", "/nonexistent");
}

}  // namespace

class TestIdentity : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void NamesTheDesktopEntry() {
    myslevorot::SetApplicationIdentity();
    QCOMPARE(QGuiApplication::desktopFileName(), kAppId);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("myslevorot"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0"));
  }

  void InstalledIconWins() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString apps = home.filePath(QStringLiteral("icons/hicolor/48x48/apps"));
    QVERIFY(QDir().mkpath(apps));
    QImage blue(48, 48, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(apps + QLatin1Char('/') + kAppId + QStringLiteral(".png")));
    UseDataDirectories(home.path());

    const QImage shown = myslevorot::WindowIcon().pixmap(48).toImage();
    QCOMPARE(shown.pixelColor(24, 24), QColor(Qt::blue));
  }

  // The built-in copy is the program's own picture: red text on the yellow display.
  void BuiltInIconWithoutTheTheme() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    UseDataDirectories(home.path());

    const QIcon icon = myslevorot::WindowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(48, 48)});
    const QImage shown = icon.pixmap(48).toImage();
    QCOMPARE(shown.pixelColor(24, 13), QColor(0xC0, 0x00, 0x00));
    QCOMPARE(shown.pixelColor(24, 16), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(shown.pixelColor(4, 40), QColor(0xFF, 0xC0, 0x80));
  }
};

QTEST_MAIN(TestIdentity)
#include "tst_identity.moc"
