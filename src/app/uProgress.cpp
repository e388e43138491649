/*
 * Builds the progress window from its description and keeps its label painted. A 30 ms timer and
 * each showing of the window repaint the label directly, while the bar moves only when the caller
 * sets it.
 */
#include "app/uProgress.h"

#include <QCloseEvent>

#include "controls/skLabel.h"
#include "controls/skProgressBar.h"
#include "engine/skStract.h"
#include "types/ProgramTypes.h"

TfrmProgress::TfrmProgress(QWidget* owner) : TSkForm(owner) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  // Shown over the main window without taking the keyboard from it.
  setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(QStringLiteral("Progress"));
  resize(235, 112);
  engine_ = std::make_unique<TSkStract>(this, QStringLiteral("struct_progress.txt"), ProgramTypes());
  engine_->Build();
  engine_->OnHostAction = [](RHelpAction&) {};
  bar_ = engine_->Get<TSkProgressBar>(QStringLiteral("progress"));
  label_ = engine_->Find<TSkLabel>(QStringLiteral("label_massage"));
  RefreshTimer.setInterval(30);
  connect(&RefreshTimer, &QTimer::timeout, this, &TfrmProgress::RepaintLabel);
  RefreshTimer.start();
}

TfrmProgress::~TfrmProgress() {
  // Ends the engine while the window's other members still exist.
  engine_.reset();
}

void TfrmProgress::SetPosition(int percent) {
  if (bar_) bar_->setValue(percent);
}

void TfrmProgress::RepaintLabel() {
  if (label_) label_->repaint();
}

void TfrmProgress::closeEvent(QCloseEvent* event) {
  // Refusing the close and hiding instead keeps the window and its engine for the next showing.
  event->ignore();
  hide();
}

void TfrmProgress::showEvent(QShowEvent* event) {
  TSkForm::showEvent(event);
  RepaintLabel();
}
