/*
 * Compares formatted numbers, laid-out lines, colour tags, typing and dates with results written
 * out in full. Layout returns glyphs with pen positions; a helper turns them back into a string
 * with a bar at each line change, so wrapping can be read directly. Markup is taken out before
 * glyphs are counted, and typing relies on that count.
 */
#include "engine/text/utf8.h"
#include "support/driver.h"

namespace pellido {
namespace {

std::string Lines(std::string_view text, TextFormat format) {
  std::u32string shown;
  const TextLayout layout = LayOutText(text, format, "ja");
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) shown += '|';
    shown += layout.glyphs[i].character;
  }
  return EncodeUtf8(shown);
}

TEST(FormatTest, FillsPlaceholdersOnceAndStylesNumbers) {
  // One pass only: the "{1}" put in for {0} is not filled again. Placeholders without an argument
  // and stray braces stay as they are.
  EXPECT_EQ(Format("{1} {0} {2} {x} {", "{1}", "b"), "b {1} {2} {x} {");
  EXPECT_EQ(Format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten");
  EXPECT_EQ(Format("{0} {1} {2}", 0.1f, 10.f, int64_t{1} << 40), "0.1 10 1099511627776");
  // The zeros set a minimum width, so 123 keeps its three digits. A half rounds up, 2.5 to 3, and
  // the sign does not count towards D3.
  EXPECT_EQ(Format("{0:00}:{1:00} {2:0}% {3:D3}", 5, 123, 2.5f, -7), "05:123 3% -007");
  EXPECT_EQ(Format("{0:N1} {1:#,0} {2:0.##} {3:G7} {4:0}", 1234.56, 1000000, 0.5f, 0.3f - 0.1f, -0.2f),
            "1,234.6 1,000,000 0.5 0.2 0");
}

TEST(TextLayoutTest, WrapsShrinksAndCuts) {
  // At size 10 a full-width character takes 10, so four fit into 42.
  const TextFormat box{.size = 10, .smallestSize = 10, .box = {42, 0}, .wraps = true};
  EXPECT_EQ(Lines("one two three", box), "one two |three");
  EXPECT_EQ(Lines("あいうえ。かき", box), "あいう|え。かき") << "a full stop never starts a line";
  EXPECT_EQ(Lines("가나 다라마", box), "가나 |다라마");
  EXPECT_EQ(Lines("あいうえおか", {.size = 10, .smallestSize = 10, .box = {42, 0}}), "あいう…");
  // Six characters fit into 42 at size 7, which the lower limit of 5 allows, so nothing is cut.
  EXPECT_EQ(Lines("あいうえおか", {.size = 10, .smallestSize = 5, .box = {42, 0}}), "あいうえおか");
}

TEST(TextLayoutTest, GivesALoneLastCharacterCompany) {
  const TextFormat box{.size = 10, .smallestSize = 10, .box = {42, 0}, .wraps = true};
  // Five characters would wrap as 4 + 1, so one more moves down: 3 + 2. A full stop is no company,
  // and each paragraph is balanced by itself.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"あいうえお", "あいう|えお"},
      {"あいうえお。", "あいう|えお。"},
      {"我们一起去", "我们一|起去"},
      {"あいうえおかきくけ", "あいうえ|おかき|くけ"},
      {"あいうえお\nかき", "あいう|えお\n|かき"},
      {"あいーーお", "あいーー|お"},  // no line may start with a long mark, so it stays alone
      {"あいうえ", "あいうえ"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Lines(text, box), shown) << text;
}

TEST(TextLayoutTest, ReadsColourTagsAndNothingElse) {
  EXPECT_EQ(Lines("a<color=#FF0000>b > c</color><b>" + EscapeMarkup("<color=#00ff00>"), {}),
            "ab > c<b><color=#00ff00>");
  const TextLayout layout = LayOutText("a<Color=#ff0000>b</COLOR>c<color=#00ff00>unclosed", {}, "en");
  EXPECT_FALSE(layout.glyphs[0].color);
  EXPECT_EQ(layout.glyphs[1].color, Color::Hex(0xFF0000));
  EXPECT_FALSE(layout.glyphs[2].color);
  EXPECT_EQ(layout.glyphs.back().color, Color::Hex(0x00FF00));
  // A sequence cut short gives one replacement mark and leaves the following z alone; the overlong
  // pair gives one mark as well.
  EXPECT_EQ(DecodeUtf8("a\xE3\x81z\xC0\x80"), U"a\uFFFDz\uFFFD");
  // The emoji lies beyond 16 bits and takes two units.
  EXPECT_EQ(Utf16Length("가😀"), 3);
}

TEST(TextTest, TypesWholeCharactersAndTagsTakeNoTime) {
  Driver driver;
  auto& label = Scenes().PersistentRoot().Add<Text>();
  // Four visible characters at 2 a second take 2 s. After 1.1 s 2.2 are due, and only whole ones
  // are shown.
  const Tween typing = TypeTextAtSpeed(label, "<color=#ff0000>가나</color>다라", 2);
  driver.RunFor(1.1f);
  EXPECT_EQ(label.visibleCharacters, 2);
  driver.RunFor(0.9f);
  EXPECT_FALSE(typing.IsActive());
}

TEST(DateTimeTest, ReachesYearOneAndParsesStrictly) {
  EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
  const DateTime leap = DateTime::From(2028, 2, 29, 23, 59, 58).AddSeconds(0.25);
  EXPECT_EQ(leap.ToString("yyyy/MM/dd HH:mm:ss.fff"), "2028/02/29 23:59:58.250");
  EXPECT_EQ(DateTime::Parse("2028-02-29T23:59:58.250Z", "yyyy-MM-ddTHH:mm:ss.fffZ"), leap);
  // More than 2000 years in seconds, far beyond the roughly 292 years that a signed 64-bit count
  // of nanoseconds can span.
  EXPECT_GT((leap - DateTime()).TotalSeconds(), 6e10);
  // Each string is wrong in one way: empty, no leap year, a space for the T, hour 24, and a sign
  // that a lenient number reader would accept.
  for (const char* bad :
       {"", "2027-02-29T00:00:00", "2028-01-01 00:00:00", "2028-01-01T24:00:00", "2028-+1-01T00:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace pellido
