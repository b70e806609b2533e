#pragma once

// The game as it runs under a translation, for the tests of what must not
// change with one: every template of the catalogue read otherwise (each
// bracketed, so no English text survives) and numbers written in
// Arabic-Indic digits, until the object goes.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "texts/Lookup.h"

namespace zarvane::testing {

class AnotherLanguage {
 public:
  AnotherLanguage() {
    text::SetLookup(&Bracketed);
    text::SetDigits(kDigits);
  }
  ~AnotherLanguage() {
    text::SetLookup(nullptr);
    text::SetDigits(nullptr);
  }
  AnotherLanguage(const AnotherLanguage&) = delete;
  AnotherLanguage& operator=(const AnotherLanguage&) = delete;

 private:
  static std::string_view Bracketed(const char* context, const char* source) {
    static std::map<std::pair<const char*, const char*>, std::string> kept;
    auto [at, made] = kept.try_emplace({context, source});
    if (made) at->second = std::string("\xC2\xAB") + source + "\xC2\xBB";  // « »
    return at->second;
  }
  static inline const std::string kDigits[10] = {"\xD9\xA0", "\xD9\xA1", "\xD9\xA2", "\xD9\xA3", "\xD9\xA4",
                                                 "\xD9\xA5", "\xD9\xA6", "\xD9\xA7", "\xD9\xA8", "\xD9\xA9"};
};

}  // namespace zarvane::testing
