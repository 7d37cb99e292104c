// Byte counts, one-pass filling of markers, escaping and eliding of rich text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTextDocument>

#include "lantern/ui-agent/status-window/filled_text.h"
#include "lantern/ui-agent/status-window/human_size.h"

namespace {

struct SizeCase {
  quint64 size;
  const char* text;
};

// Cases straddle each unit's switch: from 1000 bytes a size is shown in the next unit, so 1000
// reads 0.977 KB (1000/1024), and 1023999 bytes is 999.999 KB, which three significant digits
// round to 1e+03.
TEST(BytesToHumanReadable, EveryThresholdAndRounding) {
  const SizeCase cases[] = {
      {0, "0 Bytes"},
      {999, "999 Bytes"},
      {1000, "0.977 KB"},
      {1024, "1 KB"},
      {1536, "1.5 KB"},
      {1023999, "1e+03 KB"},
      {1024000, "0.977 MB"},
      {1048576, "1 MB"},
      {1500000, "1.43 MB"},
      {52428800, "50 MB"},
      {123456789, "118 MB"},
      {1048576000ULL, "0.977 GB"},
      {5368709120ULL, "5 GB"},
      {1073741824000ULL, "0.977 TB"},
      {1ULL << 40, "1 TB"},
  };
  for (const SizeCase& c : cases) {
    // Streaming the size names the failing case in the test output.
    EXPECT_EQ(bytesToHumanReadable(c.size), QString::fromUtf8(c.text)) << c.size;
  }
}

TEST(FilledText, ValuesAreInsertedOnceAndNeverRescanned) {
  // The value "%2" given for %1 stays literal in the result; a second pass over the text would
  // have turned it into "bob".
  const FilledText filled(QStringLiteral("Connected to %1 via %2."), {}, {QStringLiteral("%2"), QStringLiteral("bob")});
  EXPECT_EQ(filled.plain(), QStringLiteral("Connected to %2 via bob."));
}

TEST(FilledText, NamedMarkersTakeTheirValuesByName) {
  const QHash<QString, QString> named = {{QStringLiteral("volume_name"), QStringLiteral("D:")},
                                         {QStringLiteral("error_code"), QStringLiteral("5")}};
  // A translation that puts the code first still shows each value in its own place.
  const FilledText filled(QStringLiteral("Code {error_code} for {volume_name}; {unknown} stays"), named, {});
  EXPECT_EQ(filled.plain(), QStringLiteral("Code 5 for D:; {unknown} stays"));
  // Only known markers get spans, and spans count positions in the filled text: "Code " puts 5 at
  // index 5, and "Code 5 for " puts D: at 11.
  ASSERT_EQ(filled.spans().size(), 2);
  EXPECT_EQ(filled.spans()[0].start, 5);
  EXPECT_EQ(filled.spans()[1].start, 11);
}

TEST(FilledText, RichFormEscapesTextAndValuesAndWrapsTheEscapedValue) {
  const FilledText filled(QStringLiteral("Task <{task}> & more"), {{QStringLiteral("task"), QStringLiteral("<b>x</b>")}}, {});
  const QString rich = filled.elidedRich(2000, QStringLiteral("#0086E6"));
  // Brackets and the ampersand of the template are escaped, and the value is escaped before it is
  // wrapped in the span, so its tags show as text.
  EXPECT_EQ(rich, QStringLiteral("Task &lt;<span style=\"color: #0086E6\">&lt;b&gt;x&lt;/b&gt;</span>&gt; &amp; more"));
  QTextDocument document;
  document.setHtml(rich);
  // Parsing the rich form back gives the plain form, so escaping neither loses nor adds
  // characters.
  EXPECT_EQ(document.toPlainText(), filled.plain());
}

TEST(FilledText, CutReachingAValueHighlightsUpToTheEndAndDropsValuesAfterIt) {
  const QString long_value(200, QLatin1Char('w'));
  const FilledText filled(QStringLiteral("Start {a} middle {b} end"),
                          {{QStringLiteral("a"), long_value}, {QStringLiteral("b"), QStringLiteral("B")}}, {});
  // The width of 120 is reached inside the 200-character value, so its span is closed before the
  // ellipsis and everything after it, including {b}, is dropped.
  const QString rich = filled.elidedRich(120, QStringLiteral("#0086E6"));
  EXPECT_EQ(rich.count(QStringLiteral("<span")), 1);
  EXPECT_TRUE(rich.startsWith(QStringLiteral("Start <span")));
  EXPECT_TRUE(rich.endsWith(QStringLiteral("</span>") + QChar(0x2026)));
  EXPECT_FALSE(rich.contains(QStringLiteral("middle")));
}

TEST(FilledText, ToolTipsShowMarkupLiterally) {
  // Text without markup comes back unchanged.
  EXPECT_EQ(literalToolTip(QStringLiteral("plain.example.com")), QStringLiteral("plain.example.com"));
  const QString tip = literalToolTip(QStringLiteral("<b>host</b>"));
  QTextDocument document;
  document.setHtml(tip);
  EXPECT_EQ(document.toPlainText(), QStringLiteral("<b>host</b>"));
}

}  // namespace
