#pragma once
// The skinned frame of a window: a border that resizes the window and a caption bar
// with the system-menu button, the caption, and the help, minimize, maximize/restore
// and close buttons. Everything is drawn by the style sheet in force: the parts are
// TSkFrame, TSkCaptionBar, QLabel#skCaptionText and TSkCaptionButton with the object
// names skSystemMenuButton, skHelpButton, skMinimizeButton, skMaximizeButton,
// skRestoreButton and skCloseButton. The border's width is the property BorderWidth
// (qproperty-BorderWidth in a style sheet).
#include <QAbstractButton>
#include <QFrame>
#include <QPointer>

class QLabel;
class QMenu;

// Not a QToolButton, so that a theme's rules for the textbook's tool buttons leave
// the caption's buttons alone; style sheets reach it by its own class name.
class TSkCaptionButton : public QAbstractButton {
  Q_OBJECT
public:
  TSkCaptionButton(const QString& name, const QString& tip, QWidget* parent);
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
};

class TSkCaptionBar : public QFrame {
  Q_OBJECT
public:
  explicit TSkCaptionBar(QWidget* parent);

signals:
  void DragStarted(const QPoint& globalPos);
  void DoubleClicked();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class TSkFrame : public QFrame {
  Q_OBJECT
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
public:
  enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8, biClose = 16 };
  Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)

  // Lays itself over the whole of `window`.
  explicit TSkFrame(QWidget& window);

  TSkFrame::TBorderIcons BorderIcons() const { return icons_; }
  void SetBorderIcons(TBorderIcons icons);
  // With no caption bar and no border the body takes the whole window.
  bool CaptionHidden() const { return captionHidden_; }
  void SetCaptionHidden(bool hidden);
  // Dragging the border resizes the window.
  bool Sizeable() const { return sizeable_; }
  void SetSizeable(bool b) { sizeable_ = b; }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  // The menu the system-menu button opens.
  QMenu* SystemMenuLink() const { return systemMenuLink_; }
  void SetSystemMenuLink(QMenu* menu) { systemMenuLink_ = menu; }

  bool IsMaximized() const;
  // Both toggle: maximize restores a maximized window, minimize a minimized one.
  void Maximize();
  void Minimize();
  void SuspendPaint();
  void ResumePaint();
  // The opening animation: a short fade, or a slide for effects named "slide".
  void Animate(const QString& effect);

  // The client area, where the page set lives.
  QWidget* Body() const { return body_; }
  TSkCaptionBar* CaptionBar() const { return captionBar_; }
  QLabel* CaptionText() const { return captionText_; }
  TSkCaptionButton* Button(TBorderIcon icon) const;
  // Lays out the caption bar and the body for the window's size now (also while hidden).
  void Arrange();
  // Shows the buttons of the border icons for the window's state.
  void UpdateButtons();
  // The window calls this once it has laid itself out for a new size.
  void WindowResized() { emit Resized(); }

signals:
  void HelpClicked();
  // Before the window becomes maximized (true) or leaves that state (false).
  void Maximizing(bool toMaximized);
  // The window's size changed.
  void Resized();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  Qt::Edges edgesAt(const QPoint& pos) const;
  void showSystemMenu();

  QWidget& window_;
  TSkCaptionBar* captionBar_;
  QLabel* captionText_;
  TSkCaptionButton* systemMenuButton_;
  TSkCaptionButton* helpButton_;
  TSkCaptionButton* minimizeButton_;
  TSkCaptionButton* maximizeButton_;
  TSkCaptionButton* restoreButton_;
  TSkCaptionButton* closeButton_;
  QWidget* body_;
  TBorderIcons icons_ = TBorderIcons(biSystemMenu | biMinimize | biMaximize | biClose);
  bool captionHidden_ = false;
  bool sizeable_ = true;
  int borderWidth_ = 4;
  QPointer<QMenu> systemMenuLink_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TSkFrame::TBorderIcons)
