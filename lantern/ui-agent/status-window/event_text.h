#pragma once

#include <QString>

#include "common/activity/log_data.h"

// The sentence of one activity entry in the user's language, its values taken from the entry's
// event JSON. Plain form: the whole sentence. Rich form: escaped, cut to kRichWidth pixels of the
// application font, each value in kHighlightColour. A type without a sentence of its own gives
// the unknown-error sentence.
namespace EventText {
constexpr int kRichWidth = 420;  // unscaled on purpose: the list's first column is fixed
constexpr const char kHighlightColour[] = "#0086E6";

QString toEventString(const LogData& log, bool use_rich_tag);
// The reason shown for an authorisation failure code; empty for codes without one.
QString getAuthErrorMsg(int error_code);
}  // namespace EventText
