// Pictures: the image fitted to its parent, saved, printed and made the wallpaper;
// the thumbnail strip; the enlarged-picture window.
#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImageReader>
#include <QTest>
#include <QToolTip>

#include "MediaTextbook.h"
#include "app/ObjectDump.h"
#include "controls/Cursors.h"
#include "controls/QtPrinters.h"
#include "controls/skButton.h"
#include "controls/skFrame.h"
#include "controls/skHTML.h"
#include "controls/skImage.h"
#include "controls/skListImg.h"
#include "controls/skPopMenu.h"
#include "platform/Printer.h"
#include "resources/uPack.h"
#include "types/uViewPic.h"

using testing_support::MediaFolder;
using testing_support::MediaTextbook;

namespace {

// The fit rule on an image alone in a parent of a given size.
class FitTest : public MediaFolder, public ::testing::Test {
protected:
  FitTest() : folders_(folder.path()) {}
  // Puts a new image into the parent and turns fitting on after both limits are set. The limits
  // are percentages, stored as fractions: 30 becomes 0.3. Zero means no limit.
  TSkImage& image(QSize parentSize, int maxPercent = 0, int minPercent = 0) {
    parent_.resize(parentSize);
    // Qt holds back the resize event of a hidden widget until it is shown. With the parent shown,
    // a later parent_.resize() reaches the image at once.
    parent_.show();
    image_ = new TSkImage(&parent_);
    image_->MaxScale = maxPercent / 100.0;
    image_->MinScale = minPercent / 100.0;
    image_->SetFit(true);
    return *image_;
  }
  testing_support::ScopedProgramFolders folders_;
  platform::ScopedRecordingDialogs dialogs_;
  QWidget parent_;
  TSkImage* image_ = nullptr;
};

TEST_F(FitTest, TheFitRule) {
  // The picture gets the parent's size less 2 pixels each way, and the smaller of the two scales
  // wins. 1000x500 in 402x402: 400/1000 = 0.4 and 400/500 = 0.8, so 0.4 gives 400x200. 100x800 in
  // 600x500: the height limits to 498/800 = 0.6225, and the width of 62.25 comes out as 63,
  // rounded up and not to the nearest.
  const struct {
    QSize picture, parent;
    int maxPercent, minPercent;
    QSize shown;
  } cases[] = {
      {{1000, 500}, {402, 402}, 0, 0, {400, 200}},
      {{1000, 500}, {402, 402}, 30, 0, {300, 150}},
      {{100, 100}, {402, 202}, 0, 0, {200, 200}},  // by the width 4 times, then the height limits
      {{100, 100}, {402, 202}, 250, 0, {200, 200}},
      {{1000, 500}, {402, 402}, 0, 50, {500, 250}},  // the smallest scale wins over the parent
      {{100, 800}, {600, 500}, 0, 0, {63, 498}},
  };
  for (const auto& c : cases) {
    const QString name = QStringLiteral("p%1x%2.jpg").arg(c.picture.width()).arg(c.picture.height());
    picture(name, c.picture);
    TSkImage& shown = image(c.parent, c.maxPercent, c.minPercent);
    shown.LoadImage(name);
    EXPECT_EQ(shown.Bitmap().size(), c.shown) << name.toStdString() << " max " << c.maxPercent;
    EXPECT_EQ(shown.size(), c.shown);
    // The image is centred: 400x200 in 402x402 stands at (1, 101). When the smallest scale makes
    // it larger than the parent the offset turns negative, as for 500x250, which stands at (-49,
    // 76) and hangs over both sides alike.
    EXPECT_EQ(shown.pos(),
              QPoint((c.parent.width() - c.shown.width()) / 2, (c.parent.height() - c.shown.height()) / 2));
    EXPECT_EQ(QSize(shown.PictureWidth, shown.PictureHeight), c.picture);
    // Several cases share a file name, and an image skips a name it already shows. A new image for
    // each case makes the load real, and deleting the old one leaves no second image in the
    // parent.
    delete image_;
  }
}

TEST_F(FitTest, AtItsLargestScaleAPictureKeepsItsPixels) {
  picture("p.jpg", {100, 100});
  // Without the limit this picture would grow to 200x200, as in the table. At 100 percent it stays
  // 100x100 and must equal the file's pixels. The file is converted first because images of
  // different formats do not compare equal.
  TSkImage& shown = image({402, 202}, 100);
  shown.LoadImage("p.jpg");
  EXPECT_EQ(shown.Bitmap(), QImage(folder.filePath("p.jpg")).convertToFormat(shown.Bitmap().format()));
}

TEST_F(FitTest, AParentTwoPixelsWideShowsNothingAndTheControlKeepsItsSize) {
  picture("p.jpg", {100, 100});
  // A width of 2 less the 2 pixels kept free leaves 0 to draw in. The odd size set next lets the
  // test tell a control left alone from one resized to nothing.
  TSkImage& shown = image({2, 300});
  shown.resize(50, 40);
  shown.LoadImage("p.jpg");
  EXPECT_TRUE(shown.Bitmap().isNull());
  EXPECT_EQ(shown.size(), QSize(50, 40));
}

TEST_F(FitTest, ATallPictureIsFittedAgainWhenTheParentShrinks) {
  picture("tall.jpg", {100, 800});
  TSkImage& shown = image({600, 500});
  shown.LoadImage("tall.jpg");
  ASSERT_EQ(shown.Bitmap().size(), QSize(63, 498));
  // No call is made on the image: it follows its parent by itself. The new height leaves 298
  // pixels, 298/800 = 0.3725, and the width of 37.25 is rounded up to 38.
  parent_.resize(600, 300);
  EXPECT_EQ(shown.Bitmap().size(), QSize(38, 298));
  EXPECT_EQ(shown.pos(), QPoint((600 - 38) / 2, 1));
}

TEST_F(FitTest, TheNameShownAlreadyLoadsNothing) {
  picture("p.jpg", {100, 50}, Qt::red, Qt::red);
  TSkImage& shown = image({402, 402});
  shown.LoadImage("p.jpg");
  // The same file now holds a blue picture, so a second read would show. The colour checks below
  // use wide bounds because JPEG does not keep colours exactly.
  picture("p.jpg", {100, 50}, Qt::blue, Qt::blue);
  shown.LoadImage("p.jpg");
  const QColor middle = shown.Bitmap().pixelColor(shown.Bitmap().rect().center());
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.blue(), 60);
}

