/*
 * Plays one sound or video file from disk and ties the player to an optional track bar and an
 * optional display widget. While a file plays, PositionTimer copies the player's position to the
 * bar; a press on the bar stops that and pauses, and the release seeks and plays on. Presses and
 * releases also go out as commands through ActionRaised. The playing methods check IsOpen first,
 * as LoadMedia may have left no source.
 */
#include "controls/skMedia.h"

#include <QEvent>
#include <QUrl>

#include "platform/Dialogs.h"
#include "resources/Containment.h"
#include "resources/uPack.h"

namespace {

const QString kNothingOpen = QStringLiteral("Нет открытого файла для воспроизведения");

}  // namespace

TSkMedia::TSkMedia(QObject* owner, QWidget* display) : QObject(owner), container_(display) {
  PositionTimer.setInterval(PositionInterval);
  connect(&PositionTimer, &QTimer::timeout, this, &TSkMedia::followPosition);
  Player.setAudioOutput(&audio_);
  // The length is often unknown when a source has just been set, so the bar's range is corrected
  // here once the player reports it. It is in milliseconds, and an int holds about 24 days of
  // them.
  connect(&Player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
    if (TrackBar) TrackBar->setMaximum(static_cast<int>(duration));
  });
  connect(&Player, &QMediaPlayer::mediaStatusChanged, this, &TSkMedia::statusChanged);
  connect(&Player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
    platform::dialogs().failure(QStringLiteral("Файл не воспроизводится: ") + FileName + QLatin1Char('\n') +
                                text);
  });
  // Without a display only sound is played: video_ stays unset, and no resize needs following.
  if (!display) return;
  video_ = new QVideoWidget(display);
  video_->hide();
  Player.setVideoOutput(video_);
  connect(&Player, &QMediaPlayer::hasVideoChanged, this, [this](bool hasVideo) {
    fitDisplay();
    video_->setVisible(hasVideo);
    if (hasVideo) video_->raise();
  });
  display->installEventFilter(this);
}

void TSkMedia::LoadMedia(const QString& fileName) {
  if (fileName.isEmpty()) return;
  FileName = fileName;
  Player.stop();
  // Emptied before the search, so that after a missing file IsOpen is false and the previous file
  // can't be played by mistake.
  Player.setSource(QUrl());
  // Sounds and videos are played from disk, never from the pack.
  const QString path = ReadableDiskFile(ResolveAppPath(fileName));
  if (path.isEmpty()) {
    platform::dialogs().message(QStringLiteral("Не найден файл ") + fileName);
    return;
  }
  Player.setSource(QUrl::fromLocalFile(path));
  if (TrackBar) {
    TrackBar->setMaximum(static_cast<int>(Player.duration()));
    PositionTimer.start();
  }
  Player.play();
}

// A file that is still loading counts as open; one that the player has rejected does not.
bool TSkMedia::IsOpen() const {
  return !Player.source().isEmpty() && Player.mediaStatus() != QMediaPlayer::InvalidMedia;
}

void TSkMedia::PlayMedia() {
  if (reportNotOpen()) return;
  PositionTimer.start();
  Player.play();
}

// The timer follows the file again when it resumes.
void TSkMedia::PauseMedia() {
  if (reportNotOpen()) return;
  // Works as a switch: a playing file is paused, while a paused or stopped one plays.
  if (Player.playbackState() == QMediaPlayer::PlayingState) {
    Player.pause();
    PositionTimer.stop();
    return;
  }
  Player.play();
  PositionTimer.start();
}

void TSkMedia::StopMedia() {
  PositionTimer.stop();
  if (IsOpen()) Player.stop();
  if (TrackBar) TrackBar->setValue(0);
}

void TSkMedia::LinkTrackBar(TSkTrackBar* bar) {
  // A bar replaced by another must no longer pause or move the player.
  if (TrackBar) TrackBar->disconnect(this);
  TrackBar = bar;
  if (!bar) return;
  connect(bar, &TSkTrackBar::MousePressed, this, &TSkMedia::trackPressed);
  connect(bar, &TSkTrackBar::MouseReleased, this, &TSkMedia::trackReleased);
  if (!IsOpen()) return;
  bar->setMaximum(static_cast<int>(Player.duration()));
  PositionTimer.start();
}

bool TSkMedia::eventFilter(QObject* watched, QEvent* event) {
  if (watched == container_ && event->type() == QEvent::Resize) fitDisplay();
  return QObject::eventFilter(watched, event);
}

bool TSkMedia::reportNotOpen() {
  if (IsOpen()) return false;
  platform::dialogs().failure(kNothingOpen);
  return true;
}

void TSkMedia::raiseCommand(const QString& command) {
  RHelpAction action;
  action.Command = command;
  emit ActionRaised(action);
}

void TSkMedia::followPosition() {
  if (TrackBar) TrackBar->setValue(static_cast<int>(Player.position()));
}

void TSkMedia::trackPressed() {
  // A tick of the timer would pull the slider away from under the pupil's hand.
  PositionTimer.stop();
  if (IsOpen()) Player.pause();
  // TrackBar can be used unchecked, as the signal comes from the linked bar itself. A press at 1.5
  // seconds raises "media_track_down*1500".
  raiseCommand(QStringLiteral("media_track_down*") + QString::number(TrackBar->value()));
}

void TSkMedia::trackReleased() {
  // Read once before seeking, so that the player and the command get the same position even if the
  // bar moves meanwhile.
  const int position = TrackBar->value();
  if (IsOpen()) {
    Player.setPosition(position);
    PositionTimer.start();
    // Playing goes on after the release even when the file was paused before the press.
    Player.play();
  }
  raiseCommand(QStringLiteral("media_track_up*") + QString::number(position));
}

// At its end a file goes back to its start, as the player rewinds by itself.
void TSkMedia::statusChanged(QMediaPlayer::MediaStatus status) {
  if (status != QMediaPlayer::EndOfMedia) return;
  // Stopped first, so that the bar is left at 0 until the file is played again.
  PositionTimer.stop();
  Player.setPosition(0);
  if (TrackBar) TrackBar->setValue(0);
}

void TSkMedia::fitDisplay() {
  if (video_ && container_) video_->setGeometry(container_->rect());
}
