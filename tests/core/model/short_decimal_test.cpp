#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "model/fixed_field.h"
#include "model/numbers.h"

namespace tolvane {
namespace {

double FullConversion(const std::string& text) {
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  return value;
}

// The short-decimal path of the parse gives exactly the double of the full conversion, for the
// decimals fields hold and for the longest ones it still takes.
TEST(ShortDecimals, ParseToTheSameDoubleAsTheFullConversion) {
  std::mt19937_64 random(1234);
  std::uniform_int_distribution<int> length(1, 17);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int n = 0; n < 200000; ++n) {
    std::string text;
    const int digits = length(random);
    const int point = std::uniform_int_distribution<int>(0, digits)(random);
    for (int i = 0; i < digits; ++i) {
      if (i == point) text += '.';
      text += static_cast<char>('0' + digit(random));
    }
    ASSERT_EQ(ParseNumber(text), FullConversion(text)) << text;
  }
  for (const std::string text : {"0.1", "0.0625", "999999999999999", "0.000000000000000000001", "123456789012345.6",
                                 ".000000000000000000000123", "1.0000", "16.02", "33.91", "4503599627370497"})
    EXPECT_EQ(ParseNumber(text), FullConversion(text)) << text;
}

// The same double, the sign of a zero included.
bool SameDouble(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// A field as the lists hold it: blanks, a sign, the number, then whatever follows it. The parse
// reads exactly the number, by the quick way or the full conversion, to the double the full
// conversion gives for its digits; a sign without digits reads as 0.
TEST(ShortDecimals, ReadTheNumberOfAFieldAsTheFullConversionDoes) {
  std::mt19937_64 random(4321);
  std::uniform_int_distribution<int> length(0, 24);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> small(0, 3);
  const std::string signs[] = {"", "", "-", "+"};
  const std::string endings[] = {"", "  ", "abc", ".5", " 7", "e5", "-1", ",2"};
  for (int n = 0; n < 200000; ++n) {
    std::string number;
    const int digits = length(random);
    const int point = std::uniform_int_distribution<int>(-1, digits)(random);
    // Runs of zeros at the start or the end, as long fields of few significant digits have.
    const int zeros = small(random) == 0 ? length(random) : 0;
    for (int i = 0; i < digits; ++i) {
      if (i == point) number += '.';
      number += static_cast<char>('0' + (i < zeros || digits - i <= zeros / 2 ? 0 : digit(random)));
    }
    if (point == digits) number += '.';
    const std::string& sign = signs[small(random)];
    std::string ending = endings[std::uniform_int_distribution<int>(0, 7)(random)];
    // What follows must not continue the number, nor begin one where there are no digits.
    if ((ending == ".5" && number.find('.') == std::string::npos) || (digits == 0 && !ending.empty()))
      ending = "x" + ending;
    const std::string text = std::string(static_cast<std::size_t>(small(random)), ' ') + sign + number + ending;
    const double magnitude = FullConversion(number);
    const double expected = digits == 0 ? 0.0 : (sign == "-" ? -magnitude : magnitude);
    ASSERT_TRUE(SameDouble(ParseNumber(text), expected)) << '"' << text << '"';
  }
}

// The characters a field may hold and their neighbours: blanks, signs, the point, digits and the
// bytes next to '0' and '9', a letter, a zero byte and bytes with the high bit set (a digit's byte
// with that bit, a name beyond ASCII).
constexpr std::string_view kFieldAlphabet{" \t+-.0159/:a\0\xB0\xB9\xC3", 16};

// A text read through the cache, as a field of a line: the line goes on after it.
double CachedNumber(NumberCache& cache, const std::string& text) {
  const std::string line = text + "#########";
  return cache.Parse(*LoadChars(line, 0, text.size()), text);
}

// The cache gives every text of up to eight characters the number the parse gives it, the sign of
// a zero included: every text of up to five characters over the alphabet, and random ones up to
// eight, with digits more likely so that long numbers come up. Each text is read twice, the
// second time from its slot unless a text of the same slot came in between; texts that differ only
// by zero bytes at their end share a word, and one cache sees them all, the empty slots as well.
TEST(NumberCache, ReadsEveryShortTextAsTheParseDoes) {
  NumberCache cache;
  std::string text;
  const auto check = [&] {
    const double expected = ParseNumber(text);
    ASSERT_TRUE(SameDouble(CachedNumber(cache, text), expected)) << '"' << text << '"';
    ASSERT_TRUE(SameDouble(CachedNumber(cache, text), expected)) << '"' << text << '"';
  };
  for (std::size_t length = 0; length <= 5; ++length) {
    std::vector<std::size_t> at(length, 0);
    text.assign(length, kFieldAlphabet[0]);
    while (true) {
      check();
      std::size_t i = 0;
      while (i < length && ++at[i] == kFieldAlphabet.size()) at[i++] = 0;
      if (i == length) break;
      for (std::size_t j = 0; j <= i; ++j) text[j] = kFieldAlphabet[at[j]];
    }
  }
  std::mt19937_64 random(77);
  std::uniform_int_distribution<std::size_t> length(6, 8);
  std::uniform_int_distribution<std::size_t> any(0, kFieldAlphabet.size() - 1);
  std::uniform_int_distribution<int> kind(0, 3);
  for (int n = 0; n < 1000000; ++n) {
    text.clear();
    for (std::size_t i = length(random); i-- > 0;)
      text += kind(random) == 0 ? kFieldAlphabet[any(random)] : static_cast<char>('0' + kind(random) * 3);
    check();
  }
}

// A field is loaded as a word only where a whole word of the text lies from its start, and then
// holds just its own characters.
TEST(NumberCache, LoadsAFieldOnlyWhereAWholeWordLiesInTheText) {
  const auto word = [](std::string_view chars) {
    std::uint64_t packed = 0;
    std::memcpy(&packed, chars.data(), chars.size());
    return packed;
  };
  const std::string_view line = "12345678901234";
  EXPECT_EQ(LoadChars(line, 0, 8), word("12345678"));
  EXPECT_EQ(LoadChars(line, 6, 3), word("789"));
  EXPECT_EQ(LoadChars(line, 6, 0), word(""));
  EXPECT_EQ(LoadChars(line, 7, 2), std::nullopt);  // the word would reach past the end
  EXPECT_EQ(LoadChars(line, 0, 9), std::nullopt);  // more than a word
}

std::string ExactFixed(double value, int decimals) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

// The quick formatting of the contribution columns writes the digits of the exact decimal
// expansion, halves and values near them included.
TEST(FixedFormatting, WritesTheSameDigitsAsTheExactExpansion) {
  std::mt19937_64 random(99);
  std::uniform_real_distribution<double> magnitude(-8.0, 9.0);
  for (int n = 0; n < 200000; ++n) {
    const double value = std::pow(10.0, magnitude(random)) * (n % 3 == 0 ? -1.0 : 1.0);
    for (int decimals : {1, 2}) ASSERT_EQ(FormatFixed(value, decimals), ExactFixed(value, decimals)) << value;
  }
  for (double value : {0.125, 0.375, 2.675, 1.005, -0.005, 0.05, 1e-300, 2147483.645, 21474836.475, 0.15, 2.5})
    for (int decimals : {1, 2}) EXPECT_EQ(FormatFixed(value, decimals), ExactFixed(value, decimals)) << value;
}

// Counts round as the library's rounding to the nearest whole number does, halves to the even
// neighbour, over the whole range of a count: every quarter, the neighbours of every half and
// random values.
TEST(CountRounding, RoundsAsTheLibraryDoesOverTheWholeRange) {
  const auto check = [](double value) {
    if (!(value >= -32768.5 && value < 32767.5)) return;  // beyond a count: an overflow
    ASSERT_EQ(RoundToCount(value), static_cast<std::int16_t>(std::nearbyint(value))) << value;
  };
  for (int quarter = -4 * 32768 - 2; quarter < 4 * 32767 + 2; ++quarter) {
    const double value = quarter / 4.0;
    check(value);
    check(std::nextafter(value, -1e9));
    check(std::nextafter(value, 1e9));
  }
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> anywhere(-32768.5, 32767.5);
  for (int n = 0; n < 200000; ++n) check(anywhere(random));
  for (double value : {-0.0, 0.0, 1e-300, -1e-300, 0.49999999999999994, -0.49999999999999994}) check(value);
}

// A contribution column as the general path writes it: the exact expansion, an exact zero
// without its sign, cut to the width or filled with blanks after it.
std::string ReferenceColumn(double value, int width, int decimals) {
  std::string text = ExactFixed(value == 0.0 ? 0.0 : value, decimals);
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

std::string Column(double value, int width, int decimals) {
  std::string text(static_cast<std::size_t>(width), '#');
  WriteFormatField(text.data(), value, width, decimals);
  return text;
}

// The columns written straight into a line hold what the exact expansion gives, for every width
// and for values at and next to the halves the rounding decides between, zeros of both signs,
// values too large for the quick way and the infinities.
TEST(FixedFormatting, ColumnsHoldTheExactExpansionCutOrFilledToTheirWidth) {
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> magnitude(-9.0, 12.0);
  std::uniform_int_distribution<int> width(1, 14);
  std::uniform_int_distribution<int> decimals(0, 3);
  std::uniform_int_distribution<long long> whole(0, 3000000000LL);
  for (int n = 0; n < 300000; ++n) {
    const int places = decimals(random);
    const double scale = std::pow(10.0, places);
    double value = std::pow(10.0, magnitude(random));
    if (n % 4 == 1) {
      // A half of the last decimal and its neighbours a few steps away.
      value = (static_cast<double>(whole(random) % (n % 8 == 1 ? 1000 : 3000000000LL)) + 0.5) / scale;
      for (int step = n % 5; step-- > 0;) value = std::nextafter(value, n % 3 == 0 ? 0.0 : 1e300);
    }
    if (n % 2 == 0) value = -value;
    const int w = width(random);
    ASSERT_EQ(Column(value, w, places), ReferenceColumn(value, w, places)) << value << " in " << w;
  }
  const double specials[] = {0.0,
                             -0.0,
                             0.05,
                             -0.05,
                             0.005,
                             -0.004,
                             2147483647.0,
                             214748364.75,
                             99.95,
                             999.95,
                             1e15,
                             -1e300,
                             1.5e-300,
                             123456.789,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
  for (double value : specials)
    for (int w : {1, 3, 7, 12, 13, 20})
      for (int places : {0, 1, 2})
        EXPECT_EQ(Column(value, w, places), ReferenceColumn(value, w, places)) << value << " in " << w;
}

// Binary fractions (quarters, eighths, ...) fall exactly on the half of their last decimal often;
// such a half goes to the even neighbour, as the exact expansion rounds it, and its neighbours a
// step away either side go to theirs.
TEST(FixedFormatting, ExactHalvesGoToTheEvenNeighbourAsInTheExactExpansion) {
  std::mt19937_64 random(8);
  std::uniform_int_distribution<long long> numerator(-50000000, 50000000);
  std::uniform_int_distribution<int> binaryPlaces(1, 12);
  for (int n = 0; n < 300000; ++n) {
    const double half = std::ldexp(static_cast<double>(numerator(random)), -binaryPlaces(random));
    for (const double value : {half, std::nextafter(half, -1e300), std::nextafter(half, 1e300)})
      for (int decimals : {0, 1, 2, 3})
        ASSERT_EQ(Column(value, 12, decimals), ReferenceColumn(value, 12, decimals)) << value;
  }
  for (double value : {0.25, 0.75, -0.25, 0.125, 0.375, 0.625, 2.5, 3.5, -0.5, 1.0625, 21474836.25})
    for (int decimals : {0, 1, 2, 3})
      EXPECT_EQ(Column(value, 12, decimals), ReferenceColumn(value, 12, decimals)) << value;
}

// The field with the word of room after it that the writer may use.
template <int Width, int Decimals>
std::string FixedField(double value) {
  std::string text(static_cast<std::size_t>(Width) + sizeof(std::uint64_t), '#');
  WriteFixedField<Width, Decimals>(text.data(), value);
  text.resize(static_cast<std::size_t>(Width));
  return text;
}

// A field whose width and decimals are known where it is written (the contribution columns, 7
// characters with one or two decimals) holds what the exact expansion gives, cut or filled out
// to the width: at and next to the halves the rounding decides between, about the largest scaled
// value the quick digits take (2^31), for negatives that round to zero, zeros of both signs, not a
// number, the infinities, and random values of every size the columns see.
TEST(FixedFormatting, FieldsOfAKnownWidthHoldTheExactExpansion) {
  const auto check = [](double value) {
    ASSERT_EQ((FixedField<7, 1>(value)), ReferenceColumn(value, 7, 1)) << value;
    ASSERT_EQ((FixedField<7, 2>(value)), ReferenceColumn(value, 7, 2)) << value;
    ASSERT_EQ((FixedField<9, 0>(value)), ReferenceColumn(value, 9, 0)) << value;
    ASSERT_EQ((FixedField<11, 3>(value)), ReferenceColumn(value, 11, 3)) << value;
  };
  const double limits[] = {2147483648.0, 214748364.8, 21474836.48, 2147483.648};  // 2^31 / 10^decimals
  for (const double limit : limits) {
    for (const double value : {limit, std::nextafter(limit, 0.0), std::nextafter(limit, 1e300), limit - 0.5e-3}) {
      check(value);
      check(-value);
    }
  }
  const double edges[] = {0.25,
                          0.125,
                          0.375,
                          -0.125,
                          0.05,
                          -0.05,
                          0.15,
                          2.675,
                          1.005,
                          2.5,
                          -2.5,
                          0.5,
                          1.5,
                          99.95,
                          999.95,
                          -0.04,
                          -0.004,
                          -0.0004,
                          0.0,
                          -0.0,
                          1e-300,
                          -1e-300,
                          1234.56,
                          123456.789,
                          254000.0,
                          9999999,
                          1e15,
                          -1e300,
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
  for (const double value : edges) check(value);

  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> magnitude(-9.0, 11.0);
  std::uniform_int_distribution<long long> whole(0, 30000000LL);
  for (int n = 0; n < 300000; ++n) {
    double value = std::pow(10.0, magnitude(random));
    if (n % 3 == 1) {
      // A half of the last decimal of one or two decimals, or a few steps off it.
      value = (static_cast<double>(whole(random) % (n % 2 == 0 ? 1000 : 30000000LL)) + 0.5) / (n % 4 == 1 ? 10 : 100);
      for (int step = n % 5; step-- > 0;) value = std::nextafter(value, n % 7 < 3 ? 0.0 : 1e300);
    }
    check(n % 2 == 0 ? -value : value);
  }
}

}  // namespace
}  // namespace tolvane
