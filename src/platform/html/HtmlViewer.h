#pragma once
// The HTML viewer of the platform layer: shows a page with litehtml, keeps a history,
// follows links, selects and copies text, stands Qt widgets in for the form elements
// near the view and leads Tab through them, and cuts the page into printer pages. It
// has no scroll bars of its own: its owner puts bars beside it and keeps them in line
// through the ranges, positions and signals.
// Every file it reads comes through its HtmlSource.
#include <QColor>
#include <QPicture>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/html/HtmlFormControl.h"
#include "platform/html/HtmlHistory.h"
#include "platform/html/HtmlPrintLayout.h"
#include "platform/html/HtmlSource.h"

class QMenu;

namespace litehtml {
class element;
}

namespace platform {

namespace html {
class FormControls;
class HtmlPage;
class TextSelection;
class TileCache;
struct PageLink;
}  // namespace html

enum class HtmlProgressStage { Starting, Running, Ending };

struct HtmlScrollRange {
  int minimum = 0;
  int maximum = 0;    // the extent of the page
  int largeStep = 0;  // the extent of the view
  int smallStep = 0;
};

class HtmlViewer : public QWidget {
  Q_OBJECT

public:
  // Gets the raw href of a clicked link as written in the page; true when it handled
  // the click, so the viewer does nothing more.
  using HotSpotClickHandler = std::function<bool(const QString& href)>;
  // Called for every printed page after its content, with the painter in printer
  // pixels at the top left corner of the printable area, the page number (from 1) and
  // the printable width in printer pixels.
  using PrintHeaderPainter = std::function<void(QPainter* painter, int pageNumber, int pageWidth)>;

  explicit HtmlViewer(std::unique_ptr<HtmlSource> source, QWidget* parent = nullptr);
  ~HtmlViewer() override;

  HtmlSource& source() const { return *source_; }

  // Loads a page by file name ("lesson.htm#part"): the name must exist in the source;
  // the current file becomes the name resolved against the current file's folder (or,
  // when nothing exists there, the application folder); the content is read under the
  // name as given. The page goes into the history. A name that does not exist is
  // reported through the dialog seam ("Не найден файл (HtmlView): " and the name) and
  // leaves page, history and position as they were; false then.
  bool loadFile(const QString& fileName);
  // Shows HTML text; relative references are resolved against the folder of
  // `baseFile` (a file, or a folder with its trailing "\"), which becomes the current
  // file. An empty base resolves against the application folder. Not in the history.
  void loadText(const QString& html, const QString& baseFile);
  void loadText(const QString& html) { loadText(html, QString()); }
  QString currentFile() const { return currentFile_; }
  QString documentTitle() const;

  // Defaults for pages that do not set their own; a change shows the page again.
  QString defFontName() const { return defFontName_; }
  void setDefFontName(const QString& family);
  int defFontSize() const { return defFontSize_; }  // points
  void setDefFontSize(int points);
  QColor defBackground() const { return defBackground_; }
  void setDefBackground(const QColor& color);
  // With NoSelect on, the mouse selects no text and select-all does nothing.
  bool noSelect() const { return noSelect_; }
  void setNoSelect(bool on);

  // History: index 0 is the newest page.
  int historyMaxCount() const { return history_.maxCount(); }
  void setHistoryMaxCount(int count);
  int historyCount() const { return history_.count(); }
  QStringList history() const;       // file names
  QStringList titleHistory() const;  // document titles
  int historyIndex() const { return history_.index(); }
  // Shows the history entry; an index outside the history or equal to the current one
  // is ignored.
  void setHistoryIndex(int index);

  // Scrolling, in pixels of the page.
  int horizontalPosition() const { return scroll_.x(); }
  void setHorizontalPosition(int x);
  int verticalPosition() const { return scroll_.y(); }
  void setVerticalPosition(int y);
  // The vertical position; 0 is the top of the page.
  void setDocumentPosition(int y) { setVerticalPosition(y); }
  HtmlScrollRange horizontalRange() const;
  HtmlScrollRange verticalRange() const;
  QSize documentSize() const;
  // Scrolls to the element named `name` (name or id attribute); false when the page
  // has none.
  bool scrollToAnchor(const QString& name);

  // Selection.
  void selectAll();
  void clearSelection();
  bool hasSelection() const;
  QString selectedText() const;
  void copyToClipboard() const;

  // Links and menus.
  void setHotSpotClickHandler(HotSpotClickHandler handler) { hotSpotClick_ = std::move(handler); }
  // The menu popped up on a right click; null for none. Not owned.
  void setContextMenu(QMenu* menu) { contextMenu_ = menu; }
  QMenu* contextMenu() const { return contextMenu_; }

  // The form controls of the page, in page order, each with its state; only those near
  // the view have widgets.
  const std::vector<std::unique_ptr<HtmlFormControl>>& formControls() const;