TEST_F(FitTest, SuspendedFittingLeavesThePictureUntilItResumes) {
  picture("wide.jpg", {1000, 500});
  TSkImage& shown = image({402, 402});
  shown.LoadImage("wide.jpg");
  shown.SuspendFit();
  parent_.resize(202, 202);
  EXPECT_EQ(shown.Bitmap().size(), QSize(400, 200));
  shown.ResumeFit();
  EXPECT_TRUE(shown.Fit);
  EXPECT_EQ(shown.Bitmap().size(), QSize(200, 100));
  // Resuming twice does nothing more.
  shown.SetFit(false);
  // The suspension has ended already, so this second call must not bring back the fitting that was
  // switched off in between.
  shown.ResumeFit();
  EXPECT_FALSE(shown.Fit);
}

TEST(ResampleBitmap, StretchesLinearlyToTheExactSize) {
  QImage source(2, 1, QImage::Format_RGB32);
  source.setPixel(0, 0, qRgb(0, 0, 0));
  source.setPixel(1, 0, qRgb(255, 255, 255));
  QImage destination(8, 3, QImage::Format_RGB32);
  // The size comes from the destination, which the caller allocates beforehand. Its three rows are
  // all filled from the one source row, so the checks below can read the middle row.
  ResampleBitmap(source, destination);
  ASSERT_EQ(destination.size(), QSize(8, 3));
  int previous = -1;
  for (int x = 0; x < 8; ++x) {
    const int grey = qGray(destination.pixel(x, 1));
    EXPECT_GE(grey, previous) << x;
    previous = grey;
  }
  EXPECT_LT(qGray(destination.pixel(0, 1)), 40);
  EXPECT_GT(qGray(destination.pixel(7, 1)), 215);
  // Copying the nearest pixel would give pure black or white here and still pass the checks for
  // rising values and for the two ends. The bounds 60 and 195 demand a blend.
  const int middle = qGray(destination.pixel(3, 1));
  EXPECT_GT(middle, 60);
  EXPECT_LT(middle, 195);
}

