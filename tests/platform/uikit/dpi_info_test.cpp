/*
 * Tests DPIinfo: the scale factor derived from a logical DPI, the override read from the
 * environment variable kScaleVariable, and the fallback to the screen value when that override is
 * unusable.
 */
#include "platform/uikit/dpi_info.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_env.h"

namespace {

TEST(DpiInfoTest, FactorIsLogicalDpiOver96RoundedToAQuarter) {
  const struct {
    double dpi;
    double factor;
  } cases[] = {{96, 1.0}, {100, 1.0}, {110, 1.25}, {120, 1.25}, {144, 1.5}, {168, 1.75},
               {192, 2.0}, {288, 3.0}, {0, 1.0}, {-5, 1.0}, {10, 0.25}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(DPIinfo::factorForDpi(c.dpi), c.factor) << c.dpi;
}

// Sizes are truncated, not rounded: at 1.5, "3px" becomes 4 (from 4.5) while 12 becomes 18, and
// "0px" stays 0.
TEST(DpiInfoTest, OverrideScalesSizesAndStyleSheetsTruncatingTowardZero) {
  const struct {
    const char* scale;
    int width_500;
    int height_30;
    const char* sheet;
  } cases[] = {
      {"1.5", 750, 45, "QLineEdit { height: 45px; margin: 4px 0px; font-size: 18px; }"},
      {"2", 1000, 60, "QLineEdit { height: 60px; margin: 6px 0px; font-size: 24px; }"},
      {"1", 500, 30, "QLineEdit { height: 30px; margin: 3px 0px; font-size: 12px; }"},
  };
  for (const auto& c : cases) {
    testsupport::ScopedEnv scale(DPIinfo::kScaleVariable, std::string(c.scale));
    // The instance is fetched after the variable is set in each round, and its results follow the
    // value set in that round.
    const DPIinfo& dpi = DPIinfo::getInstance();
    EXPECT_EQ(dpi.scaled(500), c.width_500) << c.scale;
    EXPECT_EQ(dpi.scaled(30), c.height_30) << c.scale;
    EXPECT_EQ(dpi.getScaledStyleSheet(QStringLiteral("QLineEdit { height: 30px; margin: 3px 0px; font-size: 12px; }")),
              QString::fromLatin1(c.sheet));
  }
}

TEST(DpiInfoTest, UnusableOverrideFallsBackToTheScreen) {
  // The screen DPI is measured with the variable unset, as the value every bad override must fall
  // back to.
  const double screen = [] {
    testsupport::ScopedEnv none(DPIinfo::kScaleVariable, std::nullopt);
    return DPIinfo::getInstance().getDPI();
  }();
  // An empty string, non-numbers, zero, negatives, trailing junk and infinity are each rejected.
  for (const char* bad : {"", "abc", "0", "-2", "1.5x", "inf"}) {
    testsupport::ScopedEnv scale(DPIinfo::kScaleVariable, std::string(bad));
    EXPECT_DOUBLE_EQ(DPIinfo::getInstance().getDPI(), screen) << bad;
  }
  EXPECT_GT(DPIinfo::getInstance().getDPR(), 0.0);
}

}  // namespace
