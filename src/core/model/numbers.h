#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// The lenient parse of every number the program reads from a field: blanks skipped, an optional
// sign, digits with an optional decimal point and decimals; the first other character ends the
// number and no number at all gives 0 (".5" is 0.5, "12abc" is 12, "1.2.3" is 1.2). No exponent,
// no thousands separator, and the decimal point is '.' whatever the locale. A number too large
// for a double gives an infinity, which the calculation reports as an overflow.
double ParseNumber(std::string_view text);

// The strict conversion: the whole text, blanks around it allowed, must be one number of the
// grammar above; anything else (the empty text included) gives no value.
std::optional<double> ParseStrictNumber(std::string_view text);

// How an entry's text is read as a number: the value the lenient parse gives it, and whether the
// text is a plain number, which that parse reads to its end. Blanks around the number are fine,
// and a blank or empty text is plain and reads as 0; "12,5" reads as 12 and is not plain, nor is a
// text without digits such as "abc" or "-".
struct NumberReading {
  double value = 0.0;
  bool plain = true;
};
NumberReading ReadNumberText(std::string_view text);

// A count: rounded to the nearest integer, halves to the even neighbour, into a 16-bit signed
// integer. Beyond that range (or not a number) it fails with error 6.
std::int16_t RoundToCount(double value);

// Fixed notation with the given number of decimals. An exact zero never carries a minus sign;
// a negative value that rounds to zero keeps it ("-0.00").
std::string FormatFixed(double value, int decimals);

// Plain decimal notation with at most 15 significant digits, trailing zeros and a trailing
// decimal point dropped (64.08, 4, 0). ParseNumber reads the text back as the same number.
std::string FormatPlain(double value);

// Fits a number into a field of exactly `width` characters: formatted with the pattern ("0.0",
// "0.00": the decimals after the point), cut to its first `width` characters when longer,
// otherwise filled with blanks after the text. The alignment letter ("l" or "r") does not move
// the blanks: the columns stay where the saved files have always had them.
std::string FormatField(double value, int width, std::string_view pattern, std::string_view alignment);
// The same into exactly `width` characters at `out`, without building a string (the
// recalculation's hot path).
void WriteFormatField(char* out, double value, int width, int decimals);

std::string_view TrimBlanks(std::string_view text);
std::string_view TrimTrailingBlanks(std::string_view text);

}  // namespace tolvane
