/*
 * Builds a page object from HTML text, lays it out to the widget's size and paints it through a
 * cache of tiles at the current scroll position. Loading, showing text and changing the default
 * font all go through showPage, which replaces the page and its form controls together and ends in
 * relayout, where whatever depended on the old layout is renewed. Mouse, wheel, keys and anchors
 * end in scrollTo, which keeps the position within the page. Printing and offscreen painting
 * borrow the same page object, lay it out at another size and must call relayout afterwards to
 * bring the screen's layout back.
 */
#include "platform/html/HtmlViewer.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/html/FormControls.h"
#include "platform/html/HtmlNames.h"
#include "platform/html/HtmlPage.h"
#include "platform/html/LiteText.h"
#include "platform/html/PageText.h"
#include "platform/html/TextSelection.h"
#include "platform/html/TileCache.h"

namespace platform {

namespace html {

// The link under a point: its <a> element and its href as written.
struct PageLink {
  // Null when the point is over no link; holding it keeps the element alive after its page is
  // replaced.
  std::shared_ptr<litehtml::element> element;
  QString href;
};

}  // namespace html

namespace {

const QString kNotFound = QStringLiteral("Не найден файл (HtmlView): ");
// Pixels for one arrow key press and one wheel line, and also the margin left around a box
// scrolled into view and the overlap between two screens of Page Up or Down.
constexpr int kSmallStep = 16;
constexpr int kLinesPerWheelNotch = 3;
constexpr int kPdfDpi = 300;
// A band of a picture holds at most this many pixels, however wide the picture.
constexpr qint64 kMaxBandPixels = qint64(1) << 22;

// A picture shown as a page of its own.
QString picturePage(const QString& picture) {
  // Escaping keeps a quote or an ampersand in the file name from ending or altering the src
  // attribute.
  return QStringLiteral("<img src=\"") + picture.toHtmlEscaped() + QStringLiteral("\">");
}

}  // namespace

// An empty page is shown at once, so page_ and controls_ are never null afterwards and the other
// methods use them unchecked. The tiles and the selection must exist before that, because showPage
// clears both.
HtmlViewer::HtmlViewer(std::unique_ptr<HtmlSource> source, QWidget* parent)
    : QWidget(parent),
      source_(std::move(source)),
      tiles_(std::make_unique<html::TileCache>()),
      selection_(std::make_unique<html::TextSelection>()) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, move events come only while a button is down, and links would not be noticed
  // under a hovering pointer.
  setMouseTracking(true);
  // Qt no longer clears the background before painting, so paintEvent has to cover every pixel it
  // is asked for.
  setAttribute(Qt::WA_OpaquePaintEvent);
  showPage(QString(), QString());
}

// Defined here because the header only forward-declares the types held by unique_ptr. Members go
// in reverse order of declaration, so the controls are destroyed before the page they refer to,
// and the page before the source.
HtmlViewer::~HtmlViewer() = default;

bool HtmlViewer::loadFile(const QString& fileName) {
  return openFile(fileName, true);
}

