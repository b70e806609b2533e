/*
 * Checks the fixed-column record format: PrintZoneLine writes items into 14-column zones and
 * Finish ends the line with CR LF, while PrintZoneReader, the ParseZone functions and SplitLines
 * read such bytes back. The writer and reader tests meet in round trips, where a written line is
 * split or stripped of its line end and then read item by item by 1-based zone number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "records/PrintZones.h"

namespace zarvane {
namespace {

struct WrittenLine {
  const char* name;
  std::function<void(PrintZoneLine&)> items;
  std::string bytes;
};

TEST(PrintZoneWriter, PutsEachItemInItsZoneAndEndsTheLastWithCrLf) {
  // Zone k starts at index 14 × (k − 1), so zone 3 starts at 28. Numbers take a sign column, blank
  // unless negative, and a blank after; booleans and text take neither, so True gets ten blanks to
  // reach zone 2 and a last False ends the line with no blank.
  const WrittenLine cases[] = {
      {"one integer", [](PrintZoneLine& l) { l.Integer(3); }, " 3 \r\n"},
      {"negative, then positive", [](PrintZoneLine& l) { l.Integer(-12).Integer(5); }, "-12            5 \r\n"},
      {"whole number without a point", [](PrintZoneLine& l) { l.Number(5100); }, " 5100 \r\n"},
      {"number with a fraction", [](PrintZoneLine& l) { l.Number(-2.5).Number(0.25); }, "-2.5           0.25 \r\n"},
      {"booleans", [](PrintZoneLine& l) { l.Boolean(true).Boolean(false); }, "True          False\r\n"},
      {"empty text last keeps the blanks up to its zone", [](PrintZoneLine& l) { l.Text("Mary").Text(""); },
       "Mary          \r\n"},
      {"empty text first", [](PrintZoneLine& l) { l.Text("").Integer(7); }, "               7 \r\n"},
      {"third zone starts in column 29", [](PrintZoneLine& l) { l.Text("12/13/2026").Integer(4).Integer(0); },
       "12/13/2026     4             0 \r\n"},
  };
  for (const auto& c : cases) {
    PrintZoneLine line;
    c.items(line);
    EXPECT_EQ(line.Finish(), c.bytes) << c.name;
  }
}

TEST(PrintZoneWriter, RefusesWhatWouldLeaveItsZone) {
  // Thirteen letters leave one blank before zone 2; fourteen fill the zone and leave none, so the
  // line is refused. Written without an exponent, which the reader requires, 1e20 needs 21 digits,
  // more than a zone holds.
  EXPECT_NO_THROW(PrintZoneLine().Text("ABCDEFGHIJKLM").Integer(1).Finish());
  EXPECT_THROW(PrintZoneLine().Text("ABCDEFGHIJKLMN").Integer(1).Finish(), std::length_error);
  EXPECT_THROW(PrintZoneLine().Number(1e20).Finish(), std::length_error);
  // Neither of these calls Finish, so Number itself refuses them.
  EXPECT_THROW(PrintZoneLine().Number(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
  EXPECT_THROW(PrintZoneLine().Number(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

TEST(PrintZoneWriter, CutsALongFractionToFitItsZoneAndKeepsTheValueClose) {
  // A third has more digits than a zone holds, so the writer cuts the fraction; the value still
  // reads back within 1e-9 and 9 is still found in zone 2, so the cut kept the zones in place.
  const std::string line = PrintZoneLine().Number(1.0 / 3.0).Integer(9).Finish();
  const std::string withoutLineEnd = line.substr(0, line.size() - 2);
  const PrintZoneReader read(withoutLineEnd, 2);
  ASSERT_TRUE(read.Number(1).has_value());
  EXPECT_NEAR(*read.Number(1), 1.0 / 3.0, 1e-9);
  EXPECT_EQ(read.Integer(2), 9);
}

TEST(PrintZoneReader, GivesBackWhatTheWriterWrote) {
  // The int extremes, a negative fraction and an empty text in zone 7 put each kind at full width
  // or with nothing in its zone, not only at the line's end.
  const std::string bytes = PrintZoneLine()
                                .Integer(std::numeric_limits<int>::min())
                                .Integer(std::numeric_limits<int>::max())
                                .Number(4949.5)
                                .Number(-0.125)
                                .Boolean(false)
                                .Text("6-4")
                                .Text("")
                                .Boolean(true)
                                .Finish();
  const auto lines = SplitLines(bytes);
  ASSERT_EQ(lines.size(), 1u);
  const PrintZoneReader read(lines[0], 8);
  ASSERT_TRUE(read.HasAllItems());
  EXPECT_EQ(read.Integer(1), std::numeric_limits<int>::min());
  EXPECT_EQ(read.Integer(2), std::numeric_limits<int>::max());
  EXPECT_EQ(read.Number(3), 4949.5);
  EXPECT_EQ(read.Number(4), -0.125);
  EXPECT_EQ(read.Boolean(5), false);
  EXPECT_EQ(read.Text(6), "6-4");
  EXPECT_EQ(read.Text(7), "");
  EXPECT_EQ(read.Boolean(8), true);
}

TEST(PrintZoneReader, TakesNothingThatIsNotOfTheItemsKind) {
  // The reader is stricter than a general number parser: a blank zone, two numbers, a fraction, a
  // plus sign or too many digits all give an empty result.
  EXPECT_FALSE(ParseZoneInteger("              ")) << "a blank zone is a missing item";
  EXPECT_FALSE(ParseZoneInteger(" 5 6 "));
  EXPECT_FALSE(ParseZoneInteger(" 5.5 "));
  EXPECT_FALSE(ParseZoneInteger(" +5 "));
  EXPECT_FALSE(ParseZoneInteger(" 999999999999 ")) << "more digits than a zone's number holds";
  EXPECT_EQ(ParseZoneInteger("-7 "), -7);

  // An exponent and nan are refused even though a standard double parser takes them, while a
  // fraction may start at its point.
  EXPECT_FALSE(ParseZoneNumber(" 1e5 "));
  EXPECT_FALSE(ParseZoneNumber(" . "));
  EXPECT_FALSE(ParseZoneNumber(" --1 "));
  EXPECT_FALSE(ParseZoneNumber(" 1.2.3 "));
  EXPECT_FALSE(ParseZoneNumber(" nan "));
  EXPECT_EQ(ParseZoneNumber(" .5 "), 0.5);
  EXPECT_EQ(ParseZoneNumber("-3650 "), -3650.0);

  // Only the writer's spellings True and False are taken, not lower case or a numeric -1.
  EXPECT_FALSE(ParseZoneBoolean("Maybe"));
  EXPECT_FALSE(ParseZoneBoolean("true"));
  EXPECT_FALSE(ParseZoneBoolean("-1"));

  // A tab in the text makes Text give an empty result rather than the text.
  const PrintZoneReader withTab("Ma\try", 1);
  EXPECT_FALSE(withTab.Text(1));
}

TEST(PrintZoneReader, FindsItemsByZoneAndNoticesMissingOrExtraOnes) {
  // Items sit at indexes 0, 14 and 28; a line that ends after zone 2 lacks zone 3 and is reported
  // short.
  const PrintZoneReader full(" 1             2             3 ", 3);
  EXPECT_TRUE(full.HasAllItems());
  EXPECT_EQ(full.Integer(3), 3);

  const PrintZoneReader tooShort(" 1             2 ", 3);
  EXPECT_FALSE(tooShort.HasAllItems());

  // A fourth item runs into the third one's zone, which then holds no number.
  const PrintZoneReader extra(" 1             2             3             4 ", 3);
  EXPECT_TRUE(extra.HasAllItems());
  EXPECT_FALSE(extra.Integer(3));
}

TEST(PrintZoneLines, EndAtCrLfOrAtABareLf) {
  using Lines = std::vector<std::string_view>;
  // A CR LF or a lone LF ends a line; the final line end adds no empty line after it, but a blank
  // line before it is kept, and empty input gives no lines.
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitLines("a\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (Lines{"a", ""}));
  // A CR alone ends nothing and stays in the line's text.
  EXPECT_EQ(SplitLines("a\rb\r\n"), (Lines{"a\rb"}));
  EXPECT_TRUE(SplitLines("").empty());
}

}  // namespace
}  // namespace zarvane
