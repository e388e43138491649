/*
 * Runs a frame counter from a timer and paints a poster of its state. setMovie() reads the header,
 * sets the timer's interval and rewinds; each timeout reaches nextFrame(), which advances, wraps
 * or stops. Frame changes go through gotoFrame(), which clamps, signals and asks for a repaint.
 * paintEvent() copies the state into a PosterState for the free paint functions, which know
 * nothing of the widget. Whether the movie plays is held by the timer alone.
 */
#include "platform/FlashPlayer.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kDefaultFrameRate = 12;  // for a movie whose header gives none
constexpr int kShortestFrameMs = 8;
constexpr int kLongestFrameMs = 60000;

// 12 frames a second give 1000 / 12 = 83 ms; 200 would give 5 and is held at 8. A rate of zero or
// less takes the default, which also avoids dividing by zero.
int frameIntervalMs(double frameRate) {
  const double rate = frameRate > 0 ? frameRate : kDefaultFrameRate;
  return std::clamp(static_cast<int>(std::lround(1000.0 / rate)), kShortestFrameMs, kLongestFrameMs);
}

// Four significant digits with a decimal comma: 29.97 becomes "29,97", 12.0 becomes "12".
QString rateText(double rate) {
  return QString::number(rate, 'g', 4).replace(QLatin1Char('.'), QLatin1Char(','));
}

// What the poster shows.
struct PosterState {
  QString title;
  QString details;
  QString counter;
  QString state;
  double done = 0;  // share of the movie played, 0..1
  QSize stage;
};

QFont scaledFont(const QFont& base, int pixels, bool bold) {
  QFont font = base;
  font.setPixelSize(std::max(8, pixels));
  font.setBold(bold);
  return font;
}

// The stage, as large as fits below the texts and above the bar, in its proportions.
QRect stageRect(const QRect& area, QSize stage) {
  // Without a usable size there are no proportions to keep, so 4:3 stands in. Otherwise a 550 x
  // 400 stage in a 300 x 150 area is shown as 206 x 150.
  if (stage.isEmpty()) stage = QSize(4, 3);
  QSize shown = stage.scaled(area.size(), Qt::KeepAspectRatio);
  shown = shown.boundedTo(area.size());
  return QRect(area.center() - QPoint(shown.width() / 2, shown.height() / 2), shown);
}

// A hand that turns once over the movie, so that a playing movie visibly moves.
void paintStage(QPainter& p, const QRect& stage, double done) {
  p.setPen(QPen(QColor(0x9f, 0xc4, 0xe8), 1));
  p.setBrush(QColor(0x25, 0x3d, 0x57));
  // The outline reaches one pixel past the rectangle on the right and bottom, hence the -1.
  p.drawRoundedRect(stage.adjusted(0, 0, -1, -1), 6, 6);
  const int radius = std::min(stage.width(), stage.height()) / 3;
  if (radius < 4) return;
  const QRect dial(stage.center() - QPoint(radius, radius), QSize(2 * radius, 2 * radius));
  p.setPen(QPen(QColor(0x5d, 0x86, 0xae), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(dial);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf0, 0xa2, 0x3b));
  // Angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The pie starts
  // at twelve, and the minus makes it grow clockwise: 0.25 done spans -1440, ending at three
  // o'clock.
  p.drawPie(dial, 90 * 16, -static_cast<int>(std::lround(done * 360 * 16)));
}

void paintBar(QPainter& p, const QRect& bar, double done) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x14, 0x22, 0x30));
  p.drawRoundedRect(bar, bar.height() / 2.0, bar.height() / 2.0);
  QRect filled = bar;
  filled.setWidth(static_cast<int>(std::lround(bar.width() * done)));
  if (filled.width() <= 0) return;
  p.setBrush(QColor(0xf0, 0xa2, 0x3b));
  p.drawRoundedRect(filled, bar.height() / 2.0, bar.height() / 2.0);
}

void paintPoster(QPainter& p, const QRect& area, const PosterState& s, const QFont& base) {
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0, QColor(0x1d, 0x2b, 0x3a));
  sky.setColorAt(1, QColor(0x2f, 0x4a, 0x63));
  p.fillRect(area, sky);
  // The text height that the rest of the layout is measured in: 240 pixels give 20, 100 give 8,
  // raised to 10.
  const int line = std::clamp(area.height() / 12, 10, 22);
  const QRect inner = area.adjusted(line / 2, line / 2, -line / 2, -line / 2);
  p.setPen(Qt::white);
  p.setFont(scaledFont(base, line, true));
  p.drawText(QRect(inner.left(), inner.top(), inner.width(), line + 4), Qt::AlignLeft | Qt::AlignVCenter,
             p.fontMetrics().elidedText(s.title, Qt::ElideMiddle, inner.width()));
  p.setFont(scaledFont(base, line * 3 / 4, false));
  p.setPen(QColor(0xc8, 0xd8, 0xe8));
  p.drawText(QRect(inner.left(), inner.top() + line + 4, inner.width(), line),
             Qt::AlignLeft | Qt::AlignVCenter, s.details);
  // Laid out from the bottom up: bar, counter above it, and the stage gets what is left. For a
  // height of 240, line is 20, the bar starts at 219, the counter at 193, and the stage has 129
  // rows from 60.
  const QRect bar(inner.left(), inner.bottom() - line / 2, inner.width(), std::max(4, line / 2));
  const QRect counterBox(inner.left(), bar.top() - line - 6, inner.width(), line + 4);
  const QRect stageArea(inner.left(), inner.top() + 2 * line + 10, inner.width(),
                        counterBox.top() - (inner.top() + 2 * line + 14));
  // In a low widget the remaining height can be tiny or negative; the texts and bar are still
  // painted.
  if (stageArea.height() > 8) paintStage(p, stageRect(stageArea, s.stage), s.done);
  p.setPen(Qt::white);
  p.setFont(scaledFont(base, line, true));
  p.drawText(counterBox, Qt::AlignLeft | Qt::AlignVCenter, s.counter);
  p.setFont(scaledFont(base, line * 3 / 4, false));
  p.drawText(counterBox, Qt::AlignRight | Qt::AlignVCenter, s.state);
  paintBar(p, bar, s.done);
}

}  // namespace

