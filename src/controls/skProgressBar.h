#pragma once
// The progress bar, without a percentage text on it.
#include <QProgressBar>

class TSkProgressBar : public QProgressBar {
  Q_OBJECT
public:
  explicit TSkProgressBar(QWidget* parent);
};
