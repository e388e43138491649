#pragma once
// One bar of a bar chart: its caption at the left, its value at the right and a
// stripe whose length is proportional to the value, over a strip along the bottom.
// Painted with plain fills and text; nothing is skinned. Usable alone or in a
// diagram, which shares its fonts with every bar.
//
//   TPoloska bar(parent);
//   bar.Caption = "Тихий";
//   bar.Maximum = 180;
//   bar.SetValue(178.7);
//   bar.RefreshBar();
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

#include "resources/StringUtils.h"

class TPoloska : public QWidget {
  Q_OBJECT

public:
  explicit TPoloska(QWidget* parent = nullptr);

  QString Caption = QStringLiteral("TPoloska");
  std::shared_ptr<TFont> CaptionFont;
  std::shared_ptr<TFont> NumberFont;
  QColor Background = QColor(128, 128, 128);
  QColor BarColor = QColor(255, 0, 0);
  QColor SeparatorColor = QColor(192, 192, 192);
  int SeparatorHeight = 2;
  int Margin = 2;
  double Maximum = 100.0;  // the value that fills the bar

  double Value() const { return value_; }
  // A value that is no finite number counts as 0.
  void SetValue(double value);
  // Pixels per unit of value; 0 while the maximum is 0.
  double Scale() const { return scale_; }
  // Right and bottom edges lie outside the rectangles, as on a canvas: a stripe from
  // x = 2 to x = 73 covers the pixels 2 to 72.
  const QRect& TextRect() const { return textRect_; }
  const QRect& BarRect() const { return barRect_; }
  const QRect& SeparatorRect() const { return separatorRect_; }
  // The stripe's width as painted: 0 for a value of 0 or one that ends left of it.
  int DrawnLength() const;
  // The value as the last paint wrote it.
  QString NumberText() const { return numberText_; }

  void Relayout(int width, int height);
  void RefreshBar();

  // A white Verdana of its own, which the captions and numbers start with.
  static std::shared_ptr<TFont> NewDefaultFont();
  // The shortest general form of the value, up to 15 significant digits, with the
  // system's decimal separator.
  static QString FormatValue(double value);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  double scale_ = 0;
  double value_ = 0;
  QRect textRect_;
  QRect barRect_;
  QRect separatorRect_;
  QString numberText_;
};
