#include "app/identity.h"

#include <QGuiApplication>
#include <QIcon>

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
  // The built-in copy is a PNG: Qt reads it without loading an image plugin.
  return QIcon::fromTheme(FromView(app_info::DesktopFileName),
                          QIcon(QStringLiteral(":/myslevorot/window-icon.png")));
}

}  // namespace myslevorot
