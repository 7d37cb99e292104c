/*
 * Picks the display language at start and loads its compiled-in translation. Common/language in
 * the INI file wins over the system default, and the chosen code names the .qm resource.
 */
#include "lantern/ui-agent/startup/language_choice.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

#include "platform/uikit/velm_locale.h"

namespace startup {

namespace {

constexpr const char kLanguageKey[] = "Common/language";

struct LanguagePair {
  const char* code;
  const char* program_code;
};
// Only these four codes get a program code registered here.
constexpr LanguagePair kLanguagePairs[] = {{"de", "ger"}, {"fr", "fre"}, {"es", "spn"}, {"th", "tha"}};

}  // namespace

void registerLanguagePairs() {
  for (const LanguagePair& pair : kLanguagePairs) {
    VelmLocale::getInstance().setLanguageMap(QLatin1String(pair.code), QLatin1String(pair.program_code));
  }
}

QString chooseLanguage(const QString& info_file) {
  const QSettings info(info_file, QSettings::IniFormat);
  // contains() tells a present empty value from a missing key: an empty value is returned as it
  // is, not replaced by the default.
  if (info.contains(QLatin1String(kLanguageKey))) return info.value(QLatin1String(kLanguageKey)).toString();
  return VelmLocale::getInstance().getDefaultLanguage();
}

bool installTranslation(QCoreApplication& app, QTranslator& translator, const QString& code) {
  // An empty code would name ":/.qm"; nothing by that name is compiled in either way.
  translator.load(QLatin1String(":/") + code + QLatin1String(".qm"));
  // Example: code "ger" loads ":/ger.qm". isEmpty covers both a failed load and an empty
  // translation; in either case nothing is installed and the result is false.
  if (translator.isEmpty()) return false;
  return app.installTranslator(&translator);
}

}  // namespace startup
