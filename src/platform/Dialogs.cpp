/*
 * Shows modal messages, questions and file, print and page dialogs through one replaceable object.
 * Callers reach it by dialogs(), which returns the object held in a function-local static: a
 * QtDialogs at first, until installDialogs() swaps in another. QtDialogs blocks in a Qt dialog
 * parented to the active window and turns a cancel into an empty string or no value.
 * RecordingDialogs opens no window: it appends each request to `shown` and takes answers, where
 * one is needed, from the front of a queue.
 */
#include "platform/Dialogs.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/Printer.h"

namespace platform {

namespace {

std::unique_ptr<Dialogs>& current() {
  // Created on first use, so it does not depend on the order in which statics of other units are
  // set up.
  static std::unique_ptr<Dialogs> d = std::make_unique<QtDialogs>();
  return d;
}

// An empty queue gives T's empty value: an empty string or no value, which stands for a cancel.
// For bool that would be false, a no, so question() handles its queue itself.
template <class T>
T takeFront(std::deque<T>& q) {
  T v{};
  if (q.empty()) return v;
  std::swap(v, q.front());
  q.pop_front();
  return v;
}

void showBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButton button,
             const QString& buttonText, const QFont* font) {
  QMessageBox box(icon, QApplication::applicationDisplayName(), text, button, QApplication::activeWindow());
  if (!buttonText.isEmpty()) box.button(button)->setText(buttonText);
  if (font) box.setFont(*font);
  box.exec();
}

}  // namespace

Dialogs& dialogs() {
  return *current();
}

std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> d) {
  // After the swap `d` holds the former object, so the caller can put it back later. Null must not
  // be installed, as dialogs() dereferences the pointer.
  std::swap(current(), d);
  return d;
}

void QtDialogs::message(const QString& text, const QFont* font) {
  showBox(QMessageBox::NoIcon, text, QMessageBox::Ok, QString(), font);
}

void QtDialogs::warning(const QString& text) {
  showBox(QMessageBox::Warning, text, QMessageBox::Ok, QString(), nullptr);
}

void QtDialogs::error(const QString& text) {
  showBox(QMessageBox::Critical, text, QMessageBox::Yes, QStringLiteral("Да"), nullptr);
}

void QtDialogs::failure(const QString& text) {
  showBox(QMessageBox::Critical, text, QMessageBox::Ok, QString(), nullptr);
}

bool QtDialogs::question(const QString& text, const QuestionForm& form) {
  // A form that gives no value falls through to the plain box; a false is an answer and is
  // returned.
  if (form)
    if (const std::optional<bool> answer = form()) return *answer;
  QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
  // Enter must not agree by accident.
  box.setDefaultButton(QMessageBox::No);
  // Closing the box or pressing Escape counts as no, since No is its one rejecting button.
  return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::openFile(const QString& filter) {
  return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), filter);
}

QString QtDialogs::saveFile(const QString& filter, const QString& suggestedName) {
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), suggestedName, filter);
}

std::optional<PrintChoice> QtDialogs::print(Printer& printer, int minPage, int maxPage, int fromPage,
                                            int toPage) {
  QPrinter* qprinter = printer.qprinter();
  if (!qprinter) return std::nullopt;
  // The dialog shows the printer's own choice and file, and writes the answer back.
  QPrintDialog dialog(qprinter, QApplication::activeWindow());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setMinMax(minPage, maxPage);
  qprinter->setFromTo(fromPage, toPage);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  PrintChoice choice;
  // For a proposal of 1 to 10, choosing pages 3 to 5 gives range true, 3 and 5; choosing all pages
  // gives range false and the proposed 1 and 10.
  choice.range = dialog.printRange() == QAbstractPrintDialog::PageRange;
  choice.from = choice.range ? dialog.fromPage() : fromPage;
  choice.to = choice.range ? dialog.toPage() : toPage;
  choice.printer = printer.printerName();
  choice.outputFile = printer.outputFile();
  return choice;
}