class ImageTest : public MediaTextbook {
protected:
  void SetUp() override {
    picture("p1.jpg", {1000, 500});
    build("struct_media.txt");
  }
  TSkImage& big() { return get<TSkImage>("big"); }
};

TEST_F(ImageTest, CommandsLoadShowAndClick) {
  engine->DoCommand("img_load*big*p1.jpg");
  EXPECT_EQ(big().Bitmap().size(), QSize(400, 200));
  engine->DoCommand("img_visible*big*false");
  EXPECT_TRUE(big().isHidden());
  engine->DoCommand("img_visible*big");
  EXPECT_FALSE(big().isHidden());
  QTest::mouseClick(&big(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(host, QStringList{"clicked*big"});
}

TEST_F(ImageTest, ARightClickPopsTheMenuUpAndItsItemsActOnThePicture) {
  platform::setUserHome(folder.path());
  engine->DoCommand("img_load*big*p1.jpg");
  auto& menu = get<TSkPopMenu>("menu_pic");
  // The event is made by hand because a simulated mouse click does not bring a context menu event
  // with it. It carries the same point twice, in the image's coordinates and in the screen's.
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), big().mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&big(), &click);
  EXPECT_TRUE(menu.isVisible());
  menu.ItemAt(1)->trigger();
  menu.close();
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].what, "wallpaper");
}

TEST_F(ImageTest, SaveAsWritesAJpegWhereThePupilChose) {
  engine->DoCommand("img_load*big*p1.jpg");
  engine->DoCommand("img_save_as*big");  // cancelled: nothing written
  // Without an answer prepared, the first request counted as cancelled. This answer has no
  // extension, and the file is expected as "saved.jpg", with nothing left under the bare name.
  dialogs->saveFileAnswers = {folder.filePath("saved")};
  engine->DoCommand("img_save_as*big");
  const QStringList asked = dialogs->texts(platform::RecordingDialogs::Kind::SaveFile);
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[1], "Рисунки JPEG (*.jpg);;Все файлы (*.*) p1.jpg");
  QImageReader saved(folder.filePath("saved.jpg"));
  EXPECT_EQ(saved.format(), "jpeg");
  // The picture itself, not the fitted one.
  EXPECT_EQ(saved.size(), QSize(1000, 500));
  EXPECT_FALSE(QFile::exists(folder.filePath("saved")));
}

TEST_F(ImageTest, WallpaperIsABitmapInTheProgramsFolder) {
  // The bitmap goes to a folder that depends on the user's home, so the home is moved into the
  // test's own folder before the command runs.
  platform::setUserHome(folder.path());
  engine->DoCommand("img_load*big*p1.jpg");
  engine->DoCommand("img_wallpaper*big");
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].what, "wallpaper");
  EXPECT_EQ(shell->calls[0].file, platform::programDataFolder() + "wallp.bmp");
  EXPECT_EQ(shell->calls[0].params, "0");
  EXPECT_EQ(QImageReader(shell->calls[0].file).format(), "bmp");
  EXPECT_EQ(QImage(shell->calls[0].file).size(), QSize(1000, 500));
}

TEST_F(ImageTest, PrintAsksForThePicturesOnePage) {
  platform::ScopedRecordingPrinter printer;
  engine->DoCommand("img_load*big*p1.jpg");
  engine->DoCommand("img_print*big");
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Print).size(), 1);
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Print).first().left(7), "1-1 1-1");
}

