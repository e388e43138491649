#include "platform/html/HtmlPage.h"

#include <QPainter>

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

HtmlPage::HtmlPage(HtmlSource& source, const QString& baseFile, const HtmlPageSettings& settings,
                   const QString& html)
    : container_(makeContainer(source, baseFile, settings, documentModeOf(html))),
      document_(litehtml::document::createFromUTF8(limitedPage(html.toUtf8()).constData(), container_.get(),
                                                   &sharedContext(container_->documentMode()))) {}

HtmlPage::~HtmlPage() = default;

void HtmlPage::layout(QSize viewport) {
  // litehtml takes the root's width from get_client_rect(), so it must change first.
  container_->setViewport(viewport);
  document_->render(std::max(1, viewport.width()));
  extents_.clear();
  ++layoutCount_;
}

void HtmlPage::measureExtents() {
  // Boxes are relative to the parent's content box; children come before their parent
  // is summed up, without recursion on deep pages.
  struct Step {
    litehtml::element* el;
    QPoint origin;
    bool done;
  };
  std::vector<Step> pending{{document_->root().get(), QPoint(), false}};
  while (!pending.empty()) {
    const Step step = pending.back();
    pending.pop_back();
    litehtml::element* el = step.el;
    const litehtml::position& pos = el->get_position();
    const QPoint content = step.origin + QPoint(pos.x, pos.y);
    if (!step.done) {
      pending.push_back({el, step.origin, true});
      for (size_t i = 0; i < el->get_children_count(); ++i)
        pending.push_back({el->get_child(int(i)).get(), content, false});
      continue;
    }
    QRect extent(step.origin.x() + el->left(), step.origin.y() + el->top(), el->width(), el->height());
    for (size_t i = 0; i < el->get_children_count(); ++i) extent |= extents_[el->get_child(int(i)).get()];
    extents_[el] = extent.adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang);
  }
}

void HtmlPage::hideOutside(litehtml::element* el, const QRect& area,
                           std::vector<litehtml::element*>& hidden) {
  for (size_t i = 0; i < el->get_children_count(); ++i) {
    litehtml::element* child = el->get_child(int(i)).get();
    if (extents_[child].intersects(area)) {
      hideOutside(child, area, hidden);
    } else if (!child->skip()) {
      child->skip(true);
      hidden.push_back(child);
    }
  }
}

void HtmlPage::draw(QPainter& painter, const QRect& area) {
  const auto root = document_->root();
  if (!root) return;
  // litehtml's draw visits every element whatever the clip; skipped ones it passes by.
  if (extents_.empty()) measureExtents();
  std::vector<litehtml::element*> hidden;
  hideOutside(root.get(), area, hidden);
  const litehtml::position clip(area.x(), area.y(), area.width(), area.height());
  container_->setPainter(&painter);
  document_->draw(reinterpret_cast<litehtml::uint_ptr>(&painter), 0, 0, &clip);
  container_->setPainter(nullptr);
  for (litehtml::element* el : hidden) el->skip(false);
}

litehtml::element::ptr HtmlPage::elementAt(QPoint point) const {
  const auto root = document_->root();
  return root ? root->get_element_by_point(point.x(), point.y(), point.x(), point.y()) : nullptr;
}

int HtmlPage::glyphOverhang() {
  return kOverhang;
}

}  // namespace platform::html