  // Printing. A print scale s draws the content 1/s times as large.
  double printScale() const { return printScale_; }
  void setPrintScale(double scale);
  void setPrintHeaderPainter(PrintHeaderPainter painter) { printHeader_ = std::move(painter); }
  // The pages from..to (from 1; `to` may exceed the count) laid out for `geometry`,
  // each drawn at the printer's resolution with its origin at the printable area.
  std::vector<QPicture> printedPages(const HtmlPageGeometry& geometry, int from = 1, int to = INT_MAX);
  int pageCount(const HtmlPageGeometry& geometry);
  // The number of pages on the installed printer (platform::printer()).
  int printPageCount();
  // Prints pages from..to on the installed printer as one job; false when nothing was
  // printed.
  bool print(int from, int to);
  // The name of a print job of the page: its title, else its file's name.
  QString printJobName() const;

  // The largest picture of a page, and the most of its height that is printed: a page
  // could ask for pictures and sheets without end. What lies beyond is cut, and told.
  static constexpr int kMaxPictureWidth = 1 << 15;
  static constexpr int kMaxPictureHeight = 1 << 20;
  static constexpr qint64 kMaxPicturePixels = qint64(1) << 30;

  // Gets each band of an offscreen picture of the page from the top down, with its
  // top row and the whole picture's size; false stops the painting.
  using BandSink = std::function<bool(const QImage& band, int top, QSize pictureSize)>;
  // Offscreen: the whole page laid out `width` pixels wide and as tall as it is (up to
  // the largest picture), painted in bands of at most `bandHeight` rows and some
  // megabytes, so that no picture of the whole height is ever held. False when the
  // sink stopped it.
  bool renderBands(int width, int bandHeight, const BandSink& sink);
  // The whole page in one picture (see renderBands).
  QImage renderImage(int width);
  // The page printed into a PDF file (A4, 300 dpi, 10 mm margins) through the same
  // page layout as printing.
  bool printToPdf(const QString& fileName);

signals:
  void historyChanged();
  // The pointer came over a link (its href) or left one (empty).
  void hotSpotCovered(const QString& href);
  void progress(platform::HtmlProgressStage stage, int percent);
  // The scroll position changed (wheel, keys, anchors, loads or the setters).
  void scrolled();
  void mousePressed(QMouseEvent* event);
  void mouseMoved(QMouseEvent* event);
  void mouseReleased(QMouseEvent* event);
  void keyPressed(QKeyEvent* event);
  void keyReleased(QKeyEvent* event);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // Tab goes through the page's controls in page order, scrolling each into view.
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;

private:
  bool openFile(const QString& fileName, bool addToHistory);
  void showPage(const QString& html, const QString& baseFile);
  void reparse();
  void relayout();
  void layoutFor(QSize viewport);
  void restoreScreenLayout();
  void scrollTo(QPoint position);
  QPoint maxScroll() const;
  QPoint pagePoint(QPoint widgetPoint) const { return widgetPoint + scroll_; }
  QRect viewRect() const { return QRect(scroll_, size()); }
  void scrollIntoView(const QRect& box);
  void focusControl(HtmlFormControl& control);
  std::shared_ptr<litehtml::element> labelAt(QPoint pagePoint) const;
  html::TextSelection& selection() const;
  html::PageLink linkAt(QPoint pagePoint) const;
  void setHoveredLink(const QString& href);
  void clickLink(const QString& href);
  void clickLabel(std::shared_ptr<litehtml::element> pressed, QPoint point);
  void followLink(const QString& href);
  void drawPage(QPainter& painter, const QRect& area) const;
  void dropRetiredPage();
  QPicture printPage(const HtmlPageGeometry& geometry, const html::PrintLayoutScale& scale,
                     const html::PrintSlice& slice, int pageNumber) const;
  html::PrintedLayout layOutForPrint(const HtmlPageGeometry& geometry);
  QSize pictureSize() const;

  std::unique_ptr<HtmlSource> source_;
  std::unique_ptr<html::HtmlPage> page_;
  std::unique_ptr<html::HtmlPage> retiredPage_;  // shown before, not yet torn down
  std::unique_ptr<html::FormControls> controls_;
  std::unique_ptr<html::TileCache> tiles_;
  mutable std::unique_ptr<html::TextSelection> selection_;
  mutable bool fragmentsValid_ = false;
  QString pageHtml_;
  QString currentFile_;
  HtmlHistory history_;
  QPoint scroll_;
  QString defFontName_ = QStringLiteral("Times New Roman");
  int defFontSize_ = 12;
  QColor defBackground_ = Qt::white;
  bool noSelect_ = false;
  bool selecting_ = false;
  std::shared_ptr<litehtml::element> pressedLink_;
  std::shared_ptr<litehtml::element> pressedLabel_;
  QString hoveredHref_;
  HotSpotClickHandler hotSpotClick_;
  QMenu* contextMenu_ = nullptr;
  double printScale_ = 1.0;
  PrintHeaderPainter printHeader_;
};

}  // namespace platform