TEST_F(ImageTest, TheDumpShowsPictureShownSizeAndScale) {
  engine->DoCommand("img_load*big*p1.jpg");
  // The dump covers the other objects too, so the image is looked for by name. Once it is checked
  // the test returns; running out of the loop is a failure, or a missing image would pass
  // unnoticed.
  for (const QJsonValue& object : DumpObjects(*engine)) {
    if (object["name"] != "big") continue;
    EXPECT_EQ(object["picture"]["width"], 1000);
    EXPECT_EQ(object["shown"]["width"], 400);
    EXPECT_EQ(object["shown"]["height"], 200);
    EXPECT_DOUBLE_EQ(object["scale"].toDouble(), 0.4);
    return;
  }
  FAIL() << "no image big in the dump";
}

class StripTest : public MediaTextbook {
protected:
  void SetUp() override {
    for (const char* name : {"p1.jpg", "p2.jpg", "p3.jpg"}) picture(name, {1000, 500});
    for (const char* name : {"t1.jpg", "t2.jpg", "t3.jpg"}) picture(name, {48, 48});
    build("struct_media.txt");
  }
  TListImg& strip() { return get<TListImg>("strip"); }
  // The strip keeps its names as resolved paths in lower case, so expected names are brought to
  // the same form before they are compared.
  QString full(const QString& name) const { return ResolvePath(name, AppDir()).toLower(); }
};

TEST_F(StripTest, TheItemLineGivesThumbnailLinkAndHint) {
  ASSERT_EQ(strip().Items.size(), 3u);
  const TStripItem& first = strip().Items[0];
  EXPECT_EQ(first.Thumbnail, full("t1.jpg"));
  EXPECT_EQ(first.Name, full("p1.jpg"));
  EXPECT_EQ(first.Hint, "Mill");
  EXPECT_EQ(strip().Items[1].Hint, "Плотина");
  EXPECT_EQ(strip().Items[2].Hint, "");
  // Hovering the second thumbnail shows its hint and the zoom cursor.
  platform::HtmlViewer* viewer = strip().View()->Viewer();
  // The viewer's signal is raised directly, with no real pointer movement. Cursors are compared by
  // the cache key of their pixmaps, which is equal when both share the same image.
  emit viewer->hotSpotCovered(full("p2.jpg"));
  EXPECT_EQ(viewer->toolTip(), "Плотина");
  EXPECT_EQ(viewer->cursor().pixmap().cacheKey(), CursorOf(crZoomIn).pixmap().cacheKey());
  emit viewer->hotSpotCovered(QString());
  EXPECT_EQ(viewer->toolTip(), "");
}

TEST_F(StripTest, TheStripsPage) {
  // The middle item is chosen so that both arrows are links and the page shows a selected cell
  // between two others. The selected cell has a red border and no link. The text is compared
  // whole, so blanks, line breaks and the spelling of attributes all count.
  strip().SelectIndex(1);
  const QString expected =
      "<html>\r\n<head></head>\r\n<body Link=FFFFFF leftMargin=0 topMargin=1 rigthMargin=0>\r\n"
      "<table border=\"0\"><tr>\r\n"
      "<td><a href=\"$prev\"><img src=\"prev.gif\" Active></a></td>\r\n"
      "<td>\r\n<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\"  "
      "bordercolor=\"#FFFFFF\"><tr><td><a href=\"" +
      full("p1.jpg") + "\"><img src=\"" + full("t1.jpg") +
      "\"></a></td></tr></table>\r\n</td>\r\n"
      "<td>\r\n<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\" "
      "bordercolor=\"#FF0000\"><tr><td><img src=\"" +
      full("t2.jpg") +
      "\"></td></tr></table>\r\n</td>\r\n"
      "<td>\r\n<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\"  "
      "bordercolor=\"#FFFFFF\"><tr><td><a href=\"" +
      full("p3.jpg") + "\"><img src=\"" + full("t3.jpg") +
      "\"></a></td></tr></table>\r\n</td>\r\n"
      "<td><a href=\"$next\"><img src=\"next.gif\" Active></a></td>\r\n"
      "</tr></table>\r\n</body>\r\n</html>";
  EXPECT_EQ(strip().StripHtml(), expected);
  // At the ends the arrows are the plain pictures of the end.
  strip().SelectIndex(0);
  EXPECT_TRUE(strip().StripHtml().contains("<td><img src=\"prev_end.gif\"></td>"));
  strip().SelectIndex(2);
  EXPECT_TRUE(strip().StripHtml().contains("<td><img src=\"next_end.gif\"></td>"));
  strip().Centred = true;
  strip().BuildStrip();
  EXPECT_TRUE(strip().StripHtml().contains("rigthMargin=0>\r\n<center>\r\n<table"));
}

