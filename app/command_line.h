// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <cstdio>
#include <optional>

namespace myslevorot {

// Exit statuses besides success.
inline constexpr int ExitOutputError = 1;
inline constexpr int ExitUsageError = 2;

// The program's arguments, argv[0] included, read without a QCoreApplication so that
// nothing here needs a window system.
QStringList ArgumentList(int argc, char* argv[]);

// Does what the command line asks for in the terminal and returns the exit status, or
// returns nothing when it asks for the window (no arguments at all). Writes UTF-8.
std::optional<int> RunCommandLine(const QStringList& arguments, std::FILE* out, std::FILE* err);

}  // namespace myslevorot
