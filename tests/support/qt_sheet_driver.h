#pragma once

// Header only, for the Qt test programs; the other test programs never include it.

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testsupport {

// Runs `action` on the first visible widget named `object_name` as soon as one appears, from a
// timer of the event loop that a modal exec() runs. Gives up after `limit_ms`.
inline void WhenShown(const QString& object_name, std::function<void(QWidget*)> action, int limit_ms = 5000) {
  auto* timer = new QTimer;
  auto* waited = new int(0);
  constexpr int kStepMs = 10;
  QObject::connect(timer, &QTimer::timeout, [=] {
    *waited += kStepMs;
    for (QWidget* widget : QApplication::allWidgets()) {
      if (widget->objectName() == object_name && widget->isVisible()) {
        timer->stop();
        timer->deleteLater();
        delete waited;
        action(widget);
        return;
      }
    }
    if (*waited >= limit_ms) {
      timer->stop();
      timer->deleteLater();
      delete waited;
    }
  });
  timer->start(kStepMs);
}

}  // namespace testsupport
