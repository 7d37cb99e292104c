/*
 * Computes the GUI scale factor, from an environment override or the primary screen's logical DPI,
 * and applies it to integer pixel sizes and to the px values of style sheets. Each getDPI call
 * rereads the environment and the screen, so scaled and getScaledStyleSheet always use the current
 * factor.
 */
#include "platform/uikit/dpi_info.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>
#include <cstdlib>

DPIinfo& DPIinfo::getInstance() {
  static DPIinfo instance;
  return instance;
}

double DPIinfo::factorForDpi(double logical_dpi) {
  // The test is written as !(x > 0) so that NaN, as well as zero and negatives, gives 1.0.
  if (!(logical_dpi > 0)) return 1.0;
  // At 144 DPI, 144/96 = 1.5, 1.5/0.25 = 6, and 6 × 0.25 = 1.5; at 110 DPI, 4.58 rounds to 5,
  // giving 1.25.
  const double factor = std::round(logical_dpi / kDesignDpi / kScaleStep) * kScaleStep;
  // Below 12 DPI the rounded factor is 0, so it is raised to 0.25.
  return factor < kScaleStep ? kScaleStep : factor;
}

double DPIinfo::getDPI() const {
  const char* text = std::getenv(kScaleVariable);
  if (text != nullptr && *text != '\0') {
    char* end = nullptr;
    const double factor = std::strtod(text, &end);
    // The whole text must parse: "1.5" is used, while "1.5x", zero, negatives, infinity and NaN
    // fall through to the screen.
    if (end != text && *end == '\0' && factor > 0 && std::isfinite(factor)) return factor;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? 1.0 : factorForDpi(screen->logicalDotsPerInch());
}

double DPIinfo::getDPR() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? 1.0 : screen->devicePixelRatio();
}

int DPIinfo::scaled(int pixels) const { return static_cast<int>(pixels * getDPI()); }

QString DPIinfo::getScaledStyleSheet(const QString& sheet) const {
  static const QRegularExpression kPixels(QStringLiteral("(\\d+(?:\\.\\d+)?)px"));
  const double factor = getDPI();
  QString out;
  int last = 0;
  auto it = kPixels.globalMatch(sheet);
  while (it.hasNext()) {
    const QRegularExpressionMatch match = it.next();
    out += sheet.midRef(last, match.capturedStart() - last);
    // Each match is truncated on its own; "13px" at 1.25 becomes 16.25 and then "16px". The text
    // between matches is copied unchanged.
    out += QString::number(static_cast<int>(match.captured(1).toDouble() * factor)) + QLatin1String("px");
    last = match.capturedEnd();
  }
  out += sheet.midRef(last);
  return out;
}
