#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zarvane::text {

// Every template of the catalogue passes through one lookup before its
// placeholders are filled, so that a translation can be plugged in without
// touching a call site. The context names the catalogue's section ("Messages",
// "Results", "Files", "Spoken", ...), the source is the English template.
// The view returned must stay valid for the rest of the program (a lookup
// keeps what it made). Both pointers are string literals, so the arguments
// suit QCoreApplication::translate as they are.
using Lookup = std::string_view (*)(const char* context, const char* source);

// The front end may set a lookup; nullptr brings back the default, which
// returns the English template itself.
void SetLookup(Lookup lookup);

// A template as the lookup gives it. Qt's lupdate finds the templates when
// told that this is its translate (-tr-function-alias translate+=Looked).
std::string_view Looked(const char* context, const char* source);

// The template with %1 to %9 replaced by the arguments, in one pass: an
// argument is never read as a template, whatever it holds. "%%" is one "%".
std::string Filled(std::string_view looked, std::initializer_list<std::string_view> arguments);

// A number as the texts write it: the one place that a locale's digits
// change. ASCII digits until the front end sets the locale's own.
std::string Number(long long value);

// A text the game keeps with ASCII digits (a domino's name, which the saved
// game holds too) as the screen writes it: the same, with the locale's digits.
std::string WithScreenDigits(std::string_view text);

// The ten digits, 0 to 9, as the player's language writes them on the screen
// (each a UTF-8 string); nullptr brings back ASCII. The array must stay valid
// for the rest of the program. Files never take their numbers from here.
void SetDigits(const std::string* zeroToNine);

}  // namespace zarvane::text