std::optional<int> QtDialogs::choosePage(int current, int maximum, const QFont* font) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("Перейти на страницу"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(QStringLiteral("Перейти на страницу"), &dialog);
  if (font) label->setFont(*font);
  auto* spin = new QSpinBox(&dialog);
  // The range comes before the value, because a spin box starts with 0..99 and would cut page 150
  // to 99. A maximum of 0 still gives the valid range 1..1.
  spin->setRange(1, qMax(1, maximum));
  spin->setValue(current);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Enter in the spin box accepts like "Ok".
  QObject::connect(spin, &QSpinBox::editingFinished, &dialog, [&dialog, spin] {
    // editingFinished also comes when the focus leaves the spin box; without this test a click on
    // "Отмена" could accept the dialog.
    if (spin->hasFocus()) dialog.accept();
  });
  layout->addWidget(label);
  layout->addWidget(spin);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return spin->value();
}

QStringList RecordingDialogs::texts(Kind kind) const {
  QStringList out;
  for (const Shown& s : shown)
    if (s.kind == kind) out << s.text;
  return out;
}

QStringList RecordingDialogs::allMessages() const {
  QStringList out;
  for (const Shown& s : shown)
    if (s.kind == Kind::Message || s.kind == Kind::Warning || s.kind == Kind::Error ||
        s.kind == Kind::Failure)
      out << s.text;
  return out;
}

QString RecordingDialogs::kindName(Kind kind) {
  switch (kind) {
    case Kind::Message:
      return QStringLiteral("message");
    case Kind::Warning:
      return QStringLiteral("warning");
    case Kind::Error:
      return QStringLiteral("error");
    case Kind::Failure:
      return QStringLiteral("failure");
    case Kind::Question:
      return QStringLiteral("question");
    case Kind::OpenFile:
      return QStringLiteral("open_file");
    case Kind::SaveFile:
      return QStringLiteral("save_file");
    case Kind::Print:
      return QStringLiteral("print");
    case Kind::ChoosePage:
      return QStringLiteral("choose_page");
  }
  return QString();
}

void RecordingDialogs::message(const QString& text, const QFont*) {
  shown.push_back({Kind::Message, text});
}
void RecordingDialogs::warning(const QString& text) {
  shown.push_back({Kind::Warning, text});
}
void RecordingDialogs::error(const QString& text) {
  shown.push_back({Kind::Error, text});
}
void RecordingDialogs::failure(const QString& text) {
  shown.push_back({Kind::Failure, text});
}

// Recorded before the queue is looked at, so questions without a scripted answer show up too. The
// form is ignored.
bool RecordingDialogs::question(const QString& text, const QuestionForm&) {
  shown.push_back({Kind::Question, text});
  if (questionAnswers.empty()) return true;
  const bool answer = questionAnswers.front();
  questionAnswers.pop_front();
  return answer;
}

QString RecordingDialogs::openFile(const QString& filter) {
  shown.push_back({Kind::OpenFile, filter});
  return takeFront(openFileAnswers);
}

QString RecordingDialogs::saveFile(const QString& filter, const QString& suggestedName) {
  shown.push_back({Kind::SaveFile, filter + QLatin1Char(' ') + suggestedName});
  return takeFront(saveFileAnswers);
}

std::optional<PrintChoice> RecordingDialogs::print(Printer& printer, int minPage, int maxPage, int fromPage,
                                                   int toPage) {
  // Pages 3 to 5 proposed out of 1 to 10 are recorded as "1-10 3-5". The file is added before the
  // answer is applied, so it is the proposed one.
  QString text = QStringLiteral("%1-%2 %3-%4").arg(minPage).arg(maxPage).arg(fromPage).arg(toPage);
  if (printer.printerName() == kPdfPrinterName) text += QLatin1Char(' ') + printer.outputFile();
  shown.push_back({Kind::Print, text});
  std::optional<PrintChoice> answer = takeFront(printAnswers);
  // An empty queue and a scripted cancel look alike here, and both leave the printer's choice and
  // file untouched.
  if (!answer) return answer;
  // An empty field keeps the printer's setting and stays empty in the returned choice, while
  // QtDialogs fills both fields from the printer.
  if (!answer->printer.isEmpty()) printer.selectPrinter(answer->printer);
  if (!answer->outputFile.isEmpty()) printer.setOutputFile(answer->outputFile);
  return answer;
}

std::optional<int> RecordingDialogs::choosePage(int current, int maximum, const QFont*) {
  // Recorded as given, such as "3/10"; the scripted page is not checked against the maximum.
  shown.push_back({Kind::ChoosePage, QStringLiteral("%1/%2").arg(current).arg(maximum)});
  return takeFront(pageAnswers);
}

}  // namespace platform
