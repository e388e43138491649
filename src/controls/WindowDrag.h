#pragma once
// Moving and resizing a top-level window with the mouse: the window system does it
// when it can (QWindow::startSystemMove/Resize); otherwise the window follows the
// mouse until the button is released.
#include <QPoint>
#include <Qt>

class QWidget;

// Starts moving `window`; `pressAt` is the global position of the press.
void StartWindowMove(QWidget& window, const QPoint& pressAt);
// Starts resizing `window` at `edges`.
void StartWindowResize(QWidget& window, Qt::Edges edges, const QPoint& pressAt);
