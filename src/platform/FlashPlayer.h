#pragma once
// The Flash player of the platform layer. It reads a movie's header (stage, frame
// rate, frame count), runs the movie's frame clock, passes on the movie's FSCommand
// calls, and paints a poster of the movie: its name, stage, frame counter and a
// progress bar, moving as the frames go by. What the frames draw is not played.
//
//   platform::FlashPlayer player(parent);
//   if (!player.setMovie("/textbook/films/mill.swf")) show(player.movieError());
//   player.gotoFrame(1);
//   player.play();
//   connect(&player, &platform::FlashPlayer::fsCommand, ...);
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/SwfHeader.h"

class QMenu;

namespace platform {

class FlashPlayer : public QWidget {
  Q_OBJECT

public:
  explicit FlashPlayer(QWidget* parent = nullptr);

  // Loads the movie at `path`, a file on disk, stopped on its first frame. False when
  // it cannot be read or is no movie (movieError() says why); the movie shown before
  // stays then.
  bool setMovie(const QString& path);
  QString movie() const { return movie_; }
  QString movieError() const { return movieError_; }
  const std::optional<SwfHeader>& header() const { return header_; }

  void play();
  void stop();
  // Frames count from 0; a frame outside the movie becomes the nearest one in it.
  void gotoFrame(int frame);
  int frameNum() const { return frame_; }
  int totalFrames() const { return header_ ? header_->frameCount : 0; }
  bool playing() const { return clock_.isActive(); }
  // After the last frame: the first again with loop on, else the movie stops.
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }
  // A right click shows the player's own menu; with it off, rightClicked() tells of it.
  bool menu() const { return menu_; }
  void setMenu(bool on) { menu_ = on; }

  // What a movie's script does with fscommand(command, args).
  void raiseFsCommand(const QString& command, const QString& args);

signals:
  void fsCommand(const QString& command, const QString& args);
  void frameChanged(int frame);
  // A right click while the player's own menu is off, at this screen position.
  void rightClicked(const QPoint& globalPos);

protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  void nextFrame();
  void showOwnMenu(const QPoint& globalPos);

  QTimer clock_;
  QString movie_;
  QString movieError_;
  std::optional<SwfHeader> header_;
  int frame_ = 0;
  bool loop_ = true;
  bool menu_ = true;
};

}  // namespace platform
