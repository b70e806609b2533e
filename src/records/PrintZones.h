#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvane {

// The print-zone text shared by the saved-game and the history files: items in
// zones of 14 columns, lines ending in CR LF.
constexpr int kPrintZoneWidth = 14;
inline constexpr std::string_view kLineEnd = "\r\n";

// The longest run of characters a number item may hold between its sign
// position and its trailing blank, so that every item stays inside one zone.
constexpr std::size_t kNumberDigitsLimit = 11;

// Builds one line. Every item must be shorter than a zone, so that item k
// always starts in column 14 * (k - 1) + 1 and a reader finds it there;
// Finish throws std::length_error for an item that would not fit.
class PrintZoneLine {
 public:
  PrintZoneLine& Integer(long long value);
  // With a decimal point and the fraction only when the value has one;
  // throws std::invalid_argument for a value that is not finite.
  PrintZoneLine& Number(double value);
  PrintZoneLine& Boolean(bool value);
  PrintZoneLine& Text(std::string_view text);
  // The items in their zones, the last followed directly by CR LF.
  std::string Finish() const;

 private:
  std::vector<std::string> items_;
};

// Splits a file's bytes into lines without their line ends. CR LF ends a line;
// a bare LF is taken as a line end too, and a last line without one still counts.
std::vector<std::string_view> SplitLines(std::string_view bytes);

// Walks a file's lines one at a time, as SplitLines splits them, giving each
// line's end as it stands too ("\r\n", "\n", or nothing for a last line
// without one), so that a line can be written back byte for byte.
class LineWalker {
 public:
  explicit LineWalker(std::string_view bytes) : bytes_(bytes) {}
  bool Next(std::string_view& line, std::string_view& ending);

 private:
  std::string_view bytes_;
  std::size_t start_ = 0;
};

// One line taken back by zones, knowing how many items it should hold.
class PrintZoneReader {
 public:
  PrintZoneReader(std::string_view line, int itemCount) : line_(line), count_(itemCount) {}

  // The line reaches the zone of its last item (that item may be an empty text).
  bool HasAllItems() const;
  // The line reaches into the zone of the given item. Empty texts at the end
  // of a line may be left out altogether: their zones read as empty.
  bool Reaches(int item) const;
  // The zone of item k (1-based); the last item runs to the end of the line.
  std::string_view Zone(int item) const;

  // Each gives nothing when the zone holds something else than its kind, so a
  // line with more items than expected fails in its last zone.
  std::optional<long long> Integer(int item) const;
  std::optional<double> Number(int item) const;
  std::optional<bool> Boolean(int item) const;
  // Leading and trailing blanks removed; nothing when it holds a control character.
  std::optional<std::string> Text(int item) const;

 private:
  std::string_view line_;
  int count_;
};

// Parsers of one item's text (blanks around it allowed).
std::optional<long long> ParseZoneInteger(std::string_view zone);
std::optional<double> ParseZoneNumber(std::string_view zone);
std::optional<bool> ParseZoneBoolean(std::string_view zone);

}  // namespace zarvane