TEST_F(StripTest, ButtonsAndKeysStepThroughTheItems) {
  auto& prev = get<TSkButton>("but_prev");
  auto& next = get<TSkButton>("but_next");
  EXPECT_FALSE(prev.isEnabled());
  EXPECT_TRUE(next.isEnabled());
  // The buttons are switched by position: on the first item "previous" is off, and two steps on,
  // at index 2 of three items, "next" is off.
  next.click();
  next.click();
  EXPECT_EQ(strip().CurrentIndex, 2);
  EXPECT_TRUE(prev.isEnabled());
  EXPECT_FALSE(next.isEnabled());
  // Right on the last item keeps it and raises its command again.
  QTest::keyClick(strip().View()->Viewer(), Qt::Key_Right);
  EXPECT_EQ(strip().CurrentIndex, 2);
  QTest::keyClick(strip().View()->Viewer(), Qt::Key_Left);
  EXPECT_EQ(strip().CurrentIndex, 1);
  EXPECT_EQ(get<TSkImage>("big").FileName, full("p2.jpg"));
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(StripTest, ChoosingAnItemRaisesThePrefixWithTheFullName) {
  QStringList raised;
  QObject::connect(&strip(), &TListImg::ActionRaised,
                   [&raised](const RHelpAction& a) { raised << a.Command; });
  // The argument is either an item's full name or a step such as "prev". Choosing p3 and stepping
  // back gives p2, and each choice raises the strip's prefix followed by the full name.
  strip().StripCommand(full("p3.jpg"));
  strip().StripCommand("prev");
  EXPECT_EQ(raised, QStringList({"img_load*big*" + full("p3.jpg"), "img_load*big*" + full("p2.jpg")}));
  EXPECT_EQ(strip().CurrentIndex, 1);
  // The prefix's command loads the full picture into the image.
  EXPECT_EQ(get<TSkImage>("big").FileName, full("p2.jpg"));
  EXPECT_EQ(get<TSkImage>("big").Bitmap().size(), QSize(400, 200));
}

TEST_F(StripTest, TheDumpShowsItemsAndSelection) {
  strip().SelectIndex(2);
  for (const QJsonValue& object : DumpObjects(*engine)) {
    if (object["name"] != "strip") continue;
    EXPECT_EQ(object["items"].toArray().size(), 3);
    EXPECT_EQ(object["items"][0]["hint"], "Mill");
    EXPECT_EQ(object["selected"], 2);
    EXPECT_EQ(object["selected_name"], full("p3.jpg"));
    return;
  }
  FAIL() << "no strip in the dump";
}

// The enlarged-picture window, opened from a page's picture link.
class ViewPicTest : public MediaTextbook {
protected:
  // Each window shown is looked at, then closed.
  std::vector<std::function<void(TfrmViewPic&)>> looks;
  // Stands in for the modal loop: a form that would wait for the user is handed to this function.
  // It is closed even when no look is queued or it is another kind of window, so that the code
  // which opened it can go on. A test has to queue its look before it opens the window.
  TSkScopedModalRunner runner{[this](TSkForm& form) {
    if (auto* window = qobject_cast<TfrmViewPic*>(&form); window && !looks.empty()) {
      window->show();
      QApplication::processEvents();
      // The look runs before it is erased, since front() refers to the function stored in the
      // list. Showing the window and running the events first gives it its final size.
      looks.front()(*window);
      looks.erase(looks.begin());
    }
    form.close();
  }};
};

TEST_F(ViewPicTest, APictureLinkOpensTheWindowSizedToThePictureWithItsCaption) {
  picture("pages/img/mill.jpg", {300, 200});
  // The expectations sit inside the look, which does not run if no window opens. This flag keeps
  // the test from passing in that case.
  bool looked = false;
  looks.push_back([&looked, this](TfrmViewPic& window) {
    looked = true;
    EXPECT_EQ(window.windowTitle(), "Ветряная мельница");
    EXPECT_EQ(window.PictureName, "img/mill.jpg");
    // The link is relative to the page's folder: "img/mill.jpg" from pages\lesson.htm leads to
    // pages\img\mill.jpg. PictureName keeps the text of the link as written.
    EXPECT_EQ(window.ResolvedPicture.toLower(), ResolvePath("pages\\img\\mill.jpg", AppDir()).toLower());
    EXPECT_FALSE(window.isMaximized());
    EXPECT_TRUE(window.Html->DragScrollMode());
    // The view holds the whole picture and the window no more than it needs.
    const platform::HtmlViewer* viewer = window.Html->Viewer();
    EXPECT_GE(viewer->width(), viewer->horizontalRange().maximum);
    EXPECT_GE(viewer->height(), viewer->verticalRange().maximum);
    EXPECT_EQ(window.minimumSize(), window.size());
  });
  build("struct_viewpic.txt");
  TSkHtml& view = get<TSkHtml>("html");
  view.LoadPage("pages\\lesson.htm");
  // The request is raised in place of a click on the link. The page has to be loaded first,
  // because its file gives the folder the picture is looked up in.
  emit view.PictureWindowRequested(view.Viewer()->currentFile(), "img/mill.jpg");
  EXPECT_TRUE(looked);
}

TEST_F(ViewPicTest, APictureLargerThanTheScreenFillsItWithoutAFrame) {
  picture("huge.jpg", {4000, 3000});
  bool looked = false;
  looks.push_back([&looked](TfrmViewPic& window) {
    looked = true;
    EXPECT_EQ(window.windowState() & Qt::WindowMaximized, Qt::WindowMaximized);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.Frame->CaptionHidden());
    // No caption file: the description's caption.
    EXPECT_EQ(window.windowTitle(), "Рисунок");
  });
  OpenPictureWindow(QString(), "huge.jpg");
  EXPECT_TRUE(looked);
}

