#include "platform/uikit/language_font.h"

#include <fontconfig/fontconfig.h>

#include <QStringList>
#include <memory>

namespace uikit {

namespace {

// The CJK face of each language that has one; all four come with the Noto CJK fonts.
struct CjkFace {
  const char* language;
  const char* family;
};
constexpr CjkFace kCjkFaces[] = {
    {"chs", "Noto Sans CJK SC"},
    {"cht", "Noto Sans CJK TC"},
    {"jpn", "Noto Sans CJK JP"},
    {"krn", "Noto Sans CJK KR"},
};

// Asked of fontconfig for English text, so that no locale rule puts a CJK face first.
constexpr const char kLatinLanguage[] = "en";

struct PatternFree {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

struct LangSetFree {
  void operator()(FcLangSet* set) const { FcLangSetDestroy(set); }
};

}  // namespace

QString latinFamilyFor(const QString& family) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) return QString();
  const QByteArray name = family.toUtf8();
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  std::unique_ptr<FcLangSet, LangSetFree> languages(FcLangSetCreate());
  if (!languages) return QString();
  FcLangSetAdd(languages.get(), reinterpret_cast<const FcChar8*>(kLatinLanguage));
  FcPatternAddLangSet(pattern.get(), FC_LANG, languages.get());
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* found = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch) return QString();
  return QString::fromUtf8(reinterpret_cast<const char*>(found));
}

QFont fontForLanguage(const QFont& font, const QString& language) {
  // The first family of the list that is installed draws what it can; the next ones, in order,
  // what it cannot, before the system's own fallback is asked.
  QStringList families{font.family()};
  const QString latin = latinFamilyFor(font.family());
  if (!latin.isEmpty() && !families.contains(latin)) families << latin;
  for (const CjkFace& face : kCjkFaces) {
    if (language == QLatin1String(face.language)) families << QLatin1String(face.family);
  }
  QFont chosen(font);
  chosen.setFamilies(families);
  return chosen;
}

}  // namespace uikit
