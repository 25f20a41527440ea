// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace myslevorot {

// Makes the toolkit's own texts (context menus, dialog buttons) Russian, from Qt's
// translation where it is installed. Only the dialogs show such texts, so they call this
// as they open rather than the program at start: the translation is a file to map and
// parse that most runs never need. Once it is installed further calls do nothing. Returns
// whether that translation was found; the program's dialogs name their buttons in Russian
// either way.
bool InstallRussianUi(QCoreApplication& app);

}  // namespace myslevorot
