/*
 * Builds a stack of bars from caption=value lines and keeps them on one scale. LoadDiagram decodes
 * a file and hands its lines to SetData, which reads the values, finds the largest and makes the
 * bars through AddBar. The chart keeps the colours, sizes and fonts itself, so that a setter can
 * change the present bars and AddBar can give the same look to later ones. The align layout stacks
 * the bars from the top, and FitHeight sizes the chart to their count.
 */
#include "controls/skDiagram.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <cmath>
#include <vector>

#include "controls/VisibilityToggle.h"
#include "platform/AlignLayout.h"
#include "platform/Dialogs.h"
#include "platform/TextCodec.h"
#include "resources/Containment.h"
#include "resources/StringUtils.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;

}  // namespace

TskDiagram::TskDiagram(QWidget* parent)
    : QWidget(parent), captionFont_(TPoloska::NewDefaultFont()), numberFont_(TPoloska::NewDefaultFont()) {
  resize(kWidth, kHeight);
  new platform::AlignLayout(this);
}

void TskDiagram::SetCaptionFont(const TFont& font) {
  *captionFont_ = font;
  // The bars share this font object, so they need only a repaint.
  eachBar([](TPoloska& bar) { bar.update(); });
}

void TskDiagram::SetNumberFont(const TFont& font) {
  *numberFont_ = font;
  eachBar([](TPoloska& bar) { bar.update(); });
}

void TskDiagram::SetBarColor(const QColor& colour) {
  barColor_ = colour;
  eachBar([colour](TPoloska& bar) {
    bar.BarColor = colour;
    bar.update();
  });
}

void TskDiagram::SetSeparatorColor(const QColor& colour) {
  separatorColor_ = colour;
  eachBar([colour](TPoloska& bar) {
    bar.SeparatorColor = colour;
    bar.update();
  });
}

void TskDiagram::SetSeparatorHeight(int pixels) {
  separatorHeight_ = pixels;
  eachBar([pixels](TPoloska& bar) {
    bar.SeparatorHeight = pixels;
    bar.RefreshBar();
  });
}

void TskDiagram::SetMargin(int pixels) {
  margin_ = pixels;
  eachBar([pixels](TPoloska& bar) {
    bar.Margin = pixels;
    bar.RefreshBar();
  });
}

bool TskDiagram::LoadDiagram(const QString& fileName) {
  QFile file(ReadableDiskFile(fileName));
  if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
    platform::dialogs().failure(QStringLiteral("Не удаётся открыть файл диаграммы: ") +
                                QDir::toNativeSeparators(fileName));
    return false;
  }
  SetData(SplitLines(platform::decodeText(file.readAll())));
  return true;
}

void TskDiagram::SetData(const QStringList& lines) {
  // Hidden while the bars are made, so that they show at once; a hidden chart stays so.
  const bool shown = OwnVisible(*this);
  hide();
  ClearBars();
  struct TEntry {
    QString Caption;
    double Value;
  };
  std::vector<TEntry> entries;
  for (const QString& line : lines) {
    if (TrimBlanks(line).isEmpty()) continue;
    // Checked after the blank-line test, so blank lines behind the 1000th bar raise no message.
    if (entries.size() == size_t(kMaxBars)) {
      platform::dialogs().message(
          QStringLiteral("В диаграмме не больше %1 полос: остальные строки не показаны").arg(kMaxBars));
      break;
    }
    const QString caption = line.section(QLatin1Char('='), 0, 0);
    // A caption met again takes the value of its first line.
    entries.push_back({caption, ReadValue(ValueOfName(lines, caption))});
  }
  double largest = 0;
  for (const TEntry& entry : entries) largest = qMax(largest, entry.Value);
  // Set before any bar exists, so each starts on the final scale: values 178.7 and 91.7 give both
  // bars the maximum 178.7.
  SetMax(largest);
  for (const TEntry& entry : entries) AddBar(entry.Caption, entry.Value);
  FitHeight();
  if (parentWidget()) parentWidget()->repaint();
  setVisible(shown);
}

void TskDiagram::AddBar(const QString& caption, double value) {
  // Bars added one at a time may raise the scale: after 50, adding 80 sets the earlier bar's
  // maximum to 80, and adding 30 then leaves it there.
  SetMax(value);
  auto* bar = new TPoloska(this);
  bar->Background = BarBackground;
  bar->Maximum = maximum_;
  bar->SetValue(value);
  bar->Caption = caption;
  bar->BarColor = barColor_;
  bar->SeparatorColor = separatorColor_;
  bar->CaptionFont = captionFont_;
  bar->NumberFont = numberFont_;
  bar->SeparatorHeight = separatorHeight_;
  bar->Margin = margin_;
  platform::AlignLayout::of(this)->setAlign(bar, platform::Align::Top);
  bar->show();
  bars_.append(bar);
  bar->RefreshBar();
}

void TskDiagram::SetMax(double value) {
  if (value < maximum_) return;
  maximum_ = value;
  eachBar([value](TPoloska& bar) { bar.Maximum = value; });
}

void TskDiagram::SetLineHeight(int height) {
  lineHeight_ = height;
  eachBar([height](TPoloska& bar) { bar.resize(bar.width(), height); });
}

void TskDiagram::ClearBars() {
  qDeleteAll(bars_);
  bars_.clear();
  // The next data must find its own scale, since SetMax cannot go down.
  maximum_ = 0;
}

void TskDiagram::FitHeight() {
  // Multiplied in 64 bits so that a large line height cannot overflow, then clamped to the sizes a
  // widget may have: 5 bars of 20 give 100 pixels.
  resize(width(), int(qBound(qint64(0), qint64(bars_.size()) * lineHeight_, qint64(QWIDGETSIZE_MAX))));
}

void TskDiagram::RefreshBars() {
  eachBar([](TPoloska& bar) { bar.RefreshBar(); });
}

double TskDiagram::ReadValue(const QString& text, bool* ok) {
  const QString trimmed = TrimBlanks(text);
  bool read = false;
  double value = QLocale::system().toDouble(trimmed, &read);
  // The system locale goes first; if it rejects "178,7", the comma becomes a dot and the C locale
  // reads 178.7.
  if (!read) {
    QString dotted = trimmed;
    value = QLocale::c().toDouble(dotted.replace(QLatin1Char(','), QLatin1Char('.')), &read);
  }
  read = read && std::isfinite(value);
  if (ok) *ok = read;
  return read ? value : 0;
}

void TskDiagram::eachBar(const std::function<void(TPoloska&)>& step) {
  for (TPoloska* bar : bars_) step(*bar);
}
