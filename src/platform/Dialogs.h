#pragma once
// The dialog seam: every modal question or message the program shows goes through
// the installed Dialogs object, so tests can record and script them.
#include <QFont>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ScopedSeam.h"

namespace platform {

class Printer;

// What the user chose in a print dialog.
struct PrintChoice {
  bool range = false;  // a from..to range was chosen (otherwise: all pages)
  int from = 1;
  int to = 1;
  QString printer;     // the printer chosen; empty: the one proposed
  QString outputFile;  // the PDF printer's file; empty: the one proposed
};

class Dialogs {
public:
  virtual ~Dialogs() = default;
  // A plain modal message with one OK button; `font` is optional.
  virtual void message(const QString& text, const QFont* font = nullptr) = 0;
  // A warning dialog with one OK button.
  virtual void warning(const QString& text) = 0;
  // An error dialog: error icon, one button "Да".
  virtual void error(const QString& text) = 0;
  // The report of an operation that failed (a page not found, a file not written):
  // error icon, one OK button.
  virtual void failure(const QString& text) = 0;
  // A question with the answers yes and no; true for yes. `form`, when given, shows
  // the question in a window of the program's own and gives the answer, or nothing
  // when it cannot; the plain question box is shown then.
  using QuestionForm = std::function<std::optional<bool>()>;
  virtual bool question(const QString& text, const QuestionForm& form = {}) = 0;
  // The open-file dialog; `filter` is a wildcard such as "*.txt". Empty when cancelled.
  virtual QString openFile(const QString& filter) = 0;
  // The save-file dialog. Empty when cancelled.
  virtual QString saveFile(const QString& filter, const QString& suggestedName) = 0;
  // The print dialog with page numbers allowed. It shows the printers of `printer`
  // with the chosen one and, for the PDF printer, its proposed file; the answer goes
  // into `printer`, so that printing asks nothing more. Nothing when cancelled.
  virtual std::optional<PrintChoice> print(Printer& printer, int minPage, int maxPage, int fromPage,
                                           int toPage) = 0;
  // The page-choice dialog ("Перейти на страницу"). Nothing when cancelled.
  virtual std::optional<int> choosePage(int current, int maximum, const QFont* font = nullptr) = 0;
};

// The installed dialogs; a Qt implementation until a test installs another.
Dialogs& dialogs();
// Installs `d` and returns the previous one.
std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> d);

// The Qt implementation (QMessageBox, QFileDialog, QPrintDialog).
class QtDialogs : public Dialogs {
public:
  void message(const QString& text, const QFont* font) override;
  void warning(const QString& text) override;
  void error(const QString& text) override;
  void failure(const QString& text) override;
  bool question(const QString& text, const QuestionForm& form) override;
  QString openFile(const QString& filter) override;
  QString saveFile(const QString& filter, const QString& suggestedName) override;
  std::optional<PrintChoice> print(Printer& printer, int minPage, int maxPage, int fromPage,
                                   int toPage) override;
  std::optional<int> choosePage(int current, int maximum, const QFont* font) override;
};

// Records everything shown and answers from scripted queues (empty queue: cancel; for
// questions: yes, so that whatever asks goes on as it would without asking). A
// question's own window is never shown. Where nobody is there to agree, the shell is
// a recording one too: nothing starts. A print answer that names a printer
// or a file puts them into the printer seam.
class RecordingDialogs : public Dialogs {
public:
  enum class Kind { Message, Warning, Error, Failure, Question, OpenFile, SaveFile, Print, ChoosePage };
  struct Shown {
    Kind kind;
    QString text;
  };
  std::vector<Shown> shown;
  std::deque<bool> questionAnswers;
  std::deque<QString> openFileAnswers;
  std::deque<QString> saveFileAnswers;
  std::deque<std::optional<PrintChoice>> printAnswers;
  std::deque<std::optional<int>> pageAnswers;

  // Texts of the shown entries of one kind, in order.
  QStringList texts(Kind kind) const;
  // Texts of messages, warnings, errors and failures, in order.
  QStringList allMessages() const;
  static QString kindName(Kind kind);  // "message", "warning", "error", ...

  void message(const QString& text, const QFont* font) override;
  void warning(const QString& text) override;
  void error(const QString& text) override;
  void failure(const QString& text) override;
  bool question(const QString& text, const QuestionForm& form) override;
  QString openFile(const QString& filter) override;
  QString saveFile(const QString& filter, const QString& suggestedName) override;
  std::optional<PrintChoice> print(Printer& printer, int minPage, int maxPage, int fromPage,
                                   int toPage) override;
  std::optional<int> choosePage(int current, int maximum, const QFont* font) override;
};

using ScopedRecordingDialogs = ScopedSeam<Dialogs, RecordingDialogs, &installDialogs>;

}  // namespace platform
