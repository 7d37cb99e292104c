#pragma once

#include <QFont>
#include <QString>

namespace startup {

// The application font: "Microsoft Sans Serif", 9 points, drawn in the faces of `language` (a
// program code; empty before the language is chosen), whatever the system locale: Chinese in
// its Simplified or Traditional shapes, Japanese and Korean each in their own, Latin letters
// from the Latin face (uikit::fontForLanguage).
QFont programFont(const QString& language);

}  // namespace startup
