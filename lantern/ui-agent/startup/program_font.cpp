/*
 * Builds the application's base font and lets uikit::fontForLanguage adapt it to the chosen
 * language.
 */
#include "lantern/ui-agent/startup/program_font.h"

#include "platform/uikit/language_font.h"

namespace startup {

namespace {
constexpr const char kFontFamily[] = "Microsoft Sans Serif";
constexpr int kFontPoints = 9;
}  // namespace

QFont programFont(const QString& language) {
  return uikit::fontForLanguage(QFont(QLatin1String(kFontFamily), kFontPoints), language);
}

}  // namespace startup