// Common path of a fresh load and a step through the history; the latter passes false, since
// setHistoryIndex moves the index and sends the signal itself. Until the file is known to exist,
// nothing of the viewer's state is touched.
bool HtmlViewer::openFile(const QString& fileName, bool addToHistory) {
  const BusyCursor busy;
  const html::FileAndAnchor name = html::splitAnchor(fileName);
  if (!source_->exists(name.file)) {
    dialogs().failure(kNotFound + name.file);
    return false;
  }
  // The first candidate is the name beside the current page; if nothing is there, the application
  // folder is taken without a further check. This path becomes the current file and the src of a
  // picture page, while page text is loaded by the name as given.
  QString current = source_->resolve(name.file, html::folderOf(currentFile_));
  if (!source_->exists(current)) current = source_->resolve(name.file, source_->appDir());
  const QString text = html::isPictureExtension(html::extensionOf(name.file))
                           ? picturePage(current)
                           : html::decodePage(source_->load(name.file));
  // Both values must be taken before showPage, which overwrites currentFile_ and may clamp scroll_
  // to the new page's size.
  const bool changed = current != currentFile_;
  const QPoint kept = scroll_;
  // Stored under the file being left, so that going back to it in the history can restore the
  // position.
  history_.rememberPosition(currentFile_, scroll_.y());
  showPage(text, current);
  // Only after showPage does documentTitle() give the title of the new page.
  if (addToHistory) history_.visit(current, documentTitle());
  // Loading the file already shown keeps its position; another file starts at the top left corner.
  // An anchor is tried afterwards, so one that is not found leaves this position standing.
  const QPoint start = changed ? QPoint() : kept;
  scrollTo(start);
  if (!name.anchor.isEmpty()) scrollToAnchor(name.anchor);
  if (addToHistory) emit historyChanged();
  return true;
}

// The position goes to the top even when the base file is unchanged, and the old page's position
// is not stored in the history.
void HtmlViewer::loadText(const QString& html, const QString& baseFile) {
  showPage(html, baseFile);
  scrollTo(QPoint());
}

// Scroll position is only clamped here, by way of relayout; each caller decides where the new page
// should start.
void HtmlViewer::showPage(const QString& html, const QString& baseFile) {
  emit progress(HtmlProgressStage::Starting, 0);
  auto page = std::make_unique<html::HtmlPage>(*source_, baseFile,
                                               html::HtmlPageSettings{defFontName_, defFontSize_}, html);
  emit progress(HtmlProgressStage::Running, 50);
  // Pressed elements belong to the old page. Dropping them keeps a release that follows the load
  // from counting as a click.
  pressedLink_.reset();
  pressedLabel_.reset();
  selecting_ = false;
  setHoveredLink(QString());
  controls_.reset();  // before the page whose elements they stand for
  // Tearing a long page down takes a good part of what building one took: the old one
  // goes once the new one is on the screen. Unseen, there is no screen to wait for; and
  // one waiting page at most is kept, whatever comes in quick succession.
  retiredPage_ = isVisible() ? std::move(page_) : nullptr;
  page_ = std::move(page);
  controls_ = std::make_unique<html::FormControls>(
      *page_, *this, [this](HtmlFormControl& control) { focusControl(control); });
  pageHtml_ = html;
  currentFile_ = baseFile;
  selection_->clear();
  relayout();
  emit progress(HtmlProgressStage::Ending, 100);
}

// Builds the page again from the kept HTML text without reading the file. The position is saved
// first because the new layout may clamp it, and it is clamped once more on return if the page
// became shorter.
void HtmlViewer::reparse() {
  const QPoint kept = scroll_;
  showPage(pageHtml_, currentFile_);
  scrollTo(kept);
}

// Must follow any change of the page, of the widget's size or of a layout borrowed for printing:
// tiles and text fragments both describe the previous layout.
void HtmlViewer::relayout() {
  // A widget without extent still gives the layout at least one pixel each way.
  page_->layout(QSize(std::max(1, width()), std::max(1, height())));
  tiles_->clear();
  fragmentsValid_ = false;
  // Brings the position back inside a page that shrank. When it is still valid scrollTo returns
  // early, so the controls and the repaint are asked for separately below.
  scrollTo(scroll_);
  controls_->show(viewRect());
  update();
}

QString HtmlViewer::documentTitle() const {
  return page_->title();
}

void HtmlViewer::setDefFontName(const QString& family) {
  if (family == defFontName_) return;
  defFontName_ = family;
  reparse();
}

// Zero and negative sizes are ignored, and the previous size stays.
void HtmlViewer::setDefFontSize(int points) {
  if (points == defFontSize_ || points <= 0) return;
  defFontSize_ = points;
  reparse();
}

