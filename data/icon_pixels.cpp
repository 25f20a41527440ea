// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: turns the rendered window icon into C++ pixel data. The program then
// shows its icon without decoding a PNG at start, which costs libpng, Qt's image plugin
// scan and some 450 KiB of peak memory.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 3) {
    std::fputs("usage: myslevorot_icon_pixels ICON.png OUTPUT.h\n", stderr);
    return 2;
  }
  const QImage icon = QImage(args[1]).convertToFormat(QImage::Format_ARGB32);
  if (icon.isNull() || icon.width() != icon.height()) {
    std::fprintf(stderr, "myslevorot_icon_pixels: %s is not a square image\n", qPrintable(args[1]));
    return 1;
  }
  QFile file(args[2]);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    std::fprintf(stderr, "myslevorot_icon_pixels: cannot write %s\n", qPrintable(args[2]));
    return 1;
  }
  QTextStream out(&file);
  out << "// Generated at build time from the program's icon.\n"
      << "#pragma once\n\n#include <array>\n#include <cstdint>\n\n"
      << "namespace myslevorot::icon {\n\n"
      << "inline constexpr int Size = " << icon.width() << ";\n"
      << "// 0xAARRGGBB, row by row.\n"
      << "inline constexpr std::array<std::uint32_t, " << icon.width() * icon.height()
      << "> Pixels{\n";
  for (int y = 0; y < icon.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
    out << "   ";
    for (int x = 0; x < icon.width(); ++x) {
      out << " 0x" << QString::number(row[x], 16).rightJustified(8, QLatin1Char('0')) << "u,";
    }
    out << '\n';
  }
  out << "};\n\n}  // namespace myslevorot::icon\n";
  return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
