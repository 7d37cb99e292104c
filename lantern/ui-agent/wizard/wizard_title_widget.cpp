/*
 * Builds the band's two labels, each styled from the style manager's sheet and sized through the
 * DPI scaling, and stacks them at the top of a vertical layout. The setters and getters only pass
 * text to and from the two labels, so a new text wraps and resizes through the same layout.
 */
#include "lantern/ui-agent/wizard/wizard_title_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/uikit/dpi_info.h"
#include "platform/uikit/style_manager.h"

WizardTitleWidget::WizardTitleWidget(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent) {
  const DPIinfo& dpi = DPIinfo::getInstance();
  const StyleManager& styles = StyleManager::getInstance();
  m_title_label = new QLabel(title, this);
  m_title_label->setStyleSheet(styles.getStyleSheet(QStringLiteral("wizard_title_label"), false));
  // One line each in the design; a language that needs more gets them.
  m_title_label->setWordWrap(true);
  // The minimum heights hold each row at its design height even with empty text; wrapping can only
  // make a row taller.
  m_title_label->setMinimumHeight(dpi.scaled(24));
  m_desc_label = new QLabel(subtitle, this);
  m_desc_label->setStyleSheet(styles.getStyleSheet(QStringLiteral("wizard_desc_label"), false));
  m_desc_label->setWordWrap(true);
  m_desc_label->setMinimumHeight(dpi.scaled(18));
  m_main_v_layout = new QVBoxLayout(this);
  // Left-aligned text, the labels as wide as the band so that a long title wraps inside it.
  m_main_v_layout->setAlignment(Qt::AlignTop);
  m_main_v_layout->setSpacing(0);
  // Margins only at the sides, so the title's top spacing alone sets how far the text sits below
  // the window's edge.
  m_main_v_layout->setContentsMargins(dpi.scaled(20), 0, dpi.scaled(20), 0);
  m_main_v_layout->addSpacing(dpi.scaled(30));
  m_main_v_layout->addWidget(m_title_label);
  m_main_v_layout->addSpacing(dpi.scaled(6));
  m_main_v_layout->addWidget(m_desc_label);
}

void WizardTitleWidget::setWizardTitle(const QString& title) { m_title_label->setText(title); }

void WizardTitleWidget::setWizardSubTitle(const QString& subtitle) { m_desc_label->setText(subtitle); }

QString WizardTitleWidget::title() const { return m_title_label->text(); }

QString WizardTitleWidget::subtitle() const { return m_desc_label->text(); }
