#pragma once
// The sound window: a play button "but_play" and a label "label_sound" that tells how
// many more times the sound may be heard, described by struct_sound.txt. Pressing
// play spends one listen, starts the sound and closes the window; the sound plays on.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>
#include <functional>
#include <memory>

#include "controls/skForm.h"

class TSkStract;

class TfrmSound : public TSkForm {
  Q_OBJECT
public:
  explicit TfrmSound(QWidget* owner);
  ~TfrmSound() override;

  // The file the play button opens: a file on disk.
  QString FileName;
  int ListensLeft = 0;
  QMediaPlayer Player;
  // Whether the machine has a sound output; without one, play spends no listen.
  std::function<bool()> SoundOutputPresent;

  TSkStract& Engine() const { return *engine_; }
  // The play button enabled while listens are left, and the label telling how many.
  void ShowListens();
  void SoundCommand(RHelpAction& action);

private:
  void Play();
  void ReportPlayerError(const QString& text);

  QAudioOutput audio_;
  bool opening_ = false;        // the player's errors are looked at once the opening ends
  bool errorReported_ = false;  // one message for each opening, however many errors follow
  QString captionPattern_;      // the label's own caption, the first time it is needed
  std::unique_ptr<TSkStract> engine_;
};
