#include "controls/uHTMLEx.h"

#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "controls/ResourceHtmlSource.h"
#include "platform/AlignLayout.h"
#include "platform/DiskFiles.h"
#include "resources/AuthorTools.h"
#include "resources/SystemUtils.h"
#include "resources/uPack.h"

namespace {

const QString kEditorValue = QStringLiteral("EditHtml");

bool exactlyAlt(Qt::KeyboardModifiers modifiers) {
  return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
         Qt::AltModifier;
}

// The editor gets the page as one argument, also when its path holds blanks.
QString editorArgument(const QString& page) {
  const QString onDisk = platform::findOnDisk(page);
  return QLatin1Char('"') + (onDisk.isEmpty() ? page : QDir::toNativeSeparators(onDisk)) + QLatin1Char('"');
}

}  // namespace

THtmlEx::THtmlEx(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  // Created in this order, the horizontal bar runs along the whole bottom edge and the
  // vertical one stands on the right above it.
  viewer_ = new platform::HtmlViewer(std::make_unique<TResourceHtmlSource>(), this);
  horzBar_ = new QScrollBar(Qt::Horizontal, this);
  vertBar_ = new QScrollBar(Qt::Vertical, this);
  const int extent = horzBar_->sizeHint().height();
  horzBar_->resize(horzBar_->width(), extent);
  vertBar_->resize(extent, vertBar_->height());
  horzBar_->hide();
  vertBar_->hide();
  platform::AlignLayout* layout = platform::AlignLayout::of(this);
  layout->setAlign(viewer_, platform::Align::Client);
  layout->setAlign(horzBar_, platform::Align::Bottom);
  layout->setAlign(vertBar_, platform::Align::Right);

  connect(horzBar_, &QScrollBar::valueChanged, viewer_, &platform::HtmlViewer::setHorizontalPosition);
  connect(vertBar_, &QScrollBar::valueChanged, viewer_, &platform::HtmlViewer::setVerticalPosition);
  connect(viewer_, &platform::HtmlViewer::scrolled, this, &THtmlEx::syncPositions);
  connect(viewer_, &platform::HtmlViewer::keyPressed, this, [this](QKeyEvent* e) { viewerKey(e, true); });
  connect(viewer_, &platform::HtmlViewer::keyReleased, this, [this](QKeyEvent* e) { viewerKey(e, false); });
  connect(viewer_, &platform::HtmlViewer::historyChanged, this, &THtmlEx::UpdateScrollBars);
  connect(viewer_, &platform::HtmlViewer::hotSpotCovered, this, &THtmlEx::UpdateScrollBars);
  // A bar that comes or goes resizes the viewer, and with it the page's ranges.
  viewer_->installEventFilter(this);
}

THtmlEx::~THtmlEx() {
  viewer_->removeEventFilter(this);
}

bool THtmlEx::LoadPage(const QString& fileName) {
  const bool loaded = viewer_->loadFile(fileName);
  UpdateScrollBars();
  return loaded;
}

void THtmlEx::LoadText(const QString& html) {
  viewer_->loadText(html, AppDir());
  UpdateScrollBars();
}

void THtmlEx::LoadLines(const QStringList& lines) {
  viewer_->loadText(lines.join(QStringLiteral("\r\n")), QString());
  UpdateScrollBars();
}

void THtmlEx::LoadCentered(const QString& html, const QString& alignment) {
  const QString align = alignment.isEmpty() ? QStringLiteral("center") : alignment;
  LoadLines({QStringLiteral("<table width=\"100%\" height=\"100%\" border=\"0\"><tr><td><div align=\"") +
                 align + QStringLiteral("\">"),
             html, QStringLiteral("</div></td></tr></table>")});
}

int THtmlEx::GetHorzPos() const {
  return viewer_->horizontalPosition();
}

void THtmlEx::SetHorzPos(int x) {
  viewer_->setHorizontalPosition(x);
  UpdateScrollBars();
}

void THtmlEx::SetPagePos(int y) {
  viewer_->setDocumentPosition(y);
  UpdateScrollBars();
}

void THtmlEx::SetShowHorz(bool b) {
  showHorz_ = b;
  UpdateScrollBars();
}

void THtmlEx::SetShowVert(bool b) {
  showVert_ = b;
  UpdateScrollBars();
}

void THtmlEx::UpdateScrollBars() {
  syncBar(*horzBar_, showHorz_, true);
  syncBar(*vertBar_, showVert_, false);
}

void THtmlEx::syncBar(QScrollBar& bar, bool allowed, bool horizontal) {
  const auto range = [this, horizontal] {
    return horizontal ? viewer_->horizontalRange() : viewer_->verticalRange();
  };
  const int view = horizontal ? viewer_->width() : viewer_->height();
  bar.setVisible(allowed && view < range().maximum);
  if (bar.isHidden()) return;
  // Read after the bar came or went: that resized the viewer.
  const platform::HtmlScrollRange r = range();
  const QSignalBlocker quiet(bar);
  // Qt's maximum is the last position, the page's extent less the view's.
  bar.setRange(r.minimum, std::max(r.minimum, r.maximum - r.largeStep));
  bar.setValue(horizontal ? viewer_->horizontalPosition() : viewer_->verticalPosition());
  bar.setSingleStep(r.smallStep);
  bar.setPageStep(r.largeStep);
}

void THtmlEx::syncPositions() {
  const QSignalBlocker quietHorz(horzBar_);
  const QSignalBlocker quietVert(vertBar_);
  horzBar_->setValue(viewer_->horizontalPosition());
  vertBar_->setValue(viewer_->verticalPosition());
}

// Alt+E acts on the press alone, so that the editor opens once.
void THtmlEx::viewerKey(QKeyEvent* event, bool pressed) {
  if (event->key() == Qt::Key_E && exactlyAlt(event->modifiers())) {
    if (pressed) EditPage();
    return;
  }
  UpdateScrollBars();
}

void THtmlEx::EditPage() {
  if (!AuthorToolsAllowed()) return;
  const QString page = viewer_->currentFile();
  const QString editor = AuthorTool(kEditorValue);
  if (!editor.isEmpty()) {
    ShellOpen(editor, editorArgument(page), QStringLiteral("open"));
    return;
  }
  ShellOpen(page, QString(), QStringLiteral("edit"));
}

// The bars follow the page as the viewer lays it out for its new size, so the viewer
// takes the resize first.
bool THtmlEx::eventFilter(QObject* watched, QEvent* event) {
  if (watched != viewer_ || event->type() != QEvent::Resize) return QWidget::eventFilter(watched, event);
  static_cast<QObject*>(viewer_)->event(event);
  UpdateScrollBars();
  return true;
}
