/*
 * Builds a widget holding a text browser that shows a local help page. The constructor asks
 * findPage for the first existing file among the requested and fallback languages. It then sets
 * the browser's search path to that page's folder and loads it, with the section as the URL
 * fragment. When no page exists, the browser stays empty and pagePath returns "".
 */
#include "platform/uikit/help_window.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(const HelpContext& context, QWidget* parent) : QWidget(parent) {
  setObjectName(QLatin1String(kObjectName));
  m_browser = new QTextBrowser(this);
  // The browser follows links itself rather than handing them to the desktop's handlers.
  m_browser->setOpenExternalLinks(false);
  m_browser->setOpenLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_browser);

  m_page_path = findPage(context);
  if (m_page_path.isEmpty()) return;
  // Relative resources on the page, such as images, are resolved against the page's own folder.
  m_browser->setSearchPaths({QFileInfo(m_page_path).absolutePath()});
  QUrl url = QUrl::fromLocalFile(m_page_path);
  if (!context.section.isEmpty()) url.setFragment(context.section);
  m_browser->setSource(url);
}

QString HelpWindow::findPage(const HelpContext& context) const {
  for (const QString& language : {context.language, QString::fromLatin1(kFallbackLanguage)}) {
    // An empty language or html_name skips that candidate, so an empty language tries only "enu".
    if (language.isEmpty() || context.html_name.isEmpty()) continue;
    const QFileInfo page(context.offline_help_prefix + QLatin1Char('/') + language + QLatin1Char('/') +
                         context.html_name);
    if (page.isFile()) return page.absoluteFilePath();
  }
  return QString();
}

QString HelpWindow::pageText() const { return m_browser->toPlainText(); }