// Cached tiles were painted over the old colour and have to go; the layout does not depend on it,
// so the page is not built again.
void HtmlViewer::setDefBackground(const QColor& color) {
  defBackground_ = color;
  tiles_->clear();
  update();
}

void HtmlViewer::setNoSelect(bool on) {
  noSelect_ = on;
  if (on) clearSelection();
}

void HtmlViewer::setHistoryMaxCount(int count) {
  history_.setMaxCount(count);
  emit historyChanged();
}

QStringList HtmlViewer::history() const {
  QStringList files;
  for (int i = 0; i < history_.count(); ++i) files << history_.at(i).fileName;
  return files;
}

QStringList HtmlViewer::titleHistory() const {
  QStringList titles;
  for (int i = 0; i < history_.count(); ++i) titles << history_.at(i).title;
  return titles;
}

// The entry is copied, so its file name and position stay as read while the history is updated
// below. The index moves only after the file has opened; if it is gone, page and index stay where
// they were.
void HtmlViewer::setHistoryIndex(int index) {
  if (!history_.canGoTo(index)) return;
  const HtmlHistoryEntry entry = history_.at(index);
  history_.rememberPosition(currentFile_, scroll_.y());
  if (!openFile(entry.fileName, false)) return;
  history_.goTo(index);
  // Replaces the start position chosen by openFile with the one stored for this entry.
  scrollTo(QPoint(0, entry.position));
  emit historyChanged();
}

// The farthest position that still fills the view: a page 1000 high in a view of 400 gives 600,
// and a page smaller than the view gives 0.
QPoint HtmlViewer::maxScroll() const {
  const QSize page = page_->size();
  return QPoint(std::max(0, page.width() - width()), std::max(0, page.height() - height()));
}

// The one place where scroll_ changes, so controls, repaint and signal stay in step with it.
// Out-of-range targets are clamped, which lets callers add steps freely; a target equal to the
// present position sends no signal.
void HtmlViewer::scrollTo(QPoint position) {
  const QPoint limit = maxScroll();
  const QPoint clamped(std::clamp(position.x(), 0, limit.x()), std::clamp(position.y(), 0, limit.y()));
  if (clamped == scroll_) return;
  scroll_ = clamped;
  controls_->show(viewRect());
  update();
  emit scrolled();
}

void HtmlViewer::setHorizontalPosition(int x) {
  scrollTo(QPoint(x, scroll_.y()));
}

void HtmlViewer::setVerticalPosition(int y) {
  scrollTo(QPoint(scroll_.x(), y));
}

// The maximum is the page's whole extent, so for a page larger than the view the last reachable
// position is maximum minus largeStep.
HtmlScrollRange HtmlViewer::horizontalRange() const {
  return HtmlScrollRange{0, page_->size().width(), width(), kSmallStep};
}

HtmlScrollRange HtmlViewer::verticalRange() const {
  return HtmlScrollRange{0, page_->size().height(), height(), kSmallStep};
}

QSize HtmlViewer::documentSize() const {
  return page_->size();
}

void HtmlViewer::scrollIntoView(const QRect& box) {
  // The start of a box larger than the view wins over its end.
  QPoint target = scroll_;
  // In a view 400 high at position 0, a box from 390 to 409 gives 409 + 16 - 400 = 25. A box from
  // 100 to 699 first gives 315, but its top lies above that, so the next line settles on 84. A box
  // already inside the view moves nothing.
  if (box.bottom() >= scroll_.y() + height()) target.setY(box.bottom() + kSmallStep - height());
  if (box.top() < target.y()) target.setY(box.top() - kSmallStep);
  if (box.right() >= scroll_.x() + width()) target.setX(box.right() + kSmallStep - width());
  if (box.left() < target.x()) target.setX(box.left() - kSmallStep);
  scrollTo(target);
}

