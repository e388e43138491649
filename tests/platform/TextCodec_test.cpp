#include "platform/TextCodec.h"

#include <gtest/gtest.h>

using platform::decodeCp1251;
using platform::decodeText;
using platform::encodeCp1251;
using platform::hasUtf8Bom;

namespace {

const QString kRussian = QStringLiteral("Тамирон — учебник: «Ёж и ёлка», №5");

TEST(TextCodec, RussianTextRoundTripsThroughCp1251) {
  const QByteArray bytes = encodeCp1251(kRussian);
  EXPECT_EQ(bytes.size(), kRussian.size());  // one byte a character
  EXPECT_EQ(decodeCp1251(bytes), kRussian);
}

TEST(TextCodec, Cp1251BytesAreTheWindowsCyrillicOnes) {
  EXPECT_EQ(encodeCp1251(QStringLiteral("АЯаяЁё")), QByteArray("\xC0\xDF\xE0\xFF\xA8\xB8"));
  EXPECT_EQ(decodeCp1251(QByteArray("\xD3\xF0\xEE\xEA")), QStringLiteral("Урок"));
}

TEST(TextCodec, AByteOrderMarkMeansUtf8) {
  const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + kRussian.toUtf8();
  EXPECT_TRUE(hasUtf8Bom(utf8));
  EXPECT_EQ(decodeText(utf8), kRussian);
  EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBF")), QString());
}

TEST(TextCodec, WithoutTheMarkTextIsCp1251) {
  const QByteArray cp1251 = encodeCp1251(kRussian);
  EXPECT_FALSE(hasUtf8Bom(cp1251));
  EXPECT_EQ(decodeText(cp1251), kRussian);
  // "пл" begins like the mark but is not one.
  EXPECT_FALSE(hasUtf8Bom(QByteArray("\xEF\xEB")));
  EXPECT_EQ(decodeText(QByteArray("\xEF\xEB")), QStringLiteral("пл"));
  EXPECT_EQ(decodeText(QByteArray()), QString());
}

}  // namespace
