// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program the way a terminal does, with no display at all: anything that
// reached for the window system would fail with its own status instead of the one expected.
#include <QProcess>
#include <QSet>
#include <QTest>

#include <string>

#include "collection/aphorism_table.h"
#include "collection/entry_lines.h"

namespace {

const QByteArray kUsage =
    "Использование: myslevorot [--print N [--raw] | --random [--raw] | --help | --version]\n";
const QByteArray kNoWindow =
    "myslevorot: не удаётся открыть окно: нет графического дисплея\n";

const QByteArray kVerse5 =
    "5 Белеет парус одинокий\n"
    "В тумане моря голубом!..\n"
    "Что ищет он в стране далёкой?\n"
    "Что кинул он в краю родном?..\n"
    "М.Ю. ЛЕРМОНТОВ (1814 - 41).\n";
const QByteArray kEntry7 =
    "7 Уж не жду от жизни ничего я,\n"
    "И не жаль мне прошлого ничуть;\n"
    "Я ищу свободы и покоя!\n"
    "Я б хотел забыться и заснуть!\n"
    "М.Ю. ЛЕРМОНТОВ (1814 - 41).\n";

QByteArray Raw(std::size_t slot) {
  const std::string_view text = myslevorot::BuiltInEntries[slot];
  return QByteArray(text.data(), static_cast<qsizetype>(text.size())) + '\n';
}

QByteArray NotANumber(const QByteArray& text) {
  return "myslevorot: «" + text + "» — не номер афоризма; нужно целое число от 0 до 420\n";
}

QByteArray OutOfRange(const QByteArray& text) {
  return "myslevorot: афоризма «" + text + "» нет; номера идут от 0 до 420\n";
}

QByteArray Usage(const QByteArray& problem) { return "myslevorot: " + problem + "\n" + kUsage; }

struct Run {
  QByteArray out;
  QByteArray err;
  int status = -1;
};

Run RunProgram(const QStringList& arguments, const QString& outputFile = QString()) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  process.setProcessEnvironment(environment);
  if (!outputFile.isEmpty()) {
    process.setStandardOutputFile(outputFile);
  }
  process.start(QStringLiteral(MYSLEVOROT_EXECUTABLE), arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
    return {};
  }
  return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

}  // namespace