bool HtmlViewer::scrollToAnchor(const QString& name) {
  const std::optional<int> top = html::anchorTop(page_->root(), name);
  if (!top) return false;
  scrollTo(QPoint(scroll_.x(), *top));
  return true;
}

// Fragments are collected from the page on first use after a layout, so pages on which nobody
// selects text never pay for it. Code that only clears or tests the selection goes to selection_
// directly and avoids that work.
html::TextSelection& HtmlViewer::selection() const {
  if (!fragmentsValid_) {
    selection_->setFragments(html::textFragments(page_->root()));
    fragmentsValid_ = true;
  }
  return *selection_;
}

void HtmlViewer::selectAll() {
  if (noSelect_) return;
  selection().selectAll();
  update();
}

void HtmlViewer::clearSelection() {
  selection_->clear();
  update();
}

bool HtmlViewer::hasSelection() const {
  return !selection_->isEmpty();
}

QString HtmlViewer::selectedText() const {
  return hasSelection() ? selection().text() : QString();
}

void HtmlViewer::copyToClipboard() const {
  const QString text = selectedText();
  // With nothing selected the clipboard keeps what it had.
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

const std::vector<std::unique_ptr<HtmlFormControl>>& HtmlViewer::formControls() const {
  return controls_->list();
}

void HtmlViewer::focusControl(HtmlFormControl& control) {
  scrollIntoView(controls_->box(control));
  // If the box was already in view, scrollTo returned early without updating the controls, so they
  // are shown here before the widget is asked for. A control that still has none is left without
  // focus.
  controls_->show(viewRect());
  if (QWidget* widget = control.widget()) widget->setFocus(Qt::TabFocusReason);
}

// Tab on the viewer itself enters its controls, while Shift+Tab there goes straight to the
// window's previous widget. From a control either direction tries the neighbouring control first.
bool HtmlViewer::focusNextPrevChild(bool next) {
  const QWidget* focused = QApplication::focusWidget();
  const bool fromControl = controls_->owns(focused);
  if (fromControl || next) {
    if (HtmlFormControl* control = controls_->focusStep(focused, next, viewRect())) {
      focusControl(*control);
      return true;
    }
  }
  if (!fromControl) return QWidget::focusNextPrevChild(next);
  // Before the first control Shift+Tab comes back to the page itself; past the last,
  // Tab leaves for the widget after the viewer, which the window finds from the viewer.
  setFocus(Qt::OtherFocusReason);
  return next ? QWidget::focusNextPrevChild(true) : true;
}

void HtmlViewer::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Shift+Tab from the widget after the viewer goes through the controls from the last.
  if (event->reason() != Qt::BacktabFocusReason) return;
  if (HtmlFormControl* last = controls_->focusStep(nullptr, false, viewRect())) focusControl(*last);
}

// For paper and pictures, where no widgets stand over the page: the controls are painted after it,
// on top. The screen path in paintEvent draws the page alone.
void HtmlViewer::drawPage(QPainter& painter, const QRect& area) const {
  page_->draw(painter, area);
  controls_->paint(painter, area);
}

