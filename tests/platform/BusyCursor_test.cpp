// The hourglass while the work runs, nested or not.
#include <gtest/gtest.h>
#include <QApplication>

#include "platform/BusyCursor.h"

namespace {

TEST(BusyCursorTest, TheHourglassAndBack) {
  {
    const platform::BusyCursor busy;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    const platform::BusyCursor nested;
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
