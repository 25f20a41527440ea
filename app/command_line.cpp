// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>

#include <string>
#include <string_view>

#include "app_info.h"
#include "browsing/browsing_state.h"
#include "browsing/display_port.h"
#include "browsing/entry_number.h"
#include "browsing/random_pick.h"
#include "collection/aphorism_table.h"
#include "collection/entry_lines.h"

namespace myslevorot {
namespace {

constexpr std::string_view kUsage =
    "Использование: myslevorot [--print N [--raw] | --random [--raw] | --help | --version]\n";

constexpr std::string_view kHelpBody =
    "Мыслеворот — сборник из 420 афоризмов и легенды. Без параметров открывает окно.\n"
    "\n"
    "Параметры:\n"
    "  --print N      вывести афоризм номер N, от 0 до 420 (0 — легенда)\n"
    "  --random       вывести случайный афоризм\n"
    "  --raw          вывести текст как он хранится, не разбивая стихи на строки\n"
    "  -h, --help     показать эту справку\n"
    "  -v, --version  показать версию программы\n";

// Options that take no value, for naming the one given a value by mistake.
constexpr std::string_view kFlags[] = {"random", "raw", "help", "version"};

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

void Write(std::FILE* stream, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  Write(stream, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

int UsageError(std::FILE* err, const QString& problem) {
  Write(err, QStringLiteral("myslevorot: %1\n").arg(problem));
  Write(err, kUsage);
  return ExitUsageError;
}

// Output to a closed pipe or a full disk must not pass for success.
int Finish(std::FILE* out, std::FILE* err) {
  if (std::fflush(out) != 0 || std::ferror(out) != 0) {
    Write(err, std::string_view("myslevorot: не удалось записать в стандартный вывод\n"));
    return ExitOutputError;
  }
  return 0;
}

// The browsing commands' display, in a terminal: each shown entry is one line of output.
class TerminalDisplay final : public DisplayPort {
 public:
  TerminalDisplay(std::FILE* out, std::FILE* err, bool raw) : out_(out), err_(err), raw_(raw) {}

  void ShowText(std::string_view text) override {
    Write(out_, raw_ ? std::string(text) : WithLineBreaks(text));
    Write(out_, std::string_view("\n"));
  }

  void ShowMessage(std::string_view prompt, std::string_view /*title*/) override {
    Write(err_, prompt);
    Write(err_, std::string_view("\n"));
  }

  // Nothing here asks questions; an unanswered prompt reads as Cancel.
  std::string AskText(std::string_view /*prompt*/, std::string_view /*title*/,
                      std::string_view /*defaultText*/) override {
    return {};
  }

 private:
  std::FILE* out_;
  std::FILE* err_;
  bool raw_;
};

QString OptionSpelling(const QString& name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// QCommandLineParser words its errors in English; this says the same in Russian.
QString ParseProblem(const QCommandLineParser& parser, const QStringList& arguments) {
  if (!parser.unknownOptionNames().isEmpty()) {
    return QStringLiteral("неизвестный параметр «%1»")
        .arg(OptionSpelling(parser.unknownOptionNames().constFirst()));
  }
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) {
      break;
    }
    if (argument == QLatin1String("--print") && i + 1 == arguments.size()) {
      return QStringLiteral("после --print нужен номер афоризма");
    }
    if (argument.startsWith(QLatin1String("--")) && argument.contains(QLatin1Char('='))) {
      const QString name = argument.mid(2).section(QLatin1Char('='), 0, 0);
      for (const std::string_view flag : kFlags) {
        if (name == QLatin1String(flag.data(), static_cast<qsizetype>(flag.size()))) {
          return QStringLiteral("параметр «--%1» не принимает значения").arg(name);
        }
      }
    }
  }
  return QStringLiteral("параметры заданы неверно");
}

int PrintEntry(const QString& number, bool raw, std::FILE* out, std::FILE* err) {
  const QByteArray utf8 = number.toUtf8();
  const std::optional<std::int16_t> index =
      ParseEntryNumber(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  if (!index) {
    Write(err,
          QStringLiteral("myslevorot: «%1» — не номер афоризма; нужно целое число от 0 до %2\n")
              .arg(number)
              .arg(LastIndex));
    return ExitUsageError;
  }
  if (*index < 0 || *index > LastIndex) {
    Write(err, QStringLiteral("myslevorot: афоризма «%1» нет; номера идут от 0 до %2\n")
                   .arg(number)
                   .arg(LastIndex));
    return ExitUsageError;
  }
  AphorismTable table;
  BuildAphorismTable(table);
  TerminalDisplay display(out, err, raw);
  display.ShowText(EntryText(table, *index));
  return Finish(out, err);
}

// A run of its own, so the pick is the window's first pick of a run: never the legend.
int PrintRandom(bool raw, std::FILE* out, std::FILE* err) {
  BrowsingState state;
  BuildAphorismTable(state.Table);
  ClockSeededRandom random;
  TerminalDisplay display(out, err, raw);
  ShowRandom(state, display, random);
  return Finish(out, err);
}

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QStringList ArgumentList(int argc, char* argv[]) {
  QStringList arguments;
  arguments.reserve(argc);
  for (int i = 0; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  return arguments;
}

std::optional<int> RunCommandLine(const QStringList& arguments, std::FILE* out, std::FILE* err) {
  if (arguments.size() <= 1) {
    return std::nullopt;
  }

  // The help text is written here in Russian, so the options carry no descriptions.
  QCommandLineParser parser;
  const QCommandLineOption print(QStringLiteral("print"), QString(), QStringLiteral("N"));
  const QCommandLineOption random(QStringLiteral("random"), QString());
  const QCommandLineOption raw(QStringLiteral("raw"), QString());
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                QString());
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                   QString());
  parser.addOptions({print, random, raw, help, version});

  if (!parser.parse(arguments)) {
    return UsageError(err, ParseProblem(parser, arguments));
  }
  if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
    return UsageError(err, QStringLiteral("лишний аргумент «%1»").arg(stray.constFirst()));
  }
  if (parser.isSet(help)) {
    Write(out, kUsage);
    Write(out, kHelpBody);
    return Finish(out, err);
  }
  if (parser.isSet(version)) {
    Write(out,
          QStringLiteral("%1 %2\n").arg(FromView(app_info::Name), FromView(app_info::Version)));
    return Finish(out, err);
  }
  if (parser.values(print).size() > 1) {
    return UsageError(err, QStringLiteral("--print задан больше одного раза"));
  }
  if (parser.isSet(print) && parser.isSet(random)) {
    return UsageError(err, QStringLiteral("--print и --random не задаются вместе"));
  }
  if (parser.isSet(print)) {
    return PrintEntry(parser.value(print), parser.isSet(raw), out, err);
  }
  if (parser.isSet(random)) {
    return PrintRandom(parser.isSet(raw), out, err);
  }
  if (parser.isSet(raw)) {
    return UsageError(err, QStringLiteral("--raw действует только с --print или --random"));
  }
  // Only an end of options ("--") is left: nothing asked of the terminal.
  return std::nullopt;
}

}  // namespace myslevorot
