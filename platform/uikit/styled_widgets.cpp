/*
 * Constructors of the styled widget subclasses, each of which tags its widget with a
 * kStyleProperty value that the style sheets select on. VelmButton also sizes itself from
 * DPIinfo-scaled design sizes and applies the "component.button" sheet from StyleManager. The
 * sheet is empty unless StyleManager was initialized before the button is built.
 */
#include "platform/uikit/styled_widgets.h"

#include <QStandardItemModel>

#include "platform/uikit/dpi_info.h"
#include "platform/uikit/style_manager.h"

namespace {

constexpr int kButtonMinWidth = 80;
constexpr int kButtonHeight = 30;
// The look of both button types; its rules select on kStyleProperty.
constexpr const char kButtonSheet[] = "component.button";

}  // namespace

VelmButton::VelmButton(const QString& text, int type, QWidget* parent) : QPushButton(text, parent), m_type(type) {
  // Every type other than Primary gets the secondary look.
  setProperty(kStyleProperty, type == Primary ? QStringLiteral("primary") : QStringLiteral("secondary"));
  // At factor 1.25, the minimum width is 100 and the fixed height is 37 (37.5 truncated).
  setMinimumWidth(DPIinfo::getInstance().scaled(kButtonMinWidth));
  setFixedHeight(DPIinfo::getInstance().scaled(kButtonHeight));
  // Without auto-default, a focused button in a dialog does not become the Enter-key default.
  setAutoDefault(false);
  setStyleSheet(StyleManager::getInstance().getStyleSheet(QLatin1String(kButtonSheet), false));
}

VelmRadioButton::VelmRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
  setProperty(kStyleProperty, QStringLiteral("radio"));
}

VelmCheckBox::VelmCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
  setProperty(kStyleProperty, QStringLiteral("check"));
}

VelmComboBox::VelmComboBox(QWidget* parent) : QComboBox(parent) {
  setProperty(kStyleProperty, QStringLiteral("combo"));
  // Debug builds check that the combo box still uses its default QStandardItemModel.
  Q_ASSERT(qobject_cast<QStandardItemModel*>(model()) != nullptr);
}
