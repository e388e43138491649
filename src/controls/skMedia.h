#pragma once
// The media control (description type `media`): a sound or video file played from
// disk, never shown itself. A video is shown in the container the description puts
// the control in; a track bar follows the playing position and moves it.
//
//   TSkMedia* media = engine.Get<TSkMedia>("media_song");
//   media->LoadMedia("media\\song.wav");  // opens and plays
//   media->PauseMedia();                   // pauses, and resumes the next time
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVideoWidget>

#include "controls/skTrackBar.h"
#include "resources/RHelpAction.h"

class TSkMedia : public QObject {
  Q_OBJECT
public:
  // Owned by `owner` (the form); a video plays in `display`.
  TSkMedia(QObject* owner, QWidget* display);

  static constexpr int PositionInterval = 300;  // ms

  QString FileName;  // the name given to the last load
  QPointer<TSkTrackBar> TrackBar;
  QTimer PositionTimer;
  QMediaPlayer Player;

  // Opens the file and plays it; a file that is not on disk is reported.
  void LoadMedia(const QString& fileName);
  void PlayMedia();
  // Pauses a playing file and resumes a paused one.
  void PauseMedia();
  void StopMedia();
  void LinkTrackBar(TSkTrackBar* bar);
  // A file is open: loaded, and neither missing nor unreadable.
  bool IsOpen() const;
  QVideoWidget* Display() const { return video_; }

signals:
  void ActionRaised(const RHelpAction& action);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // True, after the message, when no file is open.
  bool reportNotOpen();
  void raiseCommand(const QString& command);
  void followPosition();
  void trackPressed();
  void trackReleased();
  void statusChanged(QMediaPlayer::MediaStatus status);
  void fitDisplay();

  QAudioOutput audio_;
  QPointer<QWidget> container_;
  QPointer<QVideoWidget> video_;
};
