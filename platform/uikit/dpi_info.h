#pragma once

#include <QString>

// The scale factor of the GUI: every pixel size of its design (at 96 dots per inch) is
// multiplied by getDPI() and truncated toward zero. kScaleVariable, when set to a positive
// number, gives the factor; otherwise it is the primary screen's logical DPI / 96 rounded to
// the nearest quarter, and 1.0 without a screen. GUI thread only (it asks the screen).
class DPIinfo {
 public:
  static constexpr const char kScaleVariable[] = "HARBRIX_UI_SCALE";
  static constexpr double kDesignDpi = 96.0;
  static constexpr double kScaleStep = 0.25;

  static DPIinfo& getInstance();

  double getDPI() const;
  // The primary screen's device pixel ratio (1.0 without a screen).
  double getDPR() const;
  // `pixels` (a design size) at the current factor, truncated toward zero.
  int scaled(int pixels) const;
  // The style sheet with every "<number>px" multiplied by the factor and truncated.
  QString getScaledStyleSheet(const QString& sheet) const;

  // The factor for a screen of `logical_dpi`, as getDPI() computes it without an override.
  static double factorForDpi(double logical_dpi);

 private:
  DPIinfo() = default;
};
