// Verses rely on long runs of spaces to put each line of the poem on a line of its own.
// These tests lay the real entries out the way Label1 draws them, with the font it really
// resolved on this machine, so a shortened run or a lost fallback font shows up here.
#include <QLabel>
#include <QTest>
#include <QTextLayout>

#include <memory>

#include "built_in_entry.h"
#include "collection/aphorism_table.h"
#include "window/form1.h"

using myslevorot::BuiltInEntries;
using myslevorot::testing::BuiltInEntry;

namespace {

constexpr qsizetype kVerseBreak = 7;

// Where each line of a verse begins: the first character after every long run of spaces.
QList<qsizetype> VerseLineStarts(const QString& text) {
  QList<qsizetype> starts;
  qsizetype run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char(' ')) {
      ++run;
      continue;
    }
    if (run >= kVerseBreak) {
      starts << i;
    }
    run = 0;
  }
  return starts;
}

// Lays text out as QLabel draws word-wrapped plain text: one QTextLayout, word wrap,
// centred, as wide as the label's contents.
QList<qsizetype> WrappedLineStarts(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QList<qsizetype> starts;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    starts << line.textStart();
  }
  layout.endLayout();
  return starts;
}

}  // namespace

class TestVerseLayout : public QObject {
  Q_OBJECT

  std::unique_ptr<myslevorot::Form1> form_;

  QLabel* Label1() const { return form_->findChild<QLabel*>(QStringLiteral("Label1")); }

 private Q_SLOTS:
  void init() {
    form_ = std::make_unique<myslevorot::Form1>();
    QVERIFY(Label1() != nullptr);
  }
  void cleanup() { form_.reset(); }

  void verseLinesStartOnLinesOfTheirOwn_data() {
    QTest::addColumn<int>("slot");
    int verses = 0;
    for (std::size_t slot = 0; slot < BuiltInEntries.size(); ++slot) {
      if (!VerseLineStarts(BuiltInEntry(slot)).isEmpty()) {
        QTest::addRow("slot %zu", slot) << static_cast<int>(slot);
        ++verses;
      }
    }
    // The legend and the thirteen verses; fewer means a run of spaces was cut.
    QCOMPARE(verses, 14);
  }

  void verseLinesStartOnLinesOfTheirOwn() {
    QFETCH(int, slot);
    const QString text = BuiltInEntry(static_cast<std::size_t>(slot));
    QLabel* label = Label1();
    const int width = label->contentsRect().width() - 2 * label->margin();
    const QList<qsizetype> lines = WrappedLineStarts(text, label->font(), width);
    for (const qsizetype start : VerseLineStarts(text)) {
      QVERIFY2(lines.contains(start),
               qPrintable(QStringLiteral("line of the verse at %1 does not start a line in "
                                         "\"%2\" at %3 px")
                              .arg(start)
                              .arg(label->font().family())
                              .arg(width)));
    }
  }

  void everyEntryFitsTheDisplay_data() {
    QTest::addColumn<int>("slot");
    for (std::size_t slot = 0; slot < BuiltInEntries.size(); ++slot) {
      QTest::addRow("slot %zu", slot) << static_cast<int>(slot);
    }
  }

  // Label1 never scrolls, so a text taller than it would lose its last lines.
  void everyEntryFitsTheDisplay() {
    QFETCH(int, slot);
    QLabel* label = Label1();
    label->setText(BuiltInEntry(static_cast<std::size_t>(slot)));
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QStringLiteral("needs %1 px of %2")
                            .arg(label->heightForWidth(label->width()))
                            .arg(label->height())));
  }
};

QTEST_MAIN(TestVerseLayout)
#include "tst_verse_layout.moc"
