#pragma once
// The Flash control (description type `flash`): a movie read from disk and played by
// the platform's Flash player, a track bar that follows and moves it, the movie's
// commands raised as command strings, the description's popup menu on a right click,
// and the authors' Flash viewer.
//
//   TSkFlash* flash = engine.Get<TSkFlash>("flash_mill");
//   flash->LoadMovie("films\\mill.swf");   // from disk, never from the pack
//   flash->play();
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "controls/skTrackBar.h"
#include "platform/FlashPlayer.h"
#include "resources/RHelpAction.h"

// The registration of the Flash control library at start-up. Our player is built in,
// and nothing a textbook brings is loaded or run: the file is only looked for, and
// its absence reports nothing. True when it is there.
bool RegisterOcx(const QString& fileName);

class TSkFlash : public platform::FlashPlayer {
  Q_OBJECT
public:
  explicit TSkFlash(QWidget* parent);

  static constexpr int PositionInterval = 600;  // ms

  QPointer<TSkTrackBar> TrackBar;
  QString Movie;  // the name of the movie loaded last, as it was given
  QTimer PositionTimer;
  QPointer<QMenu> PopupMenu;  // shown on a right click while the player's own menu is off

  // A movie that is not on disk is reported ("Не найден файл ") and the one shown stays.
  void LoadMovie(const QString& fileName);
  // The authors' Flash viewer ("ViewFlash") on the movie at its frame, else the movie
  // opened by the desktop; nothing when the program runs from a CD-ROM.
  void ViewMovie();
  void LinkTrackBar(TSkTrackBar* bar);
  // Stops a playing movie; resumes a stopped one from the frame before the current.
  void Pause();

signals:
  void ActionRaised(const RHelpAction& action);

private:
  void raiseCommand(const QString& command);
  void followFrame();
  void trackPressed();
  void trackReleased();
  void startFollowing();
};
