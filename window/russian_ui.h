#pragma once

class QCoreApplication;

namespace myslevorot {

// Makes the toolkit's own texts (context menus, dialog buttons) Russian, from Qt's
// translation where it is installed. Returns whether that translation was found; the
// program's dialogs name their buttons in Russian either way.
bool InstallRussianUi(QCoreApplication& app);

}  // namespace myslevorot