TEST_F(ViewPicTest, SaveAsCopiesThePicturesBytesAndOtherCommandsAreNamed) {
  picture("pages/img/mill.jpg", {300, 200});
  TfrmViewPic window(nullptr);
  window.ShowEnlarged(folder.filePath("pages/lesson.htm"), "img/mill.jpg");
  dialogs->saveFileAnswers = {folder.filePath("copy")};
  RHelpAction save;
  save.Command = "save_as";
  window.ViewPicCommand(save);
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::SaveFile),
            QStringList{"Рисунки (*.jpg);;Все файлы (*.*) mill.jpg"});
  QFile original(folder.filePath("pages/img/mill.jpg"));
  QFile copy(folder.filePath("copy.jpg"));
  ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
  // Equal bytes show that the file was copied and not decoded and saved again as a new JPEG,
  // unlike a save that goes through the image in memory.
  EXPECT_EQ(copy.readAll(), original.readAll());

  RHelpAction wallpaper;
  wallpaper.Command = "wallpaper";
  window.ViewPicCommand(wallpaper);
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].file, platform::programDataFolder() + "Sailboat.bmp");

  RHelpAction other;
  // A command the window does not know ends in a message that names it up to the first asterisk,
  // so "zoom*2" is reported as "zoom".
  other.Command = "zoom*2";
  window.ViewPicCommand(other);
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Message), QStringList{"zoom"});
}

TEST_F(ViewPicTest, WithoutItsDescriptionTheWindowStaysEmpty) {
  // The description is removed before the window is made. ShowEnlarged then returns without a
  // message and leaves Engine() and Html null, so code using such a window has to check them.
  QFile::remove(folder.filePath("struct_viewpic.txt"));
  TfrmViewPic window(nullptr);
  window.ShowEnlarged(QString(), "p.jpg");
  EXPECT_EQ(window.Engine(), nullptr);
  EXPECT_EQ(window.Html, nullptr);
  EXPECT_TRUE(dialogs->shown.empty());
}

}  // namespace
