#pragma once

#include <QString>

class QWidget;

// Modal message boxes of the UI layer; each returns when the user closes it. The boxes are
// named kMessageBoxName so a test can find and answer them. GUI thread only.
constexpr const char kMessageBoxName[] = "velm_message_box";
// showConfirmMsg's result when the user confirmed (OK).
constexpr int kMessageConfirmed = 1024;

void showWarningMsg(const QString& title, const QString& text, QWidget* parent);
void showInfoMsg(const QString& title, const QString& text, QWidget* parent);
// OK and Cancel: kMessageConfirmed for OK, another value otherwise.
int showConfirmMsg(const QString& title, const QString& text, QWidget* parent);
