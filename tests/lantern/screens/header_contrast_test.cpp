// The text of every header reads at a contrast of at least 4.5:1 against what is behind it: the
// wizard's title and subtitle on its blue band, the fold header of the status window and the
// title row of its activity list. Measured on the painted window: the background is the most
// common colour of the header's area, the text colour the one that stands out most from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "lantern/ui-agent/status-window/event_table_widget.h"
#include "lantern/ui-agent/status-window/main_window.h"
#include "lantern/ui-agent/wizard/wizard.h"
#include "lantern/ui-agent/wizard/wizard_title_widget.h"
#include "tests/lantern/support/ui_resources.h"
#include "tests/lantern/support/window_fixtures.h"

namespace {

constexpr double kLeastContrast = 4.5;

double Luminance(const QColor& colour) {
  const auto channel = [](double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The contrast of the text in `area` of the painted `picture`.
double TextContrast(const QImage& picture, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[picture.pixel(x, y)];
  }
  QRgb background = 0;
  int most = -1;
  for (auto it = counts.begin(); it != counts.end(); ++it) {
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  }
  double best = 1.0;
  for (auto it = counts.begin(); it != counts.end(); ++it) best = std::max(best, Contrast(QColor(it.key()), QColor(background)));
  return best;
}

QRect AreaIn(const QWidget* window, const QWidget* widget) {
  return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

class HeaderContrast : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    lanterntest::LoadUiResources();
    lanterntest::storeConnection();
    // The program's own label colour, which start-up sets for the whole application.
    qApp->setStyleSheet(QStringLiteral("QLabel { color: #505A64; }"));
  }
  static void TearDownTestSuite() { qApp->setStyleSheet(QString()); }
};

TEST_F(HeaderContrast, WizardTitleAndSubtitle) {
  Wizard wizard;
  wizard.fitDesignSize();
  wizard.showConnectionPage();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
  const QImage picture = wizard.grab().toImage();
  for (QLabel* label : wizard.titleWidget()->findChildren<QLabel*>()) {
    EXPECT_GE(TextContrast(picture, AreaIn(&wizard, label)), kLeastContrast) << label->text().toStdString();
  }
}

TEST_F(HeaderContrast, StatusWindowFoldHeaderAndListTitle) {
  MainWindow window;
  window.insertLog(lanterntest::activities());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QImage picture = window.grab().toImage();
  QToolButton* fold = window.findChild<QToolButton*>();
  ASSERT_NE(fold, nullptr);
  // The text beside the arrow icon.
  QRect text_area = AreaIn(&window, fold);
  text_area.setLeft(text_area.left() + fold->iconSize().width() + 2);
  EXPECT_GE(TextContrast(picture, text_area), kLeastContrast);
  // The list's title row is the table beside its list of entries.
  QTableWidget* title = nullptr;
  for (QTableWidget* table : window.eventTable()->findChildren<QTableWidget*>()) {
    if (table != window.eventTable()->table()) title = table;
  }
  ASSERT_NE(title, nullptr);
  EXPECT_GE(TextContrast(picture, AreaIn(&window, title->viewport())), kLeastContrast);
}

}  // namespace
