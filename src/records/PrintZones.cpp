/*
 * Writes and reads the 14-column print-zone lines. PrintZoneLine turns each value into a string
 * item, giving a number a sign position and a trailing blank, and Finish pads every item but the
 * last out to the next zone boundary before adding CR LF. LineWalker cuts bytes into lines and
 * keeps each line's end; SplitLines keeps only the lines. PrintZoneReader slices a line into zones
 * by item number and hands each zone to a Parse function, which trims blanks and gives nothing for
 * text of another kind.
 */
#include "records/PrintZones.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace zarvane {

namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign position, the digits, one blank: a negative number carries its minus
// where a positive one has a blank.
std::string SignedItem(bool negative, std::string_view digits) {
  std::string item(1, negative ? '-' : ' ');
  item += digits;
  item += ' ';
  return item;
}

std::string FractionDigits(double magnitude) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  // A value with more digits than a zone holds is cut to the places that fit.
  for (int places = 10; text.size() > kNumberDigitsLimit && places >= 0; --places) {
    result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, places);
    text.assign(buffer, result.ptr);
    if (text.find('.') != std::string::npos) {
      while (text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
    }
  }
  return text;
}

}  // namespace

PrintZoneLine& PrintZoneLine::Integer(long long value) {
  // Negated in unsigned arithmetic so that the smallest long long has a magnitude too: 0 minus its
  // unsigned form is 9223372036854775808.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  items_.push_back(SignedItem(value < 0, std::to_string(magnitude)));
  return *this;
}

PrintZoneLine& PrintZoneLine::Number(double value) {
  if (!std::isfinite(value)) throw std::invalid_argument("a number that is not finite cannot be written");
  // Integral values below 1e15 are written as integers, so 3.0 becomes " 3 " with no point.
  if (value == std::trunc(value) && std::fabs(value) < 1e15) return Integer(static_cast<long long>(value));
  items_.push_back(SignedItem(value < 0, FractionDigits(std::fabs(value))));
  return *this;
}

PrintZoneLine& PrintZoneLine::Boolean(bool value) {
  items_.emplace_back(value ? "True" : "False");
  return *this;
}

PrintZoneLine& PrintZoneLine::Text(std::string_view text) {
  items_.emplace_back(text);
  return *this;
}

std::string PrintZoneLine::Finish() const {
  std::string line;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const std::string& item = items_[i];
    // An item of exactly 14 characters would push the next one a whole zone further on, so it is
    // refused as well.
    if (item.size() >= static_cast<std::size_t>(kPrintZoneWidth)) {
      throw std::length_error("the item \"" + item + "\" does not fit in a print zone");
    }
    line += item;
    // Rounds up to the next multiple of 14. An item " 5 " leaves a length of 3, which is padded to
    // 14; the last item gets no padding.
    if (i + 1 < items_.size()) line.resize((line.size() / kPrintZoneWidth + 1) * kPrintZoneWidth, ' ');
  }
  line += kLineEnd;
  return line;
}

bool LineWalker::Next(std::string_view& line, std::string_view& ending) {
  if (start_ >= bytes_.size()) return false;
  const std::size_t lf = bytes_.find('\n', start_);
  const std::size_t end = lf == std::string_view::npos ? bytes_.size() : lf;
  line = bytes_.substr(start_, end - start_);
  ending = {};
  if (lf != std::string_view::npos) {
    // A CR is taken off only when an LF follows, so a last line without an LF keeps a trailing CR
    // in its text.
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.remove_suffix(1);
    ending = bytes_.substr(end - (cr ? 1 : 0), cr ? 2 : 1);
  }
  // Past a final LF, start_ reaches the end, so no empty line is given after it.
  start_ = lf == std::string_view::npos ? bytes_.size() : lf + 1;
  return true;
}

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  LineWalker walker(bytes);
  std::string_view line, ending;
  while (walker.Next(line, ending)) lines.push_back(line);
  return lines;
}

bool PrintZoneReader::HasAllItems() const {
  // A last item that is an empty text may end the line exactly at its zone's start: with 3 items a
  // length of 28 is enough.
  return line_.size() >= static_cast<std::size_t>(kPrintZoneWidth) * static_cast<std::size_t>(count_ - 1);
}

bool PrintZoneReader::Reaches(int item) const {
  // Strictly greater: the zone must hold at least one character.
  return line_.size() > static_cast<std::size_t>(kPrintZoneWidth) * static_cast<std::size_t>(item - 1);
}

std::string_view PrintZoneReader::Zone(int item) const {
  const std::size_t start = static_cast<std::size_t>(kPrintZoneWidth) * static_cast<std::size_t>(item - 1);
  if (item < 1 || start >= line_.size()) return {};
  // Only the last zone runs to the end of the line, so surplus items fall into it and fail its
  // parse.
  if (item < count_) return line_.substr(start, kPrintZoneWidth);
  return line_.substr(start);
}

std::optional<long long> PrintZoneReader::Integer(int item) const { return ParseZoneInteger(Zone(item)); }
std::optional<double> PrintZoneReader::Number(int item) const { return ParseZoneNumber(Zone(item)); }
std::optional<bool> PrintZoneReader::Boolean(int item) const { return ParseZoneBoolean(Zone(item)); }

std::optional<std::string> PrintZoneReader::Text(int item) const {
  const std::string_view text = TrimBlanks(Zone(item));
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    // Codes below 32 and DEL refuse the whole text.
    if (code < 32 || code == 127) return std::nullopt;
  }
  return std::string(text);
}

std::optional<long long> ParseZoneInteger(std::string_view zone) {
  const std::string_view text = TrimBlanks(zone);
  const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  // Eleven digits always fit in a long long, so from_chars cannot overflow here.
  if (digits.empty() || digits.size() > kNumberDigitsLimit) return std::nullopt;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
  }
  long long value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseZoneNumber(std::string_view zone) {
  const std::string_view text = TrimBlanks(zone);
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view body = negative ? text.substr(1) : text;
  bool point = false, digit = false;
  for (char c : body) {
    if (c == '.' && !point) {
      point = true;
    } else if (IsDigit(c)) {
      digit = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  // ".5" is the same number as "0.5"; the limit counts the longer form, which
  // is the one the writer gives back.
  std::string normal(body.front() == '.' ? "0" : "");
  normal.append(body);
  // A trailing point is dropped, so "7." is read as "7".
  if (normal.back() == '.') normal.pop_back();
  if (normal.size() > kNumberDigitsLimit) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value, std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr != normal.data() + normal.size()) return std::nullopt;
  return negative ? -value : value;
}

std::optional<bool> ParseZoneBoolean(std::string_view zone) {
  const std::string_view text = TrimBlanks(zone);
  if (text == "True") return true;
  if (text == "False") return false;
  return std::nullopt;
}

}  // namespace zarvane
