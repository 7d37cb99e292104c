#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

// The standard widgets in the UI layer's look. Each carries its kind in the dynamic property
// kStyleProperty, which the style sheets select on. GUI thread only.
constexpr const char kStyleProperty[] = "velmStyle";

// A push button with the primary (0) or secondary (1) look, from the style sheet
// "component.button" of the style registry.
class VelmButton : public QPushButton {
  Q_OBJECT

 public:
  enum Type { Primary = 0, Secondary = 1 };

  VelmButton(const QString& text, int type, QWidget* parent = nullptr);
  int buttonType() const { return m_type; }

 private:
  int m_type;
};

class VelmRadioButton : public QRadioButton {
  Q_OBJECT

 public:
  VelmRadioButton(const QString& text, QWidget* parent);
};

class VelmCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  VelmCheckBox(const QString& text, QWidget* parent);
};

// A combo box over a QStandardItemModel (its default model, kept).
class VelmComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit VelmComboBox(QWidget* parent = nullptr);
};
