#include "lantern/ui-agent/texts/strtab.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include "lantern/ui-agent/texts/strtab_rows.h"

// The rcc output of the translations; referring to it keeps its object file, and with it the
// registration that runs during static initialisation, in every program that loads texts.
int qInitResources_texts();
__attribute__((used)) static int (*const kKeepTextsResource)() = &qInitResources_texts;

namespace StrTable {

const char* ktab[NUM_STRING_IDS] = {};
const char* stab[NUM_STRING_IDS] = {};

void InitStrTable() {
  for (uint32_t i = 0; i < NUM_STRING_IDS; ++i) {
    ktab[i] = kRowKeys[i];
    stab[i] = kRowTexts[i];
  }
}

QString LoadStr(int id) {
  QString text = QCoreApplication::translate(kContext, stab[id]);
  text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
  text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
  return text;
}

int LookupStrID(QString key) {
  const QByteArray local = key.toLocal8Bit();
  for (uint32_t i = 0; i < NUM_STRING_IDS; ++i) {
    if (ktab[i] != nullptr && qstricmp(local.constData(), ktab[i]) == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace StrTable
