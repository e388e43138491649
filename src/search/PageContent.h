#pragma once
// What a reader sees of a lesson page, as plain text for the index: the tags, scripts,
// styles and comments gone, character references decoded, blanks collapsed.
#include <QString>

namespace search {

struct PageContent {
  QString title;  // the <title>, else the first heading; empty when the page has neither
  QString text;   // the body's text, words separated by single blanks
};

// `html` is the page as the viewer decodes it. The scan is linear: no nesting of the
// page makes it slower.
PageContent ReadPageContent(const QString& html);

}  // namespace search
