/*
 * Collects the ids by text matching, without building a document: one pattern isolates the tag of
 * a control, the other finds the id among its attributes.
 */
#include "app/TestQuestions.h"

#include <QRegularExpression>

QStringList FormControlIds(const QString& html) {
  static const QRegularExpression tag(QStringLiteral(R"re(<\s*(?:input|select|textarea)\b([^>]*)>)re"),
                                      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression id(
      QStringLiteral(R"re((?:^|\s)id\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
      QRegularExpression::CaseInsensitiveOption);
  QStringList ids;
  for (const QRegularExpressionMatch& control : tag.globalMatch(html)) {
    const QRegularExpressionMatch m = id.match(control.captured(1));
    if (!m.hasMatch()) continue;
    // One group matches, depending on the quotes; id="" still counts and adds an empty id.
    for (int group = 1; group <= 3; ++group)
      if (m.capturedStart(group) >= 0) ids << m.captured(group);
  }
  return ids;
}