void HtmlViewer::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), defBackground_);
  const QSize page = page_->size();
  const int bandWidth = std::max(page.width(), width());
  // The area to repaint in page coordinates: at scroll position 500, widget rows 0 to 399 are page
  // rows 500 to 899. It is bounded by the page or the view, whichever is larger, so tiles also
  // cover the space beside a small page.
  const QRect visible = QRect(pagePoint(event->rect().topLeft()), event->rect().size()) &
                        QRect(0, 0, bandWidth, std::max(page.height(), height()));
  if (visible.isEmpty()) return;
  const auto render = [this](QPainter& p, const QRect& area) { page_->draw(p, area); };
  using html::TileCache;
  // bottom() and right() of a QRect are the last row and column inside it, hence the inclusive
  // comparisons.
  for (int row = visible.top() / TileCache::kTileHeight; row <= visible.bottom() / TileCache::kTileHeight;
       ++row) {
    for (int column = visible.left() / TileCache::kTileWidth;
         column <= visible.right() / TileCache::kTileWidth; ++column) {
      const QImage& tile = tiles_->tile(row, column, bandWidth, devicePixelRatioF(), defBackground_, render);
      painter.drawImage(
          QPoint(column * TileCache::kTileWidth - scroll_.x(), row * TileCache::kTileHeight - scroll_.y()),
          tile);
    }
  }
  // Queued, so the old page is torn down after this paint has returned. Several paints may queue
  // the call more than once; resetting an empty pointer does nothing.
  if (retiredPage_) QMetaObject::invokeMethod(this, &HtmlViewer::dropRetiredPage, Qt::QueuedConnection);
  if (!hasSelection()) return;
  // The highlight is multiplied over the finished tiles, so dark text stays readable and a changed
  // selection needs no tile painted again.
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  for (const QRect& box : selection().highlight(visible))
    painter.fillRect(box.translated(-scroll_), palette().color(QPalette::Highlight));
}

void HtmlViewer::dropRetiredPage() {
  retiredPage_.reset();
}

void HtmlViewer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

// Climbs from the innermost element at the point, so text nested inside a label still finds it;
// null when there is none.
std::shared_ptr<litehtml::element> HtmlViewer::labelAt(QPoint point) const {
  for (auto el = page_->elementAt(point); el; el = el->parent()) {
    if (!t_strcmp(el->get_tagName(), _t("label"))) return el;
  }
  return nullptr;
}

html::PageLink HtmlViewer::linkAt(QPoint point) const {
  for (auto el = page_->elementAt(point); el; el = el->parent()) {
    // t_strcmp gives 0 for equal names, so this skips whatever is not a link element. One without
    // an href is passed over too, and the climb goes on to its parents.
    if (t_strcmp(el->get_tagName(), _t("a"))) continue;
    if (const litehtml::tchar_t* href = el->get_attr(_t("href"))) return {el, html::fromLite(href)};
  }
  return {};
}

// Signal and cursor change only when the href differs, not on every mouse move. showPage calls it
// with an empty string so that the pointer does not keep the hand of a link that is gone.
void HtmlViewer::setHoveredLink(const QString& href) {
  if (href == hoveredHref_) return;
  hoveredHref_ = href;
  setCursor(href.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  emit hotSpotCovered(href);
}

void HtmlViewer::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::LeftButton) {
    const QPoint point = pagePoint(event->position().toPoint());
    pressedLink_ = linkAt(point).element;
    // A link inside a label takes the press for itself. A press on a label still begins a
    // selection below, and clickLabel later uses that to tell a click from a drag.
    pressedLabel_ = pressedLink_ ? nullptr : labelAt(point);
    selecting_ = !pressedLink_ && !noSelect_;
    if (selecting_) {
      selection().start(selection().pointAt(point));
      update();
    }
  }
  emit mousePressed(event);
}

void HtmlViewer::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = pagePoint(event->position().toPoint());
  setHoveredLink(linkAt(point).href);
  if (selecting_ && (event->buttons() & Qt::LeftButton)) {
    selection().extendTo(selection().pointAt(point));
    update();
  }
  emit mouseMoved(event);
}

void HtmlViewer::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    selecting_ = false;
    // litehtml would click whatever was pressed last; a click needs the same link
    // under press and release.
    const std::shared_ptr<litehtml::element> pressed = std::move(pressedLink_);
    pressedLink_.reset();
    const QPoint point = pagePoint(event->position().toPoint());
    // A local copy of the href, which stays valid while the click replaces the page it came from.
    const html::PageLink released = linkAt(point);
    if (pressed && released.element == pressed) clickLink(released.href);
    clickLabel(std::move(pressedLabel_), point);
  }
  emit mouseReleased(event);
}

