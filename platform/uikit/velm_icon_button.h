#pragma once

#include <QString>
#include <QToolButton>

// A tool button that shows only an image of the ImageManager, one per state (normal, hover,
// pressed, disabled). It has no text: callers give it an accessible name. GUI thread only.
class VelmIconButton : public QToolButton {
  Q_OBJECT

 public:
  explicit VelmIconButton(const QString& image_key, QWidget* parent = nullptr);

  // Takes every state's image from `image_key`.
  void setAllIcon(const QString& image_key);
  QString imageKey() const { return m_image_key; }

 private:
  QString m_image_key;
};
