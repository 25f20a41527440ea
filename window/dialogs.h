// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace myslevorot {

// A modal message over parent: body, caption, one OK button, no icon. Both texts are plain.
void ShowMessageBox(QWidget* parent, const QString& body, const QString& caption);

// A modal one-line prompt over parent. The field's text on OK, the empty text on Cancel.
QString AskLine(QWidget* parent, const QString& explanation, const QString& caption,
                const QString& defaultText);

}  // namespace myslevorot
