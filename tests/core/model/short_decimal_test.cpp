#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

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

}  // namespace
}  // namespace tolvane
