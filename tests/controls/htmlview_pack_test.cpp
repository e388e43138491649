// Pages, their pictures and style sheets read from a pack archive with no files on
// disk beside it.
#include <QProcess>

#include "HtmlViewFixture.h"

using namespace htmlview_test;

namespace {

// Builds a pack from the book folder with the real pack tool and makes the temporary folder the
// program folder. That folder holds interface.dat alone, so a relative page path has no loose file
// to resolve to.
class PackTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    const QString pack = folder.filePath(QStringLiteral("interface.dat"));
    QProcess tool;
    tool.start(QStringLiteral(TAMIRON_PACK_TOOL), {QStringLiteral("build"), bookFolder(), pack,
                                                   QStringLiteral("--scramble"), QStringLiteral("*.htm")});
    // False when the tool fails to start or runs past 60 seconds; its own errors show in the exit
    // code below. A fatal failure here keeps the test body from running.
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    platform::setProgramFolder(folder.path());
    ASSERT_TRUE(OpenPack(pack));
    view = std::make_unique<TSkHtml>();
    view->resize(400, 300);
    view->show();
    (void)QTest::qWaitForWindowExposed(view.get());
  }
  void TearDown() override {
    // The view goes before the pack closes, so no page is left open over a closed archive.
    view.reset();
    ClosePack();
    platform::setProgramFolder(QString());
  }
  QImage shot() const { return view->Viewer()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QTemporaryDir folder;
  platform::ScopedRecordingDialogs dialogs;
  std::unique_ptr<TSkHtml> view;
};

TEST_F(PackTest, APageFromThePackShowsItsPictureAndStyleSheetFromThePack) {
  // The capitals differ from the lower-case path used in the tests below: names in the pack match
  // whatever their case.
  ASSERT_TRUE(view->LoadPage(QStringLiteral("Content\\Lesson1.htm")));
  const QImage page = shot();
  EXPECT_TRUE(near(page.pixel(5, 5), Qt::yellow));
  EXPECT_TRUE(near(page.pixel(50, 50), Qt::red));
  EXPECT_TRUE(near(page.pixel(120, 45), Qt::blue));
  EXPECT_TRUE(dialogs->shown.empty());
  EXPECT_EQ(view->Viewer()->documentTitle(), QStringLiteral("Урок первый"));
}

TEST_F(PackTest, PicturesOfNestedPagesAndAnchorsComeFromThePackToo) {
  view->LoadPage(QStringLiteral("content\\sub\\deep.htm"));
  EXPECT_TRUE(near(shot().pixel(10, 10), Qt::green));
  view->LoadPage(QStringLiteral("content\\lesson2.htm#part3"));
  // A position past 1000 shows that the anchor was reached, since a plain load starts at the top.
  EXPECT_GT(view->Viewer()->verticalPosition(), 1000);
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(PackTest, APageTheArchiveDoesNotHoldIsNotFound) {
  view->LoadPage(QStringLiteral("content\\lesson1.htm"));
  // The first load gives the view a page to keep: a failed load returns false, reports the path as
  // it was asked for, and leaves the earlier page current.
  EXPECT_FALSE(view->LoadPage(QStringLiteral("content\\absent.htm")));
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Failure),
            QStringList{QStringLiteral("Не найден файл (HtmlView): content\\absent.htm")});
  EXPECT_EQ(view->Viewer()->currentFile(), AppDir() + QStringLiteral("content\\lesson1.htm"));
}

}  // namespace
