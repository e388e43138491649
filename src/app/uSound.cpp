#include "app/uSound.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <QUrl>

#include "app/TextFormat.h"
#include "controls/skLabel.h"
#include "controls/skSpButton.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "resources/Containment.h"
#include "resources/skCommand.h"
#include "types/ProgramTypes.h"

namespace {

constexpr int kLoadingLimitMs = 5000;
const QString kNoSoundOutput = QStringLiteral(
    "Звук не может прозвучать: не найдено устройство для воспроизведения. Подключите колонки или наушники "
    "и попробуйте ещё раз. Прослушивание не засчитано.");

}  // namespace

TfrmSound::TfrmSound(QWidget* owner)
    : TSkForm(owner), SoundOutputPresent([] { return !QMediaDevices::audioOutputs().isEmpty(); }) {
  setWindowTitle(QStringLiteral("Sound"));
  resize(696, 480);
  Player.setAudioOutput(&audio_);
  connect(&Player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
    if (!opening_) ReportPlayerError(text);
  });
  engine_ = std::make_unique<TSkStract>(this, QStringLiteral("struct_sound.txt"), ProgramTypes());
  engine_->Build();
  engine_->OnHostAction = [this](RHelpAction& action) { SoundCommand(action); };
}

TfrmSound::~TfrmSound() {
  engine_.reset();
}

void TfrmSound::ShowListens() {
  if (TSkSpeedButton* play = engine_->Get<TSkSpeedButton>(QStringLiteral("but_play")))
    play->setEnabled(ListensLeft != 0);
  const QString word = ListensLeft == 1  ? QStringLiteral("раз")
                       : ListensLeft > 1 ? QStringLiteral("раза")
                                         : QString();
  TSkLabel* label = engine_->Get<TSkLabel>(QStringLiteral("label_sound"));
  if (!label) return;
  if (captionPattern_.isEmpty()) captionPattern_ = label->FullCaption;
  label->SetFullCaption(FormatText(captionPattern_, {QString::number(ListensLeft), word}));
}

void TfrmSound::SoundCommand(RHelpAction& action) {
  const TSkCommand command(action.Command);
  if (command.Count() == 0 || command.Items.front().Name != QLatin1String("play")) return;
  if (!SoundOutputPresent()) {
    platform::dialogs().warning(kNoSoundOutput);
    return;
  }
  --ListensLeft;
  ShowListens();
  Play();
}

void TfrmSound::Play() {
  // The sound is a file beside the program, never read from the pack.
  const QString file = ReadableDiskFile(FileName);
  if (file.isEmpty()) {
    platform::dialogs().failure(QStringLiteral("Не найден файл звука: ") + FileName);
    return;
  }
  errorReported_ = false;
  opening_ = true;
  Player.setSource(QUrl::fromLocalFile(file));
  // The player loads in the background; waiting for it makes the opening end as a
  // plain open does, so a file it cannot open is known before the window closes.
  if (Player.mediaStatus() == QMediaPlayer::LoadingMedia) {
    QEventLoop loading;
    connect(&Player, &QMediaPlayer::mediaStatusChanged, &loading,
            [&loading](QMediaPlayer::MediaStatus status) {
              if (status != QMediaPlayer::LoadingMedia) loading.quit();
            });
    // A player that never ends loading must not hold the window forever.
    QTimer::singleShot(kLoadingLimitMs, &loading, &QEventLoop::quit);
    loading.exec(QEventLoop::ExcludeUserInputEvents);
  }
  opening_ = false;
  // The status alone: the error of a failed opening stays set while the next one loads.
  if (Player.mediaStatus() == QMediaPlayer::InvalidMedia) {
    ReportPlayerError(Player.errorString());
    return;
  }
  Player.play();
  close();
}

void TfrmSound::ReportPlayerError(const QString& text) {
  if (errorReported_) return;
  errorReported_ = true;
  QString message = QStringLiteral("Не удалось воспроизвести звук ") + FileName;
  if (!text.isEmpty()) message += QStringLiteral(": ") + text;
  platform::dialogs().failure(message);
}
