#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

// The one language lantern shows for its whole life: the installation's choice in its INFO
// file, else the system's. GUI thread, before the text table is filled.
namespace startup {

// Registers the two-letter codes that have a program code of their own ("de" -> "ger", ...).
void registerLanguagePairs();
// The code in section Common, key language, of the INI file `info_file`; the system default
// (VelmLocale) when the file, the section or the key is missing. An empty value stays empty.
QString chooseLanguage(const QString& info_file);
// Loads ":/<code>.qm" into `translator` and installs it in `app` unless it stayed empty (an
// unknown or empty code: English). Whether it was installed.
bool installTranslation(QCoreApplication& app, QTranslator& translator, const QString& code);

}  // namespace startup
