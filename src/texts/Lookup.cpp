/*
 * Keeps a lookup function and a ten-entry digit table in atomic pointers, both null until the
 * front end sets them; Looked and WithScreenDigits each load their pointer once per call and fall
 * back to the source template or ASCII digits while it is null.
 */
#include "texts/Lookup.h"

#include <atomic>

namespace zarvane::text {

namespace {

std::atomic<Lookup> lookup{nullptr};
std::atomic<const std::string*> digits{nullptr};

}  // namespace

void SetLookup(Lookup l) { lookup.store(l); }

std::string_view Looked(const char* context, const char* source) {
  const Lookup l = lookup.load();
  return l ? l(context, source) : std::string_view(source);
}

std::string Filled(std::string_view looked, std::initializer_list<std::string_view> arguments) {
  std::size_t size = looked.size();
  for (std::string_view argument : arguments) size += argument.size();
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < looked.size(); ++i) {
    const char c = looked[i];
    if (c == '%' && i + 1 < looked.size()) {
      const char next = looked[i + 1];
      if (next == '%') {
        text += '%';
        ++i;
        continue;
      }
      if (next >= '1' && next <= '9') {
        // %1 takes index 0; a digit past the argument count, such as %5 with two arguments, writes
        // nothing, and a '%' before any other character or at the very end is kept as it stands.
        const auto n = static_cast<std::size_t>(next - '1');
        if (n < arguments.size()) text += *(arguments.begin() + n);
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

void SetDigits(const std::string* zeroToNine) { digits.store(zeroToNine); }

std::string Number(long long value) { return WithScreenDigits(std::to_string(value)); }

std::string WithScreenDigits(std::string_view ascii) {
  const std::string* d = digits.load();
  if (!d) return std::string(ascii);
  std::string text;
  for (const char c : ascii) {
    if (c >= '0' && c <= '9') {
      text += d[c - '0'];
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace zarvane::text
