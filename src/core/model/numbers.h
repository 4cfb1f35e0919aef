#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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

namespace number_parse {
// Powers of ten that a double holds exactly, and the most digits that an exact integer of a
// double always holds (10^15 < 2^53).
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr std::size_t kMaxExactDigits = 15;
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace number_parse

// The full conversion of the number that spans [begin, end) of `text`, its sign included.
double ConvertNumberSpan(std::string_view text, std::size_t begin, std::size_t end);

namespace number_parse {
static_assert(std::endian::native == std::endian::little, "a word holds its first character in its lowest byte");
inline constexpr std::size_t kWordChars = sizeof(std::uint64_t);
}  // namespace number_parse

// The characters of `text` from `start` on, as many as `count` says, packed into a word (the first
// character in the lowest byte, zero bytes after the last), when they fit a word and the text
// reaches a whole word beyond `start`, so that one load reads them; none otherwise.
inline std::optional<std::uint64_t> LoadChars(std::string_view text, std::size_t start, std::size_t count) {
  using number_parse::kWordChars;
  if (count > kWordChars || start + kWordChars > text.size()) return std::nullopt;
  std::uint64_t chars;
  std::memcpy(&chars, text.data() + start, kWordChars);
  return count == kWordChars ? chars : chars & ((std::uint64_t{1} << (8 * count)) - 1);
}

// The slot of a word (characters, or the bits of a number) in a table of 2^bits slots. Fibonacci
// hashing: the high bits of the product mix every bit of the word.
inline std::size_t SlotOf(std::uint64_t word, int bits) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15;
  return static_cast<std::size_t>((word * kMix) >> (64 - bits));
}

// How an entry's text is read as a number: the value the lenient parse gives it, and whether the
// text is a plain number, which that parse reads to its end. Blanks around the number are fine,
// and a blank or empty text is plain and reads as 0; "12,5" reads as 12 and is not plain, nor is a
// text without digits such as "abc" or "-".
struct NumberReading {
  double value = 0.0;
  bool plain = true;
};

// The numbers of the short texts read lately, kept by their characters as LoadChars packs them: a
// model repeats its dimensions and densities over and over, and finding a text's number here
// costs a fraction of parsing it. A zero byte ends a number just as the end of the text does, so
// the texts that share a word all read as the same number; the empty slots hold the word of the
// empty text with its reading, a plain 0. One text a slot, the latest.
class NumberCache {
public:
  // ReadNumberText(text), where `chars` is LoadChars of exactly the characters of `text`.
  NumberReading Read(std::uint64_t chars, std::string_view text) const {
    Slot& slot = slots_[SlotOf(chars, kSlotBits)];
    return slot.chars == chars && slot.length == text.size() ? slot.reading : Fill(slot, chars, text);
  }
  // ParseNumber(text), the same way.
  double Parse(std::uint64_t chars, std::string_view text) const { return Read(chars, text).value; }

private:
  static constexpr int kSlotBits = 12;
  // The length tells texts apart that differ only in zero bytes at their end, which read as the
  // same number but are not all plain.
  struct Slot {
    std::uint64_t chars = 0;
    NumberReading reading;
    std::size_t length = 0;
  };
  // Out of line, so that the look-up stays small enough to go inline into every reader.
  static NumberReading Fill(Slot& slot, std::uint64_t chars, std::string_view text);

  // What the cache holds never changes what it gives: a reader that may not change anything may
  // still fill it.
  mutable std::array<Slot, std::size_t{1} << kSlotBits> slots_{};
};

// The strict conversion: the whole text, blanks around it allowed, must be one number of the
// grammar above; anything else (the empty text included) gives no value.
std::optional<double> ParseStrictNumber(std::string_view text);

NumberReading ReadNumberText(std::string_view text);
// Whether a text is plain as ReadNumberText tells, without working out its number.
bool IsPlainNumber(std::string_view text);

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
