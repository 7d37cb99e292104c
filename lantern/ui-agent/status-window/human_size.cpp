/*
 * Formats a byte count in the largest unit (up to TB) whose switch point, 1000 of that unit in
 * 1024-byte steps, it reaches.
 */
#include "lantern/ui-agent/status-window/human_size.h"

namespace {
constexpr quint64 kStep = 1024;
constexpr quint64 kSwitchAt = 1000;  // of the smaller unit
constexpr int kDigits = 3;
}  // namespace

QString bytesToHumanReadable(quint64 size) {
  if (size < kSwitchAt) return QStringLiteral("%1 Bytes").arg(size);
  static const char* const kUnits[] = {"KB", "MB", "GB", "TB"};
  quint64 threshold = kSwitchAt * kStep;  // where the next unit takes over
  int unit = 0;
  while (unit < 3 && size >= threshold) {
    ++unit;
    threshold *= kStep;
  }
  // Shifting gives whole units of the size below, and dividing by 1024 gives the unit. Example:
  // 2,000,000 passes 1,024,000 but not the next threshold, so it is MB. 2,000,000 >> 10 is 1953,
  // and 1953 / 1024 gives "1.91 MB".
  const double value = static_cast<double>(size >> (10 * unit)) / kStep;
  return QStringLiteral("%1 %2").arg(QString::number(value, 'g', kDigits), QLatin1String(kUnits[unit]));
}
