#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/identity.h"
#include "window/form1.h"
#include "window/russian_ui.h"

namespace {

// Without a display Qt aborts after a screenful of plugin diagnostics. Until the
// application object stands, those are held back and a failure becomes one plain line.
void StartupMessages(QtMsgType type, const QMessageLogContext& /*context*/,
                     const QString& /*message*/) {
  if (type == QtFatalMsg) {
    std::fputs("myslevorot: cannot open a window: no graphical display is available\n", stderr);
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

  myslevorot::SetApplicationIdentity();
  const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  QApplication::setWindowIcon(myslevorot::WindowIcon());

  myslevorot::InstallRussianUi(app);
  myslevorot::Form1 form1;
  form1.show();
  return QApplication::exec();
}