void HtmlViewer::leaveEvent(QEvent* event) {
  // No move event follows once the pointer is outside, so the hover state has to be ended here.
  setHoveredLink(QString());
  QWidget::leaveEvent(event);
}

void HtmlViewer::clickLabel(std::shared_ptr<litehtml::element> pressed, QPoint point) {
  // A click, not the end of a drag that selected the label's text.
  if (!pressed || hasSelection() || labelAt(point) != pressed) return;
  if (HtmlFormControl* control = controls_->labelled(*pressed)) controls_->activate(*control);
}

void HtmlViewer::clickLink(const QString& href) {
  // A handler that returns true has dealt with the click; without one, or on false, the viewer
  // follows the link itself.
  if (hotSpotClick_ && hotSpotClick_(href)) return;
  followLink(href);
}

// A link starting with # scrolls within the page. Others are opened only if their extension is
// that of a page or a picture; the rest are silently ignored.
void HtmlViewer::followLink(const QString& href) {
  if (href.startsWith(QLatin1Char('#'))) {
    scrollToAnchor(href.mid(1));
    return;
  }
  const html::FileAndAnchor link = html::splitAnchor(href);
  const QString extension = html::extensionOf(link.file);
  if (!html::isPageExtension(extension) && !html::isPictureExtension(extension)) return;
  QString target = source_->resolve(link.file, html::folderOf(currentFile_));
  // The anchor was split off so that only the file part is resolved; it is put back because
  // openFile splits the name again.
  if (!link.anchor.isEmpty()) target += QLatin1Char('#') + link.anchor;
  loadFile(target);
}

void HtmlViewer::wheelEvent(QWheelEvent* event) {
  // A wheel step is 120 units, so one step gives 120 * 3 * 16 / 120 = 48 pixels, and finer devices
  // give a proportional share.
  const QPoint notches = event->angleDelta() * kLinesPerWheelNotch * kSmallStep / 120;
  // A purely horizontal turn scrolls sideways, and so does a vertical one with Shift held. A
  // positive delta means up or left, which is why the amount is subtracted.
  const bool sideways = notches.y() == 0 || (event->modifiers() & Qt::ShiftModifier);
  const int amount = notches.y() != 0 ? notches.y() : notches.x();
  scrollTo(scroll_ - (sideways ? QPoint(amount, 0) : QPoint(0, amount)));
  event->accept();
}

void HtmlViewer::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
  } else if (event->matches(QKeySequence::Copy)) {
    copyToClipboard();
  } else {
    // Leaves one small step of the previous screen visible: 384 pixels in a view 400 high. A very
    // low view still moves by one step.
    const int page = std::max(kSmallStep, height() - kSmallStep);
    switch (event->key()) {
      case Qt::Key_Up:
        scrollTo(scroll_ - QPoint(0, kSmallStep));
        break;
      case Qt::Key_Down:
        scrollTo(scroll_ + QPoint(0, kSmallStep));
        break;
      case Qt::Key_Left:
        scrollTo(scroll_ - QPoint(kSmallStep, 0));
        break;
      case Qt::Key_Right:
        scrollTo(scroll_ + QPoint(kSmallStep, 0));
        break;
      case Qt::Key_PageUp:
        scrollTo(scroll_ - QPoint(0, page));
        break;
      case Qt::Key_PageDown:
        scrollTo(scroll_ + QPoint(0, page));
        break;
      case Qt::Key_Home:
        scrollTo(QPoint(scroll_.x(), 0));
        break;
      case Qt::Key_End:
        scrollTo(QPoint(scroll_.x(), maxScroll().y()));
        break;
      default:
        break;
    }
  }
  // Sent for every key, including those already handled above.
  emit keyPressed(event);
}

void HtmlViewer::keyReleaseEvent(QKeyEvent* event) {
  emit keyReleased(event);
}

void HtmlViewer::contextMenuEvent(QContextMenuEvent* event) {
  if (contextMenu_) contextMenu_->popup(event->globalPos());
}

