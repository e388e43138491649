#pragma once
// One parsed page: its litehtml document and the container it draws through. Laying
// out again (after a resize, for printing) never parses again.
#include <litehtml/litehtml.h>

#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "platform/html/HtmlContainer.h"

class QPainter;

namespace platform::html {

class HtmlPage {
public:
  // How far glyphs and borders may reach past the boxes litehtml gives.
  static int glyphOverhang();

  HtmlPage(HtmlSource& source, const QString& baseFile, const HtmlPageSettings& settings,
           const QString& html);
  ~HtmlPage();
  HtmlPage(const HtmlPage&) = delete;
  HtmlPage& operator=(const HtmlPage&) = delete;

  QString title() const { return container_->caption(); }
  const std::vector<std::shared_ptr<FormElement>>& formElements() const { return container_->formElements(); }
  litehtml::element::ptr root() const { return document_->root(); }

  // Lays the page out for a viewport; the width is where lines wrap.
  void layout(QSize viewport);
  // Counts the layouts, so that what was taken from one can tell it is out of date.
  int layoutCount() const { return layoutCount_; }
  // The extent of the laid-out page (at least as wide as the content needs).
  QSize size() const { return QSize(document_->width(), document_->height()); }
  // Draws the part of the page inside `area` (page coordinates) with the page's top
  // left corner at the painter's origin.
  void draw(QPainter& painter, const QRect& area);
  // The innermost element at a point of the page; null outside every element.
  litehtml::element::ptr elementAt(QPoint point) const;

private:
  std::unique_ptr<HtmlContainer> container_;  // outlives the document, which frees its fonts
  litehtml::document::ptr document_;
  int layoutCount_ = 0;
};

}  // namespace platform::html
