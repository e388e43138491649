#include "platform/html/HtmlPage.h"

#include <QPainter>

#include "platform/html/NestingLimit.h"
#include "platform/html/UserAgentStyle.h"

namespace platform::html {

namespace {

// Parsing the user-agent style sheet once serves every page.
litehtml::context& sharedContext() {
  static litehtml::context context = [] {
    litehtml::context c;
    c.load_master_stylesheet(userAgentStyleSheet());
    return c;
  }();
  return context;
}

}  // namespace

HtmlPage::HtmlPage(HtmlSource& source, const QString& baseFile, const HtmlPageSettings& settings,
                   const QString& html)
    : container_(std::make_unique<HtmlContainer>(source, baseFile, settings)),
      document_(litehtml::document::createFromUTF8(limitNesting(html.toUtf8()).constData(), container_.get(),
                                                   &sharedContext())) {}

HtmlPage::~HtmlPage() = default;

void HtmlPage::layout(QSize viewport) {
  // litehtml takes the root's width from get_client_rect(), so it must change first.
  viewport_ = viewport;
  container_->setViewport(viewport);
  document_->render(std::max(1, viewport.width()));
}

void HtmlPage::draw(QPainter& painter, const QRect& area) {
  const litehtml::position clip(area.x(), area.y(), area.width(), area.height());
  container_->setPainter(&painter);
  document_->draw(reinterpret_cast<litehtml::uint_ptr>(&painter), 0, 0, &clip);
  container_->setPainter(nullptr);
}

litehtml::element::ptr HtmlPage::elementAt(QPoint point) const {
  const auto root = document_->root();
  return root ? root->get_element_by_point(point.x(), point.y(), point.x(), point.y()) : nullptr;
}

}  // namespace platform::html
