/*
 * Lays a frame of child widgets over a window and turns mouse input on them into moves, resizes
 * and state changes of that window. The caption bar only reports presses and double clicks as
 * signals; the frame's constructor ties these and the button clicks to the window. Arrange places
 * the bar and the body, and UpdateButtons picks the buttons to show, both from the stored settings
 * and the window's present state. Nothing here watches the window for a new size, so its owner has
 * to call Arrange after a resize.
 */
#include "controls/skFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyle>
#include <QStyleOption>

#include "controls/WindowDrag.h"

namespace {

// Milliseconds, for the fade and the slide alike.
constexpr int kAnimationTime = 500;
constexpr int kSlideDistance = 40;

// Style sheet rules that select on a dynamic property are not matched again when the property
// changes; a new polish makes them apply.
void repolish(QWidget& w) {
  w.style()->unpolish(&w);
  w.style()->polish(&w);
  w.update();
}

}  // namespace

TSkCaptionButton::TSkCaptionButton(const QString& name, const QString& tip, QWidget* parent)
    : QAbstractButton(parent) {
  setObjectName(name);
  setToolTip(tip);
  setFocusPolicy(Qt::NoFocus);
  // Has Qt repaint the button when the mouse enters or leaves, so hover rules show at once.
  setAttribute(Qt::WA_Hover);
}

// At this height a shown button and the row's margins of 1 above and below make the caption bar at
// least 22 high, unless a style sheet says otherwise.
QSize TSkCaptionButton::sizeHint() const {
  return QSize(22, 20);
}

void TSkCaptionButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOption option;
  option.initFrom(this);
  // initFrom knows nothing of buttons; without this flag a style sheet's pressed rules would not
  // match.
  if (isDown()) option.state |= QStyle::State_Sunken;
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
  const QSize size = iconSize();
  // Centres the icon: a 16x16 one in a 22x20 button starts at (3, 2).
  const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
  icon().paint(&painter, target, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

TSkCaptionBar::TSkCaptionBar(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("skCaptionBar"));
}

void TSkCaptionBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
  emit DragStarted(event->globalPosition().toPoint());
}

// The base handler is left out on purpose: it would call mousePressEvent and emit DragStarted once
// more for the second click.
void TSkCaptionBar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

// The caption bar has to be created before the label and buttons, which take it as parent; the
// member order in the class ensures that.
TSkFrame::TSkFrame(QWidget& window)
    : QFrame(&window),
      window_(window),
      captionBar_(new TSkCaptionBar(this)),
      captionText_(new QLabel(captionBar_)),
      systemMenuButton_(new TSkCaptionButton(QStringLiteral("skSystemMenuButton"), QString(), captionBar_)),
      helpButton_(
          new TSkCaptionButton(QStringLiteral("skHelpButton"), QStringLiteral("Справка"), captionBar_)),
      minimizeButton_(
          new TSkCaptionButton(QStringLiteral("skMinimizeButton"), QStringLiteral("Свернуть"), captionBar_)),
      maximizeButton_(new TSkCaptionButton(QStringLiteral("skMaximizeButton"), QStringLiteral("Развернуть"),
                                           captionBar_)),
      restoreButton_(new TSkCaptionButton(QStringLiteral("skRestoreButton"), QStringLiteral("Восстановить"),
                                          captionBar_)),
      closeButton_(
          new TSkCaptionButton(QStringLiteral("skCloseButton"), QStringLiteral("Закрыть"), captionBar_)),
      body_(new QWidget(this)) {
  setObjectName(QStringLiteral("skFrame"));
  // Moves must arrive with no button held, or mouseMoveEvent could not show the resize cursors.
  setMouseTracking(true);
  captionText_->setObjectName(QStringLiteral("skCaptionText"));
  captionText_->setTextFormat(Qt::PlainText);
  // Presses on the text fall through to the caption bar, so the window can be dragged by its
  // title.
  captionText_->setAttribute(Qt::WA_TransparentForMouseEvents);
  body_->setObjectName(QStringLiteral("skBody"));
  body_->setAutoFillBackground(true);

  auto* row = new QHBoxLayout(captionBar_);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(1);
  row->addWidget(systemMenuButton_);
  row->addWidget(captionText_, 1);
  for (TSkCaptionButton* b : {helpButton_, minimizeButton_, maximizeButton_, restoreButton_, closeButton_})
    row->addWidget(b);

  connect(captionBar_, &TSkCaptionBar::DragStarted, this, [this](const QPoint& at) {
    if (!IsMaximized()) StartWindowMove(window_, at);
  });
  connect(captionBar_, &TSkCaptionBar::DoubleClicked, this, [this] {
    if (icons_ & biMaximize) Maximize();
  });
  connect(systemMenuButton_, &QAbstractButton::clicked, this, &TSkFrame::showSystemMenu);
  connect(helpButton_, &QAbstractButton::clicked, this, &TSkFrame::HelpClicked);
  connect(minimizeButton_, &QAbstractButton::clicked, this, &TSkFrame::Minimize);
  connect(maximizeButton_, &QAbstractButton::clicked, this, &TSkFrame::Maximize);
  connect(restoreButton_, &QAbstractButton::clicked, this, &TSkFrame::Maximize);
  connect(closeButton_, &QAbstractButton::clicked, &window_, &QWidget::close);
  // Visibility comes first, because the row leaves hidden buttons out of the size that Arrange
  // asks for.
  UpdateButtons();
  Arrange();
}

void TSkFrame::SetBorderIcons(TBorderIcons icons) {
  icons_ = icons;
  UpdateButtons();
}

