// Thai lines break between words, by the dictionary of libthai that Qt loads, and never inside
// the words the program's own dictionary keeps whole ("administrator" is not "person who" at the
// end of one line and "looks after the system" on the next).
#include <gtest/gtest.h>

#include <QString>
#include <QTextBoundaryFinder>
#include <vector>

namespace thai_line_breaks {

// "Your account has been disabled. Please contact the administrator.", as Thai writes it.
const char kAccountDisabled[] =
    "\xe0\xb8\x9a\xe0\xb8\xb1\xe0\xb8\x8d\xe0\xb8\x8a\xe0\xb8\xb5\xe0\xb8\x82\xe0\xb8\xad\xe0\xb8\x87\xe0\xb8\x84"
    "\xe0\xb8\xb8\xe0\xb8\x93\xe0\xb8\x96\xe0\xb8\xb9\xe0\xb8\x81\xe0\xb8\x9b\xe0\xb8\xb4\xe0\xb8\x94\xe0\xb9\x83"
    "\xe0\xb8\x8a\xe0\xb9\x89\xe0\xb8\x87\xe0\xb8\xb2\xe0\xb8\x99\xe0\xb9\x81\xe0\xb8\xa5\xe0\xb9\x89\xe0\xb8\xa7"
    " \xe0\xb9\x82\xe0\xb8\x9b\xe0\xb8\xa3\xe0\xb8\x94\xe0\xb8\x95\xe0\xb8\xb4\xe0\xb8\x94\xe0\xb8\x95\xe0\xb9\x88"
    "\xe0\xb8\xad\xe0\xb8\x9c\xe0\xb8\xb9\xe0\xb9\x89\xe0\xb8\x94\xe0\xb8\xb9\xe0\xb9\x81\xe0\xb8\xa5\xe0\xb8\xa3"
    "\xe0\xb8\xb0\xe0\xb8\x9a\xe0\xb8\x9a";
// "please" and "administrator": a line may end after the first, not inside the second.
const char kPlease[] = "\xe0\xb9\x82\xe0\xb8\x9b\xe0\xb8\xa3\xe0\xb8\x94";
const char kAdministrator[] =
    "\xe0\xb8\x9c\xe0\xb8\xb9\xe0\xb9\x89\xe0\xb8\x94\xe0\xb8\xb9\xe0\xb9\x81\xe0\xb8\xa5\xe0\xb8\xa3\xe0\xb8\xb0"
    "\xe0\xb8\x9a\xe0\xb8\x9a";

std::vector<int> lineBreaks(const QString& text) {
  std::vector<int> breaks;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  while (finder.toNextBoundary() >= 0) breaks.push_back(finder.position());
  return breaks;
}

TEST(ThaiLineBreaks, BetweenWordsAndNeverInsideTheWordsKeptWhole) {
  const QString text = QString::fromUtf8(kAccountDisabled);
  const std::vector<int> breaks = lineBreaks(text);
  const QString please = QString::fromUtf8(kPlease);
  const int after_please = text.indexOf(please) + please.size();
  bool breaks_after_please = false;
  for (int at : breaks) breaks_after_please = breaks_after_please || at == after_please;
  // Without a dictionary Qt would break a Thai run only at its spaces.
  EXPECT_TRUE(breaks_after_please) << "no dictionary breaks: is libthai (libthai0) installed?";
  const QString administrator = QString::fromUtf8(kAdministrator);
  const int start = text.indexOf(administrator);
  ASSERT_GE(start, 0);
  for (int at : breaks) {
    EXPECT_FALSE(at > start && at < start + administrator.size())
        << "a line may end " << at - start << " letters into the word";
  }
}

}  // namespace thai_line_breaks
