/*
 * Plays a movie from disk and keeps a linked track bar in step with it. Once a movie is loaded and
 * a bar is linked, in either order, startFollowing sets the bar's range and starts a timer that
 * copies the frame number to the bar. Pressing the bar halts both timer and movie; releasing it
 * moves the movie and starts both again. Commands from the movie and from the bar leave as one
 * string in ActionRaised.
 */
#include "controls/skFlash.h"

#include <QDir>

#include "platform/Dialogs.h"
#include "resources/AuthorTools.h"
#include "resources/Containment.h"
#include "resources/RunFiles.h"
#include "resources/SystemUtils.h"
#include "resources/uPack.h"

namespace {

const QString kViewerValue = QStringLiteral("ViewFlash");

QString quoted(const QString& text) {
  return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

bool RegisterOcx(const QString& fileName) {
  return !ReadableDiskFile(ResolveAppPath(fileName)).isEmpty();
}

TSkFlash::TSkFlash(QWidget* parent) : platform::FlashPlayer(parent) {
  PositionTimer.setInterval(PositionInterval);
  connect(&PositionTimer, &QTimer::timeout, this, &TSkFlash::followFrame);
  connect(this, &platform::FlashPlayer::fsCommand, this, [this](const QString& command, const QString& args) {
    // A command "go" with arguments "5" is raised as "go*5".
    raiseCommand(command + QLatin1Char('*') + args);
  });
  connect(this, &platform::FlashPlayer::rightClicked, this, [this](const QPoint& globalPos) {
    if (PopupMenu) PopupMenu->popup(globalPos);
  });
  setMenu(false);
  setLoop(false);
}

void TSkFlash::LoadMovie(const QString& fileName) {
  if (fileName.isEmpty()) return;
  // Movies are played from disk, never from the pack.
  const QString path = ReadableDiskFile(ResolveAppPath(fileName));
  if (path.isEmpty()) {
    platform::dialogs().message(QStringLiteral("Не найден файл ") + fileName);
    return;
  }
  if (!setMovie(path)) {
    platform::dialogs().message(movieError());
    return;
  }
  // Set only once the player has taken the file, so a failed load keeps the previous name.
  Movie = fileName;
  startFollowing();
}

void TSkFlash::ViewMovie() {
  if (!AuthorToolsAllowed() || movie().isEmpty()) return;
  const QString viewer = AuthorTool(kViewerValue);
  const QString file = QDir::toNativeSeparators(movie());
  if (!viewer.isEmpty()) {
    // Quotes keep a path with blanks in one argument: "my film.swf" "12".
    ShellOpen(viewer, quoted(file) + QLatin1Char(' ') + quoted(QString::number(frameNum())),
              QStringLiteral("open"));
    return;
  }
  const QString problem = OpenTextbookFile(movie(), QString());
  if (!problem.isEmpty()) platform::dialogs().message(problem);
}

void TSkFlash::LinkTrackBar(TSkTrackBar* bar) {
  // Drops the old bar's signals, so linking the same bar again does not connect it twice.
  if (TrackBar) TrackBar->disconnect(this);
  TrackBar = bar;
  if (!bar) return;
  connect(bar, &TSkTrackBar::MousePressed, this, &TSkFlash::trackPressed);
  connect(bar, &TSkTrackBar::MouseReleased, this, &TSkFlash::trackReleased);
  // A bar linked once the movie is loaded follows it too.
  if (!movie().isEmpty()) startFollowing();
}

void TSkFlash::Pause() {
  if (playing()) {
    stop();
    return;
  }
  gotoFrame(frameNum() - 1);
  play();
}

void TSkFlash::startFollowing() {
  if (!TrackBar) return;
  TrackBar->setMaximum(totalFrames());
  PositionTimer.start();
}

void TSkFlash::raiseCommand(const QString& command) {
  RHelpAction action;
  action.Command = command;
  emit ActionRaised(action);
}

void TSkFlash::followFrame() {
  if (TrackBar && TrackBar->isEnabled()) TrackBar->setValue(frameNum());
}

void TSkFlash::trackPressed() {
  // The timer stops too, or it would pull the slider back to the movie's frame during the drag.
  PositionTimer.stop();
  stop();
}

void TSkFlash::trackReleased() {
  gotoFrame(TrackBar->value() - 1);
  PositionTimer.start();
  play();
  raiseCommand(QStringLiteral("flash_track*") + QString::number(frameNum()));
}