void HtmlViewer::setPrintScale(double scale) {
  // Zero, negative and NaN scales fail the comparison and leave the old one in force.
  if (scale > 0) printScale_ = scale;
}

// Leaves the page in its print layout, so each caller has to finish with relayout.
html::PrintedLayout HtmlViewer::layOutForPrint(const HtmlPageGeometry& geometry) {
  page_->layout(html::printLayoutScale(geometry, printScale_).layoutSize);
  // The first layout shows how wide the content really comes out; the scale is then worked out
  // again with that width, and the slices use the height belonging to this second scale.
  const html::PrintLayoutScale scale = html::printLayoutScale(geometry, printScale_, page_->size().width());
  return {scale, html::slicePages(html::unbreakableSpans(page_->root()), scale.layoutSize.height(),
                                  std::min(page_->size().height(), kMaxPictureHeight))};
}

QPicture HtmlViewer::printPage(const HtmlPageGeometry& geometry, const html::PrintLayoutScale& scale,
                               const html::PrintSlice& slice, int pageNumber) const {
  const QRect band(0, slice.top, scale.layoutSize.width(), slice.height);
  QPicture picture;
  picture.setBoundingRect(QRect(QPoint(), geometry.pageRect.size()));
  QPainter painter(&picture);
  painter.save();
  painter.scale(scale.pixelsPerLayoutPixel, scale.pixelsPerLayoutPixel);
  // Applied after the scale, so it counts in layout pixels: with a slice starting at 1200, page
  // row 1200 lands on the top edge of the sheet.
  painter.translate(0, -band.top());
  painter.setClipRect(band);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // What only reaches into the band by its glyphs' overhang is the next sheet's: drawn
  // here it would be clipped away but still be text of this sheet's PDF.
  const int inset = html::HtmlPage::glyphOverhang();
  drawPage(painter, band.adjusted(0, inset, 0, -inset));
  // Drops scale, shift and clip, so the header is painted in printer pixels and outside the band.
  painter.restore();
  if (printHeader_) printHeader_(&painter, pageNumber, geometry.pageRect.width());
  // Recording has to be finished before the picture is handed out.
  painter.end();
  return picture;
}

std::vector<QPicture> HtmlViewer::printedPages(const HtmlPageGeometry& geometry, int from, int to) {
  emit progress(HtmlProgressStage::Starting, 0);
  const html::PrintedLayout layout = layOutForPrint(geometry);
  if (page_->size().height() > kMaxPictureHeight)
    dialogs().message(QStringLiteral("Страница «%1» длиннее %2 точек: печатается только её начало")
                          .arg(printJobName())
                          .arg(kMaxPictureHeight));
  // Page numbers start at 1 and slices at 0. With five slices, 2 to INT_MAX prints pages 2 to 5
  // and reports 25, 50, 75 and 100 percent; a start beyond the last page gives an empty list.
  const int first = std::max(1, from);
  const int last = std::min<int>(to, int(layout.slices.size()));
  std::vector<QPicture> pages;
  for (int number = first; number <= last; ++number) {
    pages.push_back(printPage(geometry, layout.scale, layout.slices[number - 1], number));
    emit progress(HtmlProgressStage::Running, 100 * (number - first + 1) / (last - first + 1));
  }
  // Only after the last sheet, since printPage draws from the print layout.
  relayout();
  emit progress(HtmlProgressStage::Ending, 100);
  return pages;
}

int HtmlViewer::pageCount(const HtmlPageGeometry& geometry) {
  const int count = int(layOutForPrint(geometry).slices.size());
  relayout();
  return count;
}

int HtmlViewer::printPageCount() {
  return pageCount(HtmlPageGeometry::of(printer()));
}

