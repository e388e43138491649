#pragma once
// Messages, hints and HTML wrapping that many parts of the system share. The message
// window is built with the program's types (ProgramTypes).
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include "resources/HtmlWrap.h"  // WrapHtmlHead, WrapHtmlTail
#include "resources/StringUtils.h"

class QWidget;

// Shows `text` modally: in the window of struct_message.txt when the resources hold
// it, else in a plain message box with `font`. "#13#10" (any case) breaks the line.
void ShowSkinnedMessage(const QString& text, const TFont* font = nullptr);
// Asks `text` through the dialog seam, true for yes: in the window of
// struct_message.txt when it has the buttons but_yes and but_no (shown in place of
// its other buttons; the window's result 6 is yes, anything else no), else in a
// plain question box. "#13#10" breaks the line.
bool ShowSkinnedQuestion(const QString& text);

// What the platform prepared for the hint of the control under the mouse.
struct THintInfo {
  QWidget* Control = nullptr;
  QString HintText;
  QPoint CursorPos;  // in the control
  QRect CursorRect;  // where the hint stays valid, in the control
  QPoint HintPos;    // on the screen
};
// A list box item whose text is wider than the box shows that text as a hint lying
// over the item; every other hint is left as it was. True when it changed the hint.
bool ShowListHint(THintInfo& info);
// Makes ShowListHint the application's hint handler; a second call does nothing.
void InstallListHint();
