/*
 * Checks the shared helpers: weighted picks, text and colour parsing, angles, Korean particles,
 * equipment keys, and the clearing and placing of screen nodes. Helpers that depend on chance or
 * time are given the draw or the date as an argument, which makes their results exact. A Driver is
 * made only in the tests that use real random draws or scene nodes.
 */
#include "foundation/data/utilities.h"

#include "battle/units/unit_status.h"
#include "foundation/data/extension_methods.h"
#include "foundation/save/item.h"
#include "foundation/ui/ui_cell.h"
#include "support/driver.h"

namespace pellido {
namespace {

// The last argument is the point drawn. The weights are added from heaviest to lightest and the
// first sum that reaches the point wins: C covers up to 60, B up to 90 and A up to 100, with each
// upper edge included.
TEST(UtilitiesTest, TheWeightedPickWalksHeavyWeightsFirst) {
  const std::vector<std::string> items{"A", "B", "C"};
  const std::vector<float> weights{10, 30, 60};
  EXPECT_EQ(Utilities::GetRandomItemAt(items, weights, 60), "C");
  EXPECT_EQ(Utilities::GetRandomItemAt(items, weights, 60.001f), "B");
  EXPECT_EQ(Utilities::GetRandomItemAt(items, weights, 100), "A");
  EXPECT_EQ(Utilities::GetRandomItemAt(items, std::vector<float>{0, 0, 0}, 0), "A") << "all 0: the first wins";
  EXPECT_EQ(Utilities::GetRandomItemAt(std::vector<int>{}, weights, 5), 0) << "no items: the default";
  // Added in list order these weights come to one step more than the pick's running sum ever reaches.
  const std::vector<int> six{1, 2, 3, 4, 5, 6};
  // Float sums depend on the order of adding. The walk goes 33.3, 12.5, 5, 1.5, 0.2, 0.1, so the
  // top of the range, about 52.6, must still land on item 2 with its weight of 0.1.
  const std::vector<float> awkward{12.5f, 0.1f, 33.3f, 0.2f, 1.5f, 5.f};
  EXPECT_EQ(Utilities::GetRandomItemAt(six, awkward, Utilities::DrawRange(six.size(), awkward)), 2)
      << "the top of the draw picks the lightest, never nothing";

  Driver driver;
  std::map<std::string, int> wins;
  // This version draws the point itself and also takes whole-number weights. Of 3000 draws C
  // should win 60 percent, 1800; the margin of 120 is over four standard deviations, so chance
  // alone rarely fails the test.
  for (int i = 0; i < 3000; ++i) ++wins[Utilities::GetRandomItem(items, std::vector<int>{10, 30, 60})];
  EXPECT_NEAR(wins["C"], 1800, 120);
  EXPECT_NEAR(wins["A"], 300, 60);
}

TEST(UtilitiesTest, ListsColoursAndAngles) {
  EXPECT_TRUE(Utilities::SplitToList("").empty());
  EXPECT_EQ(Utilities::SplitToList("3#4#7#11"), (std::vector<int>{3, 4, 7, 11}));
  // The strict split throws on an empty piece, while the optional one puts a gap in its place so
  // that later pieces keep their positions.
  EXPECT_THROW(Utilities::SplitToList("3##4"), std::invalid_argument);
  EXPECT_EQ(Utilities::SplitToOptionalList("1#x#-2"), (std::vector<std::optional<int>>{1, std::nullopt, -2}));

  const Color coral = Utilities::GetColor("#FF6B6B");
  EXPECT_FLOAT_EQ(coral.r, 1);
  // Each pair of hex digits is divided by 255: 6B is 107, and 80 in the alpha place is 128.
  // Without an alpha pair the colour is opaque.
  EXPECT_FLOAT_EQ(coral.g, 107 / 255.f);
  EXPECT_FLOAT_EQ(coral.a, 1);
  EXPECT_FLOAT_EQ(Utilities::GetColor("1F254480").a, 128 / 255.f);
  EXPECT_FLOAT_EQ(Utilities::GetColor("not a colour").b, 1);

  // Zero points up and turning clockwise is negative. The angle is the atan2 angle less 90
  // degrees, so a point just below due left gives about -180 - 90 = -270.
  EXPECT_FLOAT_EQ(Utilities::GetAngle({0, 0}, {0, 1}), 0);
  EXPECT_FLOAT_EQ(Utilities::GetAngle({0, 0}, {1, 0}), -90);
  EXPECT_NEAR(Utilities::GetAngle({0, 0}, {-1, -0.0001f}), -270, 0.01f) << "not wrapped";

  // The function makes the key from the value, so 7 is stored under 70. Two values with one key
  // throw rather than overwrite.
  const auto ints = Utilities::ToDic(std::vector<int>{5, 7}, [](int value) { return value * 10; });
  EXPECT_EQ(ints.At(70), 7);
  EXPECT_THROW(Utilities::ToDic(std::vector<int>{5, 5}, [](int value) { return value; }), std::invalid_argument);
}

TEST(UtilitiesTest, EnumNamesInCellsAreExactOrGiveTheFirstMember) {
  EXPECT_EQ(ExtensionMethods::ToEnum<eUnitStatus>("MoveSpeed"), eUnitStatus::MoveSpeed);
  EXPECT_EQ(ExtensionMethods::ToEnum<eItem>("ScrollTopPart"), eItem::ScrollTopPart);
  EXPECT_EQ(ExtensionMethods::ToEnum<eItem>("gold"), eItem::None) << "letter case matters";
  EXPECT_EQ(ExtensionMethods::ToEnum<eItem>("1"), eItem::None) << "a number is not a name";
}

// The marker holds both forms, and the sound before it picks one. Digits count as they are read
// aloud in Korean: 3 ends in a consonant and 2 in a vowel.
TEST(UtilitiesTest, KoreanParticlesFollowTheSoundBefore) {
  const auto convert = [](std::string_view text) { return Utilities::ConvertKoreaStringJongSung(text); };
  EXPECT_EQ(convert("펠릭을(를) 찾았다"), "펠릭을 찾았다") << "a final consonant";
  EXPECT_EQ(convert("펠리도을(를) 찾았다"), "펠리도를 찾았다");
  EXPECT_EQ(convert("Pellido을(를) 찾았다"), "Pellido 찾았다") << "a Latin letter drops the marker";
  EXPECT_EQ(convert("3이(가) 남았다, 2이(가) 남았다"), "3이 남았다, 2가 남았다");
  // The pair is recognised only in the order 과(와); written the other way round it stays as it is.
  EXPECT_EQ(convert("선생님 은(는) 의사와(과)"), "선생님 은 의사와(과)") << "a space is looked past";
  EXPECT_EQ(convert("친구과(와) 철수아(야) 나은(는)"), "친구와 철수야 나는");
  EXPECT_EQ(convert("이(가) 먼저"), " 먼저") << "no sound before: no particle";
  EXPECT_EQ(convert("표시 없음"), "표시 없음");
}

// Year and month take two digits each and six more digits follow, with leading zeros kept so the
// length is constant. The literals are split where the two parts meet.
TEST(UtilitiesTest, EquipmentKeysComeFromTheLocalClock) {
  EXPECT_EQ(Utilities::RandomKey(DateTime::From(2026, 12, 18, 1, 43, 24), 0.05f),
            "2612"
            "900716");
  EXPECT_EQ(Utilities::RandomKey(DateTime::From(2027, 1, 1, 0, 0, 1), 0.01f),
            "2701"
            "010000");
}

// The number is how many children to keep from the front, so Row1 to Row3 go, including the one
// that carries a component.
TEST(UtilitiesTest, ClearingKeepsTheFirstChildren) {
  Driver driver;
  Node& list = Scenes().ActiveRoot().AddChild("List");
  for (int i = 0; i < 4; ++i) list.AddChild("Row" + std::to_string(i));
  list.Child(2).Add<UICell>();
  Utilities::ClearChildObject(list, 1);
  ASSERT_EQ(list.ChildCount(), 1) << "the count drops at once";
  EXPECT_EQ(list.Child(0).name, "Row0");
}

// The target's top edge is at -550 and the box starts 15 above it. Centred on -500 the box would
// begin at -700, so it moves right to -540. The tail is a child of the box and has to be shifted
// back by the same amount.
TEST(UtilitiesTest, TooltipsFlipAndStayOnScreen) {
  Driver driver;
  Node& canvas = Scenes().ActiveRoot().AddCanvas("Canvas");
  Node& target = canvas.AddChild("Target", {-500, -600}, {100, 100});
  Node& box = canvas.AddChild("Box", {}, {400, 200});
  Node& tail = box.AddChild("Tail", {}, {40, 30});
  Utilities::SetToolTipPosition(target, box, tail);
  EXPECT_EQ(box.pivot, Anchor::Bottom) << "a target low on the screen gets its box above";
  EXPECT_FLOAT_EQ(box.WorldRect().min.y, -600 + 50 + 15);
  EXPECT_FLOAT_EQ(box.WorldRect().min.x, -540) << "pushed back inside the left edge";
  EXPECT_FLOAT_EQ(tail.WorldPosition().x, -500) << "the pointer stays over the target";
  EXPECT_FLOAT_EQ(tail.rotation, 180);

  // The same box is used again, so the pivot, rotation and offset of the first call must all be
  // replaced. Centred on 520 it would end at 720 and is pulled back to 540.
  target.At({520, 700});
  Utilities::SetToolTipPosition(target, box, tail);
  EXPECT_EQ(box.pivot, Anchor::Top);
  EXPECT_FLOAT_EQ(box.WorldRect().max.y, 700 - 65);
  EXPECT_FLOAT_EQ(box.WorldRect().max.x, 540);
  EXPECT_FLOAT_EQ(tail.WorldPosition().x, 520);
  EXPECT_FLOAT_EQ(tail.rotation, 0);
}

}  // namespace
}  // namespace pellido