// Text shown without a title or a base file falls back to the application's name.
QString HtmlViewer::printJobName() const {
  if (!documentTitle().isEmpty()) return documentTitle();
  if (!currentFile_.isEmpty()) return html::bareFileName(currentFile_);
  return QGuiApplication::applicationDisplayName();
}

bool HtmlViewer::print(int from, int to) {
  // All sheets are drawn before the printer is asked, so an empty range starts no job.
  const std::vector<QPicture> pages = printedPages(HtmlPageGeometry::of(printer()), from, to);
  return !pages.empty() && printer().print(pages, printJobName());
}

bool HtmlViewer::renderBands(int width, int bandHeight, const BandSink& sink) {
  const QSize viewport(std::max(1, width), std::max(1, height()));
  // The screen's layout serves when the width is the view's own.
  const bool ownLayout = viewport == QSize(std::max(1, this->width()), std::max(1, height()));
  // Skipped when the widths agree, which saves both this layout and the one that restores the
  // screen.
  if (!ownLayout) page_->layout(viewport);
  // Asked once and kept, because pictureSize may show a message.
  const QSize size = pictureSize();
  // For a picture 1024 wide the pixel limit gives 4194304 / 1024 = 4096 rows; a page 10000 high
  // then comes in bands of 4096, 4096 and 1808. The lower bound of one row keeps the loop
  // advancing even for a zero or negative bandHeight.
  const int rows = std::clamp(std::min<qint64>(bandHeight, kMaxBandPixels / size.width()), qint64(1),
                              qint64(size.height()));
  bool going = true;
  for (int top = 0; going && top < size.height(); top += rows) {
    const QRect area(0, top, size.width(), std::min(rows, size.height() - top));
    // A new picture for each band: the sink may still hold the last one.
    QImage band(area.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, so the background is laid down first.
    band.fill(defBackground_);
    {
      // The inner scope ends the painter before the sink receives the image.
      QPainter painter(&band);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.translate(0, -top);
      drawPage(painter, area);
    }
    going = sink(band, top, size);
  }
  // Reached also when the sink stopped early, so the screen's layout comes back either way.
  if (!ownLayout) relayout();
  return going;
}

QImage HtmlViewer::renderImage(int width) {
  QImage whole;
  renderBands(width, INT_MAX, [&whole](const QImage& band, int top, QSize size) {
    // The full size is known from the first band on. The bands cover every row and this sink never
    // stops them, so no part stays unpainted.
    if (whole.isNull()) whole = QImage(size, band.format());
    QPainter(&whole).drawImage(0, top, band);
    return true;
  });
  return whole;
}

// The page's size, within the largest picture a page is painted into; a page larger
// than that is cut, and told.
QSize HtmlViewer::pictureSize() const {
  // At least one pixel each way, because the width is used as a divisor here and in renderBands.
  const QSize page(std::max(1, page_->size().width()), std::max(1, page_->size().height()));
  const int width = std::min(page.width(), kMaxPictureWidth);
  // Up to a width of 1024 the height limit decides; beyond it the pixel limit does: at 2000 wide,
  // 1073741824 / 2000 leaves 536870 rows.
  const QSize picture(width,
                      int(std::min<qint64>({page.height(), kMaxPictureHeight, kMaxPicturePixels / width})));
  if (picture != page)
    dialogs().message(QStringLiteral("Страница «%1» больше %2 × %3 точек: картинка обрезана по этот размер")
                          .arg(printJobName())
                          .arg(picture.width())
                          .arg(picture.height()));
  return picture;
}

bool HtmlViewer::printToPdf(const QString& fileName) {
  QPdfWriter writer(fileName);
  writer.setResolution(kPdfDpi);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                   QPageLayout::Millimeter));
  // The sheets are drawn in device pixels, so their geometry must use the same resolution and page
  // layout as the writer.
  return paintPages(writer, printedPages(HtmlPageGeometry::of(writer.pageLayout(), kPdfDpi)));
}

}  // namespace platform
