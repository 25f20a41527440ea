#include "app/identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>

#include "app_info.h"

namespace myslevorot {
namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void SetApplicationIdentity() {
  QCoreApplication::setApplicationName(FromView(app_info::Name));
  QCoreApplication::setApplicationVersion(FromView(app_info::Version));
  // Without a display name Qt leaves the window caption exactly as the window sets it.
  QGuiApplication::setDesktopFileName(FromView(app_info::DesktopFileName));
}

QIcon WindowIcon() {
  // The package installs the icon into hicolor, the theme every icon theme falls back on;
  // looking there directly costs a few stat calls, where QIcon::fromTheme first parses the
  // whole hicolor index, some milliseconds on every start. Both copies are PNGs, which Qt
  // reads without an image plugin.
  const QString installed = QStandardPaths::locate(
      QStandardPaths::GenericDataLocation,
      QStringLiteral("icons/hicolor/48x48/apps/%1.png").arg(FromView(app_info::DesktopFileName)));
  return QIcon(installed.isEmpty() ? QStringLiteral(":/myslevorot/window-icon.png") : installed);
}

}  // namespace myslevorot
