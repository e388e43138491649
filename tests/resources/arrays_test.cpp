// The integer array with companion fields, the string array and the random generator.
#include <gtest/gtest.h>

#include <set>

#include "resources/Random.h"
#include "resources/StringUtils.h"
#include "resources/uArrayInt.h"
#include "resources/uArrayStr.h"

namespace {

// Read during static initialisation, before any test can seed the generator.
const uint32_t kStateAtStart = RandState();

// Copies the contents out through Count and ValueOf, so a test can compare the whole array, order
// included, in one expectation.
std::vector<int> valuesOf(const TArrayInt& a) {
  std::vector<int> v;
  for (int i = 0; i < a.Count(); ++i) v.push_back(a.ValueOf(i));
  return v;
}

// Add returns the new element count, not the index: the first call gives 1 while its value sits at
// index 0. The untouched fields start as kind 0, empty text, flag true, from 1 and to 0.
TEST(ArrayInt, NewElementsHaveTheirDefaults) {
  TArrayInt a;
  EXPECT_EQ(a.Add(7), 1);
  EXPECT_EQ(a.Add(8), 2);
  EXPECT_EQ(a.ValueOf(0), 7);
  EXPECT_EQ(a.KindOf(0), 0);
  EXPECT_EQ(a.TextOf(0), QString());
  EXPECT_TRUE(a.FlagOf(0));
  EXPECT_EQ(a.FromOf(0), 1);
  EXPECT_EQ(a.ToOf(0), 0);
  EXPECT_EQ(a.Sum(), 15);
  EXPECT_EQ(a.IndexOf(8), 1);
  EXPECT_EQ(a.IndexOf(9), -1);
}

TEST(ArrayInt, EmptyArrays) {
  TArrayInt a;
  EXPECT_EQ(a.IndexOf(0), -1);
  EXPECT_EQ(a.Sum(), 0);
  EXPECT_THROW(a.ValueOf(0), std::out_of_range);
}

// SetFlag, SetFrom and SetTo silently drop an index outside the array, while SetKind throws
// std::out_of_range. With one element, index 1 is already the first bad one.
TEST(ArrayInt, CheckedSettersIgnoreBadIndexes) {
  TArrayInt a;
  a.Add(1);
  a.SetFlag(1, false);
  a.SetFrom(-1, 5);
  a.SetTo(3, 5);
  EXPECT_TRUE(a.FlagOf(0));
  a.SetFlag(0, false);
  a.SetFrom(0, 3);
  a.SetTo(0, 4);
  EXPECT_FALSE(a.FlagOf(0));
  EXPECT_EQ(a.FromOf(0), 3);
  EXPECT_EQ(a.ToOf(0), 4);
  EXPECT_THROW(a.SetKind(1, 0), std::out_of_range);
}

TEST(ArrayInt, TextsAreCutTo255Characters) {
  TArrayInt a;
  a.Add(0);
  a.SetText(0, QString(300, QLatin1Char('x')));
  EXPECT_EQ(a.TextOf(0).size(), 255);
}

// The result is the number of values appended. Outer blanks are ignored and a closing separator
// adds no piece, so "4;" yields one value and a blank string none.
TEST(ArrayInt, ParseValuesAppendsEachPiece) {
  const struct {
    const char* s;
    std::vector<int> values;
  } cases[] = {{" 3;5;2 ", {3, 5, 2}}, {"", {}}, {"4;", {4}}, {"  ", {}}, {"-1;+2", {-1, 2}}};
  for (const auto& c : cases) {
    TArrayInt a;
    EXPECT_EQ(a.ParseValues(QString::fromUtf8(c.s), QStringLiteral(";")), int(c.values.size())) << c.s;
    EXPECT_EQ(valuesOf(a), c.values) << c.s;
  }
}

// Pieces are stored as they are converted and nothing is rolled back. "1;;2" keeps the 1 and
// throws at the empty piece. "5;x;7" sets kind 5 on element 0 and leaves element 1 at its default
// 0.
TEST(ArrayInt, ABadPieceFailsAfterTheGoodOnes) {
  TArrayInt a;
  EXPECT_THROW(a.ParseValues(QStringLiteral("1;;2"), QStringLiteral(";")), ConvertError);
  EXPECT_EQ(valuesOf(a), std::vector<int>{1});
  TArrayInt b;
  b.ParseValues(QStringLiteral("0;0;0"), QStringLiteral(";"));
  EXPECT_THROW(b.SetKinds(QStringLiteral("5;x;7"), QStringLiteral(";"), 0), ConvertError);
  EXPECT_EQ(b.KindOf(0), 5);
  EXPECT_EQ(b.KindOf(1), 0);
}

// The result is the index of the last element written, or 0 when nothing was, so 0 alone does not
// tell whether element 0 changed. "a;b;c" over two elements stops at index 1 and drops the "c"; a
// start of 2 writes nothing.
TEST(ArrayInt, ListSettersWalkFromStart) {
  TArrayInt a;
  a.ParseValues(QStringLiteral("3;2"), QStringLiteral(";"));
  EXPECT_EQ(a.SetTexts(QStringLiteral("a;b;c"), QStringLiteral(";"), 0), 1);
  EXPECT_EQ(a.TextOf(0), QStringLiteral("a"));
  EXPECT_EQ(a.TextOf(1), QStringLiteral("b"));
  EXPECT_EQ(a.SetKinds(QStringLiteral("9"), QStringLiteral(";"), 1), 1);
  EXPECT_EQ(a.KindOf(0), 0);
  EXPECT_EQ(a.KindOf(1), 9);
  EXPECT_EQ(a.SetFroms(QStringLiteral("4;5"), QStringLiteral(";"), 2), 0);
  EXPECT_EQ(a.SetTos(QString(), QStringLiteral(";"), 0), 0);
  EXPECT_EQ(a.SetFroms(QStringLiteral(" 4;5 "), QStringLiteral(";"), 0), 1);
  EXPECT_EQ(a.FromOf(1), 5);
  EXPECT_EQ(a.SetTos(QStringLiteral("6;"), QStringLiteral(";"), 0), 0);
  EXPECT_EQ(a.ToOf(0), 6);
  EXPECT_EQ(a.ToOf(1), 0);
}

// Only the number 1 means true, so 2 gives false. Flags start as true, which means the two false
// results prove that the setter wrote them.
TEST(ArrayInt, FlagsAreTrueOnlyForOne) {
  TArrayInt a;
  a.ParseValues(QStringLiteral("0;0;0"), QStringLiteral(";"));
  EXPECT_EQ(a.SetFlags(QStringLiteral("1;0;2"), QStringLiteral(";"), 0), 2);
  EXPECT_TRUE(a.FlagOf(0));
  EXPECT_FALSE(a.FlagOf(1));
  EXPECT_FALSE(a.FlagOf(2));
}

// Shuffle(n) replaces the contents with 0 to n-1 in some order, so the 99 added first must be
// gone. Sorting removes the order and leaves only the set of numbers to compare.
TEST(ArrayInt, ShuffleHoldsEveryNumberOnce) {
  for (int n : {1, 2, 7, 50}) {
    TArrayInt a;
    a.Add(99);
    a.Shuffle(n);
    std::vector<int> values = valuesOf(a);
    std::sort(values.begin(), values.end());
    std::vector<int> expected(n);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(values, expected) << n;
  }
  // A count of zero or below leaves the array as it was and does not empty it.
  TArrayInt kept;
  kept.Add(5);
  kept.Shuffle(0);
  kept.Shuffle(-3);
  EXPECT_EQ(valuesOf(kept), std::vector<int>{5});
}

// Seeding with the same number before each round would repeat one order if Shuffle drew from that
// seed. The set drops equal orders, so more than one left means the seed was replaced.
TEST(ArrayInt, ShuffleReseedsFromTheClock) {
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 5; ++i) {
    RandSeed(12345);
    TArrayInt a;
    a.Shuffle(20);
    orders.insert(valuesOf(a));
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST(Random, StartsFromTheClockNotAFixedState) {
  // A fixed start would give every run the same random test.
  EXPECT_NE(kStateAtStart, 0u);
}

// Each draw first steps the state to state * 134775813 + 1 modulo 2^32 and then scales it. With
// state 134775814, n = 100 gives 13477581400, which divided by 2^32 is 3.1, so the draw is 3.
TEST(Random, FollowsTheLinearCongruentialSequence) {
  RandSeed(0);
  // States 1, 134775814, 3698175007: draws are the high 32 bits of state * n.
  EXPECT_EQ(Random(100), 0);
  EXPECT_EQ(RandState(), 1u);
  EXPECT_EQ(Random(100), 3);
  EXPECT_EQ(RandState(), 134775814u);
  EXPECT_EQ(Random(1000), 861);
  EXPECT_EQ(RandState(), 3698175007u);
  // The largest seed makes the step wrap around: the state becomes 2^32 - 134775812 = 4160191484,
  // and ten times that divided by 2^32 is 9.7, so the draw is 9.
  RandSeed(0xFFFFFFFF);
  EXPECT_EQ(Random(10), 9);
  EXPECT_EQ(RandState(), 4160191484u);
}

// The state is below 2^32, so the high half of state * n is below n. For n = 1 that leaves 0 as
// the sole result.
TEST(Random, DrawsStayBelowN) {
  RandSeed(42);
  for (int i = 0; i < 1000; ++i) {
    const int v = Random(6);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 6);
  }
  EXPECT_EQ(Random(1), 0);
}

// The last element gets its line end too, so the text is not a plain join with separators, and an
// empty array gives an empty string.
TEST(ArrayStr, JoinsElementsEachWithCrLf) {
  TArrayStr a;
  EXPECT_EQ(a.Text(), QString());
  EXPECT_EQ(a.Add(QStringLiteral("a")), 1);
  EXPECT_EQ(a.Add(QStringLiteral("b")), 2);
  EXPECT_EQ(a.Text(), QStringLiteral("a\r\nb\r\n"));
  EXPECT_EQ(a.Get(1), QStringLiteral("b"));
  EXPECT_THROW(a.Get(2), std::out_of_range);
  a.Clear();
  EXPECT_EQ(a.Count(), 0);
}

}  // namespace
