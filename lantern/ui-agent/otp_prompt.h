#pragma once

#include <QString>

class QWidget;

// Asks for a two-step verification code on a sheet over `parent`'s window (masked in black of
// alpha 20), or on a window of its own when `parent` is null. 0 with the text as entered (also
// an empty one) in `otp` when the user confirmed; -1, `otp` untouched, when cancelled.
// GUI thread only.
int getOtp(QWidget* parent, QString& otp);
