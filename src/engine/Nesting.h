#pragma once
// What is being performed right now, across every engine of the program (all of it
// runs on the user-interface thread): how deep command strings nest, which controls
// are handling their action, which descriptions are being built or shown. A textbook
// can make commands call themselves (a button that clicks itself, a window that shows
// itself at its start); these tell the engine when to refuse.
#include <QObject>
#include <QPointer>
#include <QString>

// One level of nested command performance for its lifetime.
class TSkPerformanceLevel {
public:
  // Deeper than this, a command string is refused.
  static constexpr int MaxDepth = 32;

  TSkPerformanceLevel();
  ~TSkPerformanceLevel();
  TSkPerformanceLevel(const TSkPerformanceLevel&) = delete;
  TSkPerformanceLevel& operator=(const TSkPerformanceLevel&) = delete;

  bool TooDeep() const;
  // True for the first refusal since the outermost level began: one box tells it,
  // however often the same loop is refused on the way back.
  static bool FirstRefusal();
};

// A control handling its action for its lifetime.
class TSkHandledControl {
public:
  explicit TSkHandledControl(QObject* control);
  ~TSkHandledControl();
  TSkHandledControl(const TSkHandledControl&) = delete;
  TSkHandledControl& operator=(const TSkHandledControl&) = delete;

  static bool IsHandled(const QObject* control);

private:
  QPointer<QObject> control_;
};

// A description being built or shown as a window for its lifetime.
class TSkOpenDescription {
public:
  explicit TSkOpenDescription(const QString& description);
  ~TSkOpenDescription();
  TSkOpenDescription(const TSkOpenDescription&) = delete;
  TSkOpenDescription& operator=(const TSkOpenDescription&) = delete;

  // Names are compared whatever their letter case, separators and "." or ".." steps.
  static bool IsOpen(const QString& description);

private:
  QString key_;
};

// A command text cut short for a message.
QString CommandExcerpt(const QString& text);
