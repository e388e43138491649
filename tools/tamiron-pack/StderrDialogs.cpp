/*
 * Sends the messages of the shared code to standard error and counts them, so that a command can
 * tell whether a failure has already been explained. Requests for a choice get a refusal at once,
 * so the tool never waits for a user.
 */
#include "StderrDialogs.h"

#include <cstdio>

void StderrDialogs::show(const QString& text) {
  QString line = text;
  // Shared messages may separate their lines with CR LF.
  line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stderr);
  ++shown_;
}

void StderrDialogs::message(const QString& text, const QFont*) {
  show(text);
}
void StderrDialogs::warning(const QString& text) {
  show(text);
}
void StderrDialogs::error(const QString& text) {
  show(text);
}
void StderrDialogs::failure(const QString& text) {
  show(text);
}
bool StderrDialogs::question(const QString& text, const QuestionForm&) {
  show(text);
  return false;
}
QString StderrDialogs::openFile(const QString&) {
  return QString();
}
QString StderrDialogs::saveFile(const QString&, const QString&) {
  return QString();
}

std::optional<platform::PrintChoice> StderrDialogs::print(platform::Printer&, int, int, int, int) {
  return std::nullopt;
}

std::optional<int> StderrDialogs::choosePage(int, int, const QFont*) {
  return std::nullopt;
}
