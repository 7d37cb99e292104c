#pragma once

#include <QFont>
#include <QString>

namespace uikit {

// `font` with the faces this system draws the letters of `language` in (a program code such as
// "chs"), whatever the system's locale says. Latin letters keep the font's own family where it
// is installed, or else the face the system puts in its place for Latin text; the ideographs,
// kana and hangul of Chinese (Simplified "chs", Traditional "cht"), Japanese ("jpn") and Korean
// ("krn") come from the face made for that language, since the same code points take other
// shapes in each. Other languages keep the system's choice for letters the Latin face lacks.
QFont fontForLanguage(const QFont& font, const QString& language);

// The family this system draws Latin text of `family` in: `family` itself where it is
// installed, else its stand-in; empty when the system has no font at all.
QString latinFamilyFor(const QString& family);

}  // namespace uikit
