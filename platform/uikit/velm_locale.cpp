/*
 * Keeps one process-wide map from lowercase two-letter codes to program codes and resolves locale
 * names through it.
 */
#include "platform/uikit/velm_locale.h"

#include <QLocale>

namespace {

constexpr int kLanguageCodeLength = 2;

}  // namespace

VelmLocale& VelmLocale::getInstance() {
  static VelmLocale instance;
  return instance;
}

void VelmLocale::setLanguageMap(const QString& code, const QString& program_code) {
  m_languages.insert(code.toLower(), program_code);
}

QString VelmLocale::getDefaultLanguage() const { return programCodeFor(QLocale::system().name()); }

QString VelmLocale::programCodeFor(const QString& locale_name) const {
  // Only the first two letters count, lowercased: "de_DE" and "DE" both look up "de"; a language
  // with no pair gives kEnglish.
  const QString language = locale_name.left(kLanguageCodeLength).toLower();
  return m_languages.value(language, QLatin1String(kEnglish));
}
