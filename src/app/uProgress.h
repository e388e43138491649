#pragma once
// The small stay-on-top window that shows how far the generation or the check of a
// test has got: a progress bar "progress" and a label "label_massage", described by
// struct_progress.txt. The application drives it; its own commands do nothing.
#include <QPointer>
#include <QTimer>
#include <memory>

#include "controls/skForm.h"

class TSkStract;
class TSkLabel;
class TSkProgressBar;

class TfrmProgress : public TSkForm {
  Q_OBJECT
public:
  explicit TfrmProgress(QWidget* owner);
  ~TfrmProgress() override;

  TSkStract& Engine() const { return *engine_; }
  // The bar "progress" at `percent`; the description's lack of it was reported once.
  void SetPosition(int percent);
  // Paints "label_massage" at once, when the description has it.
  void RepaintLabel();

  QTimer RefreshTimer;

protected:
  // The pupil cannot close the window away while the application still feeds it.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  std::unique_ptr<TSkStract> engine_;
  QPointer<TSkProgressBar> bar_;
  QPointer<TSkLabel> label_;
};