// Hiding the caption also drops the border inset in Arrange and turns off resizing in edgesAt.
void TSkFrame::SetCaptionHidden(bool hidden) {
  captionHidden_ = hidden;
  captionBar_->setVisible(!hidden);
  setProperty("borderless", hidden);
  repolish(*this);
  Arrange();
}

void TSkFrame::SetBorderWidth(int width) {
  borderWidth_ = qMax(0, width);
  Arrange();
}

bool TSkFrame::IsMaximized() const {
  return window_.isMaximized();
}

void TSkFrame::Maximize() {
  // Settled before the signal, so listeners hear the same direction that the branch below follows.
  const bool toMaximized = !IsMaximized();
  emit Maximizing(toMaximized);
  if (toMaximized)
    window_.showMaximized();
  else
    window_.showNormal();
  UpdateButtons();
}

void TSkFrame::Minimize() {
  if (window_.isMinimized())
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
  else
    window_.showMinimized();
}

// A switch, not a counter: one ResumePaint ends any number of these calls.
void TSkFrame::SuspendPaint() {
  window_.setUpdatesEnabled(false);
}

void TSkFrame::ResumePaint() {
  window_.setUpdatesEnabled(true);
}

void TSkFrame::Animate(const QString& effect) {
  // Matches anywhere in the name and in any case; every other name, an empty one included, fades.
  if (effect.contains(QStringLiteral("slide"), Qt::CaseInsensitive)) {
    auto* slide = new QPropertyAnimation(&window_, "pos", &window_);
    slide->setDuration(kAnimationTime);
    // A window at y = 300 starts at 260 and glides down to 300, so it must be in its final place
    // before the call.
    slide->setStartValue(window_.pos() - QPoint(0, kSlideDistance));
    slide->setEndValue(window_.pos());
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    return;
  }
  auto* fade = new QPropertyAnimation(&window_, "windowOpacity", &window_);
  fade->setDuration(kAnimationTime);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  fade->start(QAbstractAnimation::DeleteWhenStopped);
}

TSkCaptionButton* TSkFrame::Button(TBorderIcon icon) const {
  switch (icon) {
    case biSystemMenu:
      return systemMenuButton_;
    case biMinimize:
      return minimizeButton_;
    case biMaximize:
      // One icon stands for two buttons; the answer changes with the window's state, so fetch it
      // again after a change.
      return IsMaximized() ? restoreButton_ : maximizeButton_;
    case biHelp:
      return helpButton_;
    case biClose:
      return closeButton_;
  }
  return nullptr;
}

void TSkFrame::Arrange() {
  setGeometry(window_.rect());
  const int inset = captionHidden_ ? 0 : borderWidth_;
  // With an 800x600 window, a border of 4 and a bar 22 high, the bar is 792x22 at (4, 4) and the
  // body 792x570 at (4, 26).
  QRect inner = rect().adjusted(inset, inset, -inset, -inset);
  if (!captionHidden_) {
    // A widget not yet shown may lack its style sheet's sizes; polishing now makes the measured
    // height right.
    captionBar_->ensurePolished();
    // A style sheet's min-height holds against the buttons' own height.
    const int height = captionBar_->sizeHint().expandedTo(captionBar_->minimumSize()).height();
    captionBar_->setGeometry(inner.left(), inner.top(), inner.width(), height);
    inner.setTop(inner.top() + height);
  }
  body_->setGeometry(inner);
}

void TSkFrame::UpdateButtons() {
  const bool maximized = IsMaximized();
  systemMenuButton_->setVisible(icons_ & biSystemMenu);
  helpButton_->setVisible(icons_ & biHelp);
  minimizeButton_->setVisible(icons_ & biMinimize);
  maximizeButton_->setVisible((icons_ & biMaximize) && !maximized);
  restoreButton_->setVisible((icons_ & biMaximize) && maximized);
  closeButton_->setVisible(icons_ & biClose);
}

// Takes frame coordinates. With a border of 4 and a width of 800, x from 0 to 3 is the left edge
// and from 796 to 799 the right; a point in two strips gives both edges, a corner.
Qt::Edges TSkFrame::edgesAt(const QPoint& pos) const {
  if (!sizeable_ || captionHidden_ || IsMaximized()) return {};
  Qt::Edges edges;
  if (pos.x() < borderWidth_) edges |= Qt::LeftEdge;
  if (pos.x() >= width() - borderWidth_) edges |= Qt::RightEdge;
  if (pos.y() < borderWidth_) edges |= Qt::TopEdge;
  if (pos.y() >= height() - borderWidth_) edges |= Qt::BottomEdge;
  return edges;
}

void TSkFrame::mousePressEvent(QMouseEvent* event) {
  const Qt::Edges edges = edgesAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || edges == Qt::Edges()) return event->ignore();
  StartWindowResize(window_, edges, event->globalPosition().toPoint());
}

void TSkFrame::mouseMoveEvent(QMouseEvent* event) {
  const Qt::Edges edges = edgesAt(event->position().toPoint());
  // Corners are compared whole and first, since the single-side tests below would match them too.
  if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
    setCursor(Qt::SizeFDiagCursor);
  else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
    setCursor(Qt::SizeBDiagCursor);
  else if (edges & (Qt::LeftEdge | Qt::RightEdge))
    setCursor(Qt::SizeHorCursor);
  else if (edges & (Qt::TopEdge | Qt::BottomEdge))
    setCursor(Qt::SizeVerCursor);
  else
    unsetCursor();
  event->ignore();
}

void TSkFrame::showSystemMenu() {
  // The guarded pointer turns null when the menu is deleted elsewhere, so a stale link opens
  // nothing.
  if (!systemMenuLink_) return;
  systemMenuLink_->popup(systemMenuButton_->mapToGlobal(systemMenuButton_->rect().bottomLeft()));
}
