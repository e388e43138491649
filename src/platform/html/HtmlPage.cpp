/*
 * Turns HTML text into a litehtml document, then lays it out, draws it and finds elements by
 * point. The document mode is worked out from the text before parsing, because it selects the
 * style sheet context the parse uses. layout() has to run before drawing or searching by point, as
 * both rely on the places it computes.
 */
#include "platform/html/HtmlPage.h"

#include <QPainter>

#include "platform/html/ChildExtents.h"
#include "platform/html/NestingLimit.h"
#include "platform/html/UserAgentStyle.h"

namespace platform::html {

namespace {

// Glyphs and borders may reach a little past the boxes litehtml gives.
constexpr int kOverhang = 4;

// Parsing the user-agent style sheet once serves every page of a mode.
litehtml::context& sharedContext(DocumentMode mode) {
  const auto make = [](DocumentMode m) {
    litehtml::context c;
    c.load_master_stylesheet(userAgentStyleSheet(m));
    return c;
  };
  // Both contexts are built on the first call, whichever mode it asks for; every mode but Quirks
  // shares the second.
  static litehtml::context quirks = make(DocumentMode::Quirks);
  static litehtml::context others = make(DocumentMode::Standards);
  return mode == DocumentMode::Quirks ? quirks : others;
}

std::unique_ptr<HtmlContainer> makeContainer(HtmlSource& source, const QString& baseFile,
                                             const HtmlPageSettings& settings, DocumentMode mode) {
  auto container = std::make_unique<HtmlContainer>(source, baseFile, settings);
  container->setDocumentMode(mode);
  return container;
}

}  // namespace

// The container is declared before the document and so is initialized first; the document's
// initializer needs both its address and the mode stored in it.
HtmlPage::HtmlPage(HtmlSource& source, const QString& baseFile, const HtmlPageSettings& settings,
                   const QString& html)
    : container_(makeContainer(source, baseFile, settings, documentModeOf(html))),
      document_(litehtml::document::createFromUTF8(limitedPage(html.toUtf8()).constData(), container_.get(),
                                                   &sharedContext(container_->documentMode()))) {}

HtmlPage::~HtmlPage() = default;

void HtmlPage::layout(QSize viewport) {
  // litehtml takes the root's width from get_client_rect(), so it must change first.
  container_->setViewport(viewport);
  // An empty viewport still lays out at a width of 1.
  document_->render(std::max(1, viewport.width()));
  if (const auto root = document_->root()) measureChildExtents(*root, kOverhang);
  ++layoutCount_;
}

void HtmlPage::draw(QPainter& painter, const QRect& area) {
  const auto root = document_->root();
  if (!root) return;
  const litehtml::position clip(area.x(), area.y(), area.width(), area.height());
  // The container holds the painter only during this draw; it is cleared afterwards so that no
  // pointer to a finished painter remains.
  container_->setPainter(&painter);
  document_->draw(reinterpret_cast<litehtml::uint_ptr>(&painter), 0, 0, &clip);
  container_->setPainter(nullptr);
}

litehtml::element::ptr HtmlPage::elementAt(QPoint point) const {
  const auto root = document_->root();
  // The same point serves as page and as client coordinates, so no scroll offset is applied here.
  return root ? root->get_element_by_point(point.x(), point.y(), point.x(), point.y()) : nullptr;
}

int HtmlPage::glyphOverhang() {
  return kOverhang;
}

}  // namespace platform::html