FlashPlayer::FlashPlayer(QWidget* parent) : QWidget(parent) {
  // Qt no longer clears the background, so each paint must cover the whole widget; the gradient in
  // paintPoster() does that.
  setAttribute(Qt::WA_OpaquePaintEvent);
  clock_.setTimerType(Qt::PreciseTimer);
  connect(&clock_, &QTimer::timeout, this, &FlashPlayer::nextFrame);
}

bool FlashPlayer::setMovie(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    movieError_ = QStringLiteral("Фильм Flash не читается: ") + path;
    return false;
  }
  QString error;
  const std::optional<SwfHeader> header = readSwfHeader(file.read(kSwfHeaderReadLimit), error);
  if (!header) {
    movieError_ = error + QStringLiteral(": ") + path;
    return false;
  }
  // Nothing below returns false, so the movie is replaced as a whole. A failure above changes only
  // movieError_, and a movie already playing goes on.
  clock_.stop();
  movie_ = path;
  movieError_.clear();
  header_ = header;
  clock_.setInterval(frameIntervalMs(header->frameRate));
  // Comes after header_ is set, so that receivers of frameChanged() see the new movie's data.
  gotoFrame(0);
  return true;
}

void FlashPlayer::play() {
  if (totalFrames() > 0) clock_.start();
  update();
}

void FlashPlayer::stop() {
  clock_.stop();
  update();
}

void FlashPlayer::gotoFrame(int frame) {
  // The inner max keeps the upper bound from falling to -1 when there are no frames. With 10
  // frames, 12 becomes 9 and -1 becomes 0. The signal goes out even if the frame stays the same.
  frame_ = std::clamp(frame, 0, std::max(0, totalFrames() - 1));
  emit frameChanged(frame_);
  update();
}

void FlashPlayer::raiseFsCommand(const QString& command, const QString& args) {
  emit fsCommand(command, args);
}

void FlashPlayer::nextFrame() {
  // With 10 frames the last is 9, where 9 + 1 < 10 fails. stop() leaves that frame showing.
  if (frame_ + 1 < totalFrames())
    gotoFrame(frame_ + 1);
  else if (loop_)
    gotoFrame(0);
  else
    stop();
}

void FlashPlayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  PosterState state;
  if (!header_) {
    state.title = QStringLiteral("Flash");
    state.details = QStringLiteral("Фильм не загружен");
    paintPoster(painter, rect(), state, font());
    return;
  }
  state.title = QFileInfo(movie_).fileName();
  state.stage = header_->stage.size();
  state.details = QStringLiteral("Сцена %1 × %2, %3 кадр/с")
                      .arg(state.stage.width())
                      .arg(state.stage.height())
                      .arg(rateText(header_->frameRate));
  state.counter = QStringLiteral("Кадр %1 из %2").arg(totalFrames() > 0 ? frame_ + 1 : 0).arg(totalFrames());
  state.state = playing() ? QStringLiteral("▶ идёт") : QStringLiteral("■ стоит");
  // Counts the current frame as played, so the last of 10 fills the bar and the first shows a
  // tenth.
  state.done = totalFrames() > 0 ? (frame_ + 1) / static_cast<double>(totalFrames()) : 0;
  paintPoster(painter, rect(), state, font());
}

void FlashPlayer::contextMenuEvent(QContextMenuEvent* event) {
  // Accepted in both cases, so the click does not travel on to the parent widget.
  event->accept();
  if (menu_)
    showOwnMenu(event->globalPos());
  else
    emit rightClicked(event->globalPos());
}

void FlashPlayer::showOwnMenu(const QPoint& globalPos) {
  QMenu menu(this);
  QAction* playback = menu.addAction(QStringLiteral("Воспроизведение"));
  playback->setCheckable(true);
  // Set before connecting, so that showing the present state does not itself trigger play().
  playback->setChecked(playing());
  connect(playback, &QAction::toggled, this, [this](bool on) { on ? play() : stop(); });
  QAction* looping = menu.addAction(QStringLiteral("Цикл"));
  looping->setCheckable(true);
  looping->setChecked(loop_);
  connect(looping, &QAction::toggled, this, &FlashPlayer::setLoop);
  menu.addSeparator();
  connect(menu.addAction(QStringLiteral("Перемотать назад")), &QAction::triggered, this, [this] {
    stop();
    gotoFrame(0);
  });
  // Stepping past either end is left to the clamp in gotoFrame(); a running clock keeps running.
  connect(menu.addAction(QStringLiteral("Вперёд")), &QAction::triggered, this,
          [this] { gotoFrame(frame_ + 1); });
  connect(menu.addAction(QStringLiteral("Назад")), &QAction::triggered, this,
          [this] { gotoFrame(frame_ - 1); });
  // Blocks until the menu closes, so the menu can live on the stack. Timer events are still
  // handled meanwhile, and the movie plays on.
  menu.exec(globalPos);
}

}  // namespace platform
