#pragma once

#include <QHash>
#include <QString>

// The system's language as a program language code (a translation file name such as "ger").
// Pairs registered with setLanguageMap map a two-letter language code to a program code; a
// language without a pair is English. GUI thread only.
class VelmLocale {
 public:
  static constexpr const char kEnglish[] = "enu";

  static VelmLocale& getInstance();

  void setLanguageMap(const QString& code, const QString& program_code);
  // The program code of the system's language (QLocale::system()).
  QString getDefaultLanguage() const;
  // The program code for a locale name such as "de_DE" or "de".
  QString programCodeFor(const QString& locale_name) const;

 private:
  VelmLocale() = default;

  QHash<QString, QString> m_languages;  // two-letter code -> program code
};
