#pragma once
// The system's messages for a command-line tool: written to standard error as
// UTF-8; questions are answered as if cancelled.
#include "platform/Dialogs.h"

class StderrDialogs : public platform::Dialogs {
public:
  int messagesShown() const { return shown_; }

  void message(const QString& text, const QFont* font) override;
  void warning(const QString& text) override;
  void error(const QString& text) override;
  void failure(const QString& text) override;
  bool question(const QString& text, const QuestionForm& form) override;
  QString openFile(const QString& filter) override;
  QString saveFile(const QString& filter, const QString& suggestedName) override;
  std::optional<platform::PrintChoice> print(platform::Printer& printer, int minPage, int maxPage,
                                             int fromPage, int toPage) override;
  std::optional<int> choosePage(int current, int maximum, const QFont* font) override;

private:
  void show(const QString& text);
  int shown_ = 0;
};
