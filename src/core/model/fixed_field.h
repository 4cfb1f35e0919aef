#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/numbers.h"

namespace tolvane {

namespace fixed_field {

// The contribution columns format three numbers a line. When the value scaled to its decimals is
// small and its fraction clearly away from one half, rounding the scaled double gives the same
// digits as the exact decimal expansion: below 2^31 the product is off by less than 2.5e-7, far
// less than the margin kept from the half. Near the half, a product that the multiplication did
// not round is the exact scaled value, and its fraction decides: an exact half goes to the even
// neighbour, as the exact expansion rounds it (0.25 with one decimal is "0.2"); values such as
// 0.25 oz are common, and the exact way costs many times the quick one. Every other value goes
// the exact way.

// The two digits of every number below 100, so that the digits go out two at a time.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

inline char* WriteDigitPair(char* begin, std::uint32_t pair) {
  begin -= 2;
  std::memcpy(begin, &kDigitPairs[2 * pair], 2);
  return begin;
}

// Adding and taking away 1.5 * 2^52 rounds a number of magnitude below 2^51 to a whole number
// exactly as the default rounding mode does, halves to the even neighbour: in between, the sum's
// last bit is worth 1.
inline double RoundToWhole(double value) {
  constexpr double kRoundingShift = 6755399441055744.0;
  return (value + kRoundingShift) - kRoundingShift;
}

// Whether a * b, rounded to `product`, was exact. Out of line and seldom called: the call into the
// maths library would otherwise weigh on every value the quick way writes.
bool ProductIsExact(double a, double b, double product);

// The quick way writes at most 12 characters: 10 digits below 2^31, the point and a sign.
inline constexpr std::size_t kMostFastLength = 12;

// Writes the digits backwards from `end`; returns where they begin, or nullptr when the value is
// not one the quick way may take (a zero of either sign prints without one; not a number and the
// infinities go the exact way). Always inline: it is most of the work of a column, and the call
// would add a tenth to it; with the decimals known where it goes inline, their digits go out
// without a loop.
[[gnu::always_inline]] inline char* WriteFixedFast(char* end, double value, int decimals) {
  constexpr double kLargestScaled = 2147483648.0;  // 2^31
  constexpr double kHalfMargin = 1e-6;
  if (decimals < 0 || decimals > 9) return nullptr;
  const double power = number_parse::kExactPowersOfTen[static_cast<std::size_t>(decimals)];
  const double magnitude = std::fabs(value) * power;
  if (!(magnitude < kLargestScaled)) return nullptr;
  const double rounded = RoundToWhole(magnitude);
  // Near the half, only an exact product may be rounded; an exact half then goes to the even
  // neighbour as the rounding above took it.
  if (std::fabs(magnitude - rounded) >= 0.5 - kHalfMargin) [[unlikely]] {
    if (!ProductIsExact(std::fabs(value), power, magnitude)) return nullptr;
  }
  auto scaled = static_cast<std::uint32_t>(rounded);

  char* begin = end;
  int decimalsLeft = decimals;
  for (; decimalsLeft >= 2; decimalsLeft -= 2) {
    begin = WriteDigitPair(begin, scaled % 100);
    scaled /= 100;
  }
  if (decimalsLeft > 0) {
    *--begin = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  }
  if (decimals > 0) *--begin = '.';
  for (; scaled >= 100; scaled /= 100) begin = WriteDigitPair(begin, scaled % 100);
  if (scaled >= 10)
    begin = WriteDigitPair(begin, scaled);
  else
    *--begin = static_cast<char>('0' + scaled);
  if (value < 0) *--begin = '-';  // a negative value that rounds to zero keeps its sign
  return begin;
}

}  // namespace fixed_field

// WriteFormatField(out, value, Width, Decimals) for a field whose width and decimals are known
// where it is written: the contribution columns, three on every line after every recalculation.
// The quick digits end where a word of blanks begins, which fills out the shortest text they
// write, so that the field is one plain copy of a word; every other value goes the general way.
// A field narrower than a word may change the characters after it up to a word from `out`, room
// the caller keeps for it.
template <int Width, int Decimals>
[[gnu::always_inline]] inline void WriteFixedField(char* out, double value) {
  using fixed_field::kMostFastLength;
  constexpr std::uint64_t kBlanks = 0x2020202020202020;
  constexpr std::size_t kCopied = Width < static_cast<int>(sizeof kBlanks) ? sizeof kBlanks : Width;
  constexpr int kShortestText = Decimals > 0 ? Decimals + 2 : 1;  // "0.00"
  static_assert(Width >= 1 && Width <= static_cast<int>(kMostFastLength), "the quick digits cover the field");
  static_assert(Width - kShortestText <= static_cast<int>(sizeof kBlanks), "one word of blanks fills the field out");
  std::array<char, kMostFastLength + sizeof kBlanks> quick;
  char* const end = quick.data() + kMostFastLength;
  if (const char* begin = fixed_field::WriteFixedFast(end, value, Decimals)) [[likely]] {
    std::memcpy(end, &kBlanks, sizeof kBlanks);
    std::memcpy(out, begin, kCopied);
    return;
  }
  WriteFormatField(out, value, Width, Decimals);
}

}  // namespace tolvane
