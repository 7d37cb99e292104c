#pragma once

#include <QString>
#include <QtGlobal>

// A byte count as the status panel shows it: Bytes below 1000, then KB, MB, GB and TB, each unit
// taking over at 1000 of the one below (so 1000 bytes is "0.977 KB"), 3 significant digits.
QString bytesToHumanReadable(quint64 size);
