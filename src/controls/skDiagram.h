#pragma once
// The bar chart (description type `diagram`): one bar per line of a small data file
// of caption=value lines, the bars in data order from the top, each as long as its
// value against a maximum they share.
//
//   TskDiagram chart(parent);
//   chart.SetData({"Тихий=178,7", "Атлантический=91,7"});
//   chart.Bars().front()->DrawnLength();
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "controls/uPoloska.h"

class TskDiagram : public QWidget {
  Q_OBJECT

public:
  // More bars than this are not drawn: a chart that long shows nothing readable.
  static constexpr int kMaxBars = 1000;

  explicit TskDiagram(QWidget* parent = nullptr);

  int LineHeight() const { return lineHeight_; }
  double Maximum() const { return maximum_; }
  const QList<TPoloska*>& Bars() const { return bars_; }

  // The fonts every bar shares: a change shows on every bar.
  const TFont& CaptionFont() const { return *captionFont_; }
  const TFont& NumberFont() const { return *numberFont_; }
  void SetCaptionFont(const TFont& font);
  void SetNumberFont(const TFont& font);
  // Given to every bar, those present too.
  QColor BarBackground = QColor(128, 128, 128);
  QColor BarColor() const { return barColor_; }
  QColor SeparatorColor() const { return separatorColor_; }
  int SeparatorHeight() const { return separatorHeight_; }
  int Margin() const { return margin_; }
  void SetBarColor(const QColor& colour);
  void SetSeparatorColor(const QColor& colour);
  void SetSeparatorHeight(int pixels);
  void SetMargin(int pixels);

  // Reads the file from disk (never from the pack) and shows its lines; a file that
  // cannot be read is reported and the bars stay. False then.
  bool LoadDiagram(const QString& fileName);
  // All bars rebuilt from caption=value lines; a caption met again takes the value of
  // its first line, and a value that does not read counts as 0.
  void SetData(const QStringList& lines);
  void AddBar(const QString& caption, double value);
  // Raises the maximum, never lowers it; the bars take it at their next layout.
  void SetMax(double value);
  void SetLineHeight(int height);
  void ClearBars();
  // As tall as its bars at the line height.
  void FitHeight();
  // Every bar laid out again at its size.
  void RefreshBars();

  // A decimal number with either separator; 0 when it does not read or is not finite
  // (`ok` then false).
  static double ReadValue(const QString& text, bool* ok = nullptr);

private:
  void eachBar(const std::function<void(TPoloska&)>& step);

  int lineHeight_ = 20;
  double maximum_ = 0;
  QList<TPoloska*> bars_;
  std::shared_ptr<TFont> captionFont_;
  std::shared_ptr<TFont> numberFont_;
  QColor barColor_ = QColor(255, 0, 0);
  QColor separatorColor_ = QColor(192, 192, 192);
  int separatorHeight_ = 2;
  int margin_ = 2;
};