class TestCommandLine : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void Runs_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    const QByteArray none;
    QTest::newRow("version") << QStringList{"--version"} << QByteArray("myslevorot 1.0.0\n") << none
                             << 0;
    QTest::newRow("short version")
        << QStringList{"-v"} << QByteArray("myslevorot 1.0.0\n") << none << 0;

    QTest::newRow("verse as lines") << QStringList{"--print", "5"} << kVerse5 << none << 0;
    QTest::newRow("verse raw") << QStringList{"--print", "5", "--raw"} << Raw(5) << none << 0;
    QTest::newRow("raw before print")
        << QStringList{"--raw", "--print", "5"} << Raw(5) << none << 0;
    QTest::newRow("legend") << QStringList{"--print", "0"}
                            << QByteArray("0\nМои Афоризмы - без указания Автора.\n") << none << 0;
    QTest::newRow("legend raw") << QStringList{"--print", "0", "--raw"} << Raw(0) << none << 0;
    QTest::newRow("first") << QStringList{"--print", "1"} << Raw(1) << none << 0;
    QTest::newRow("410 repeats 400")
        << QStringList{"--print", "410"}
        << QByteArray("400 Ясномерия смеётся последней, потому что думает первой.\n") << none << 0;
    QTest::newRow("last") << QStringList{"--print", "420"}
                          << QByteArray(
                                 "420 Свадьба - праздник, на котором громче всех клянутся "
                                 "двое, знающие о будущем меньше всех гостей.\n")
                          << none << 0;
    QTest::newRow("double space stays") << QStringList{"--print", "28"} << Raw(28) << none << 0;
    QTest::newRow("trailing space stays") << QStringList{"--print", "58"} << Raw(58) << none << 0;
    QTest::newRow("blanks and a sign, as the prompt reads them")
        << QStringList{"--print", " +7 "} << kEntry7 << none << 0;
    QTest::newRow("value after =") << QStringList{"--print=7"} << kEntry7 << none << 0;

    QTest::newRow("past the last")
        << QStringList{"--print", "421"} << none << OutOfRange("421") << 2;
    QTest::newRow("below the legend")
        << QStringList{"--print", "-1"} << none << OutOfRange("-1") << 2;
    QTest::newRow("beyond 16 bits")
        << QStringList{"--print", "99999999999"} << none << OutOfRange("99999999999") << 2;
    QTest::newRow("letters") << QStringList{"--print", "abc"} << none << NotANumber("abc") << 2;
    QTest::newRow("empty number") << QStringList{"--print", ""} << none << NotANumber("") << 2;
    QTest::newRow("fraction") << QStringList{"--print", "7.5"} << none << NotANumber("7.5") << 2;
    QTest::newRow("two signs") << QStringList{"--print", "+-7"} << none << NotANumber("+-7") << 2;

    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << none << Usage("неизвестный параметр «--frobnicate»") << 2;
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << none << Usage("неизвестный параметр «-x»") << 2;
    QTest::newRow("unknown option with a good one")
        << QStringList{"--print", "1", "--frobnicate"} << none
        << Usage("неизвестный параметр «--frobnicate»") << 2;
    QTest::newRow("stray argument")
        << QStringList{"5"} << none << Usage("лишний аргумент «5»") << 2;
    QTest::newRow("empty argument") << QStringList{""} << none << Usage("лишний аргумент «»") << 2;
    QTest::newRow("stray after an option")
        << QStringList{"--print", "1", "2"} << none << Usage("лишний аргумент «2»") << 2;
    QTest::newRow("print without a number")
        << QStringList{"--print"} << none << Usage("после --print нужен номер афоризма") << 2;
    QTest::newRow("value for a switch") << QStringList{"--random=3"} << none
                                        << Usage("параметр «--random» не принимает значения") << 2;
    QTest::newRow("print twice") << QStringList{"--print", "1", "--print", "2"} << none
                                 << Usage("--print задан больше одного раза") << 2;
    QTest::newRow("print and random") << QStringList{"--print", "1", "--random"} << none
                                      << Usage("--print и --random не задаются вместе") << 2;
    QTest::newRow("raw alone") << QStringList{"--raw"} << none
                               << Usage("--raw действует только с --print или --random") << 2;

    // With nothing asked of the terminal the program goes for its window, which this
    // display-less run cannot open.
    QTest::newRow("no arguments: the window") << QStringList{} << none << kNoWindow << 1;
    QTest::newRow("end of options only: the window") << QStringList{"--"} << none << kNoWindow << 1;
  }

  void Runs() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
    const Run run = RunProgram(arguments);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);
  }

  void HelpIsRussianAndNamesEveryOption_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("long") << QStringLiteral("--help");
    QTest::newRow("short") << QStringLiteral("-h");
  }

  void HelpIsRussianAndNamesEveryOption() {
    QFETCH(QString, option);
    const Run run = RunProgram({option});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY(run.out.startsWith(kUsage));
    const QString help = QString::fromUtf8(run.out);
    for (const char* name : {"--print N", "--random", "--raw", "--help", "--version"}) {
      QVERIFY2(help.contains(QLatin1String(name)), name);
    }
    QVERIFY(help.contains(QStringLiteral("вывести случайный афоризм")));
  }

  // Each run is a run of its own, like a fresh window: its pick is never the legend.
  void RandomWritesOneEntry_data() {
    QTest::addColumn<bool>("raw");
    QTest::newRow("as lines") << false;
    QTest::newRow("raw") << true;
  }

  void RandomWritesOneEntry() {
    QFETCH(bool, raw);
    QHash<QByteArray, int> shownSlots;
    for (int slot = 1; slot <= myslevorot::LastIndex; ++slot) {
      const std::string_view text = myslevorot::BuiltInEntries[static_cast<std::size_t>(slot)];
      const std::string shown = raw ? std::string(text) : myslevorot::WithLineBreaks(text);
      shownSlots.insert(QByteArray::fromStdString(shown) + '\n', slot);
    }
    const QStringList arguments = raw ? QStringList{"--random", "--raw"} : QStringList{"--random"};
    QSet<int> seen;
    constexpr int kRuns = 12;
    for (int i = 0; i < kRuns; ++i) {
      const Run run = RunProgram(arguments);
      QCOMPARE(run.status, 0);
      QCOMPARE(run.err, QByteArray());
      QVERIFY2(shownSlots.contains(run.out), run.out.constData());
      seen.insert(shownSlots.value(run.out));
    }
    // Twelve runs landing on one slot out of 420 would mean the draw does not change.
    QVERIFY(seen.size() > 1);
  }

  void FailedWriteIsAnError() {
    const Run run = RunProgram({"--print", "1"}, QStringLiteral("/dev/full"));
    QCOMPARE(run.err, QByteArray("myslevorot: не удалось записать в стандартный вывод\n"));
    QCOMPARE(run.status, 1);
  }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
