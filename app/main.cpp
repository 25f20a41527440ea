// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/identity.h"
#include "window/font_preload.h"
#include "window/form1.h"

namespace {

// Without a display Qt aborts after a screenful of plugin diagnostics. Until the
// application object stands, those are held back and a failure becomes one plain line.
void StartupMessages(QtMsgType type, const QMessageLogContext& /*context*/,
                     const QString& /*message*/) {
  if (type == QtFatalMsg) {
    std::fputs("myslevorot: не удаётся открыть окно: нет графического дисплея\n", stderr);
    std::_Exit(EXIT_FAILURE);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // Terminal requests are answered before anything of the window system is touched.
  if (const std::optional<int> status =
          myslevorot::RunCommandLine(myslevorot::ArgumentList(argc, argv), stdout, stderr)) {
    return *status;
  }

  // All the work is on this thread. The helper threads of Qt and of the font preload
  // allocate little, but each would get a malloc arena of its own: over 100 KiB of peak
  // memory for nothing.
  mallopt(M_ARENA_MAX, 1);
  myslevorot::SetApplicationIdentity();
  const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  QApplication::setWindowIcon(myslevorot::WindowIcon());
  myslevorot::FontPreload fonts;  // overlaps building and mapping the window

  myslevorot::Form1 form1;
  form1.show();
  fonts.Wait();  // before the first paint
  return QApplication::exec();
}
