#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// Where the help pages are: "<offline_help_prefix>/<language>/<html_name>", opened at the anchor
// `section`. A language without the page falls back to kFallbackLanguage.
struct HelpContext {
  QString language;
  QString offline_help_prefix;
  QString html_name;
  QString section;
};

// A window that shows the local help pages; links between local pages are followed, links to
// the web are not opened. GUI thread only.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char kFallbackLanguage[] = "enu";
  static constexpr const char kObjectName[] = "velm_help_window";

  HelpWindow(const HelpContext& context, QWidget* parent);

  // The page shown, or "" when no page was found.
  QString pagePath() const { return m_page_path; }
  QString pageText() const;

 private:
  QString findPage(const HelpContext& context) const;

  QTextBrowser* m_browser = nullptr;
  QString m_page_path;
};
