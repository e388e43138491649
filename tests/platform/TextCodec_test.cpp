/*
 * Converts Russian text to CP1251 bytes and back, and checks how a decoder picks between CP1251
 * and UTF-8. Plain text counts as UTF-8 only when it opens with a byte-order mark, while the XML
 * decoder also obeys the encoding named in the declaration. The round trips, first over a phrase
 * and then over the byte values, guard against loss, and a parameterised table pins single bytes
 * to their Unicode characters.
 */
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

using platform::decodeCp1251;
using platform::decodeText;
using platform::decodeXmlText;
using platform::encodeCp1251;
using platform::hasUtf8Bom;

namespace {

// Mixes letters with Ё, a dash, quotation marks and №, which have CP1251 bytes outside the
// unbroken run from А to я.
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
  // In CP1251 0xEF is "п" and 0xEB is "л", so a check of the first byte alone would take this for
  // UTF-8.
  EXPECT_EQ(decodeText(QByteArray("\xEF\xEB")), QStringLiteral("пл"));
  EXPECT_EQ(decodeText(QByteArray()), QString());
}

// Every byte of the upper half is one character and comes back unchanged, the
// undefined 0x98 too, so no text read from a textbook is altered by writing it back.
TEST(TextCodec, EveryUpperByteRoundTripsAlone) {
  // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
  // not end.
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const QByteArray one(1, char(byte));
    const QString text = decodeCp1251(one);
    ASSERT_EQ(text.size(), 1) << std::hex << byte;
    EXPECT_NE(text.at(0), QChar(QChar::ReplacementCharacter)) << std::hex << byte;
    EXPECT_EQ(encodeCp1251(text), one) << std::hex << byte;
  }
}

TEST(TextCodec, AllBytesRoundTripTogether) {
  QByteArray all;
  for (int byte = 1; byte <= 0xFF; ++byte) all.append(char(byte));
  const QString text = decodeCp1251(all);
  EXPECT_EQ(text.size(), all.size());
  EXPECT_EQ(encodeCp1251(text), all);
  // The data starts with byte 1, not with the mark, so decodeText must take the CP1251 path.
  EXPECT_EQ(decodeText(all), text);
}

struct Letter {
  unsigned char byte;
  char16_t unicode;
};

class Cp1251LetterTest : public ::testing::TestWithParam<Letter> {};

TEST_P(Cp1251LetterTest, TheByteIsTheWindowsCyrillicCharacter) {
  EXPECT_EQ(decodeCp1251(QByteArray(1, char(GetParam().byte))), QString(QChar(GetParam().unicode)));
}

// From 0xC0 to 0xFF the code is the byte plus 0x350: 0xC0 gives U+0410 and 0xFF gives U+044F. Ё
// (0xA8) and ё (0xB8) lie outside that run.
INSTANTIATE_TEST_SUITE_P(Letters, Cp1251LetterTest,
                         ::testing::Values(Letter{0x80, u'\u0402'}, Letter{0x88, u'\u20AC'},
                                           Letter{0x96, u'\u2013'}, Letter{0x97, u'\u2014'},
                                           Letter{0xA0, u'\u00A0'}, Letter{0xA8, u'\u0401'},
                                           Letter{0xAB, u'\u00AB'}, Letter{0xB8, u'\u0451'},
                                           Letter{0xB9, u'\u2116'}, Letter{0xBB, u'\u00BB'},
                                           Letter{0xC0, u'\u0410'}, Letter{0xFF, u'\u044F'}));

// Question files: CP1251 unless a byte-order mark or the XML declaration says UTF-8.
TEST(XmlText, ReadsTheEncodingOfTheMarkOrTheDeclaration) {
  const QString text = QStringLiteral("<a>Урок</a>");
  EXPECT_EQ(decodeXmlText(encodeCp1251(text)), text);
  EXPECT_EQ(decodeXmlText(QByteArray("\xEF\xBB\xBF") + text.toUtf8()), text);
  // Either quote style and either letter case of the encoding name must count, and the declaration
  // itself stays in the decoded text.
  for (const char* declaration :
       {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version='1.0' encoding='utf-8'?>"})
    EXPECT_EQ(decodeXmlText(QByteArray(declaration) + text.toUtf8()),
              QString::fromLatin1(declaration) + text);
  const QByteArray cp1251 =
      QByteArray("<?xml version=\"1.0\" encoding=\"windows-1251\"?>") + encodeCp1251(text);
  EXPECT_TRUE(decodeXmlText(cp1251).endsWith(text));
}

}  // namespace
