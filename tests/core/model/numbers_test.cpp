#include "model/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <string>
#include <string_view>

#include "model/errors.h"
#include "support/case_name.h"

namespace tolvane {
namespace {

struct ParseCase {
  const char* name;
  const char* text;
  double value;
};

class LenientParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LenientParse, ReadsTheLeadingNumber) { EXPECT_DOUBLE_EQ(ParseNumber(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Texts, LenientParse,
    ::testing::Values(ParseCase{"Empty", "", 0}, ParseCase{"Blank", " ", 0}, ParseCase{"Plain", "12", 12},
                      ParseCase{"LeadingBlanks", "   2.5", 2.5}, ParseCase{"NoLeadingDigit", ".5", 0.5},
                      ParseCase{"TrailingLetters", "12abc", 12}, ParseCase{"TwoPoints", "1.2.3", 1.2},
                      ParseCase{"Negative", "-2.5", -2.5}, ParseCase{"Plus", "+3", 3},
                      ParseCase{"NoExponent", "1e3", 1}, ParseCase{"NoThousands", "1,000", 1},
                      ParseCase{"MaterialName", "Md Balsa", 0}, ParseCase{"SignAlone", "-", 0},
                      ParseCase{"PointAlone", ".", 0}, ParseCase{"TrailingPoint", "7.", 7}, ParseCase{"Tab", "\t4", 4}),
    CaseName);

TEST(LenientParseLimits, HugeNumbersAreInfiniteAndTinyOnesZero) {
  EXPECT_TRUE(std::isinf(ParseNumber("1" + std::string(400, '0'))));
  EXPECT_LT(ParseNumber("-1" + std::string(400, '0')), 0);
  EXPECT_EQ(ParseNumber("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(StrictParse, WholeTextMustBeANumber) {
  EXPECT_EQ(ParseStrictNumber(" 2.5 "), 2.5);
  EXPECT_EQ(ParseStrictNumber("-3"), -3);
  EXPECT_FALSE(ParseStrictNumber(""));
  EXPECT_FALSE(ParseStrictNumber(" "));
  EXPECT_FALSE(ParseStrictNumber("2x"));
  EXPECT_FALSE(ParseStrictNumber("abc"));
}

struct ReadingCase {
  const char* name;
  const char* text;
  double value;
  bool plain;
};

class NumberEntryReading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(NumberEntryReading, SaysWhetherTheTextIsAPlainNumberAndWhatItIsReadAs) {
  const NumberReading reading = ReadNumberText(GetParam().text);
  EXPECT_DOUBLE_EQ(reading.value, GetParam().value);
  EXPECT_EQ(reading.plain, GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberEntryReading,
    ::testing::Values(ReadingCase{"Plain", "12", 12, true}, ReadingCase{"BlanksAround", "  2.5 ", 2.5, true},
                      ReadingCase{"TabBefore", "\t4", 4, true}, ReadingCase{"TrailingPoint", "7.", 7, true},
                      ReadingCase{"NoLeadingDigit", "-.5", -0.5, true}, ReadingCase{"Empty", "", 0, true},
                      ReadingCase{"Blank", " ", 0, true}, ReadingCase{"DecimalComma", "12,5", 12, false},
                      ReadingCase{"DecimalCommaBelowOne", "0,75", 0, false}, ReadingCase{"Letters", "abc", 0, false},
                      ReadingCase{"TrailingLetters", "12abc", 12, false}, ReadingCase{"Exponent", "1e3", 1, false},
                      ReadingCase{"TwoPoints", "1.2.3", 1.2, false}, ReadingCase{"SignAlone", "-", 0, false},
                      ReadingCase{"BlankInside", "1 2", 1, false}, ReadingCase{"MaterialName", "Md Balsa", 0, false}),
    CaseName);

// The cache of readings, which tells the calculation whether a field is plain as it reads its
// number, agrees with the plain number scan and the parse on every text of up to five characters
// drawn from those that matter to the grammar and their nearest neighbours in the character set
// (a zero byte, '/' and ':' around the digits, ',' and 'e'), and on texts that fill a whole word.
// One cache reads them all, so that texts that differ only in zero bytes at their end, which share
// a word, meet in it.
TEST(NumberCacheReading, AgreesWithThePlainNumberScanAndTheParse) {
  constexpr std::string_view kAlphabet{" \t0159.+-,/:e\0\x80", 16};
  NumberCache cache;
  const auto check = [&](const std::string& text) {
    const std::string padded = text + std::string(number_parse::kWordChars, 'x');
    const auto chars = LoadChars(padded, 0, text.size());
    ASSERT_TRUE(chars.has_value());
    const NumberReading reading = cache.Read(*chars, text);
    ASSERT_EQ(reading.plain, IsPlainNumber(text)) << "\"" << text << "\"";
    ASSERT_EQ(std::bit_cast<std::uint64_t>(reading.value), std::bit_cast<std::uint64_t>(ParseNumber(text)))
        << "\"" << text << "\"";
  };
  std::string text;
  const auto all = [&](const auto& self, std::size_t length) -> void {
    check(text);
    if (length == 0) return;
    for (char c : kAlphabet) {
      text.push_back(c);
      self(self, length - 1);
      text.pop_back();
    }
  };
  // Twice, so that the second pass reads what the first left in the cache.
  all(all, 5);
  all(all, 5);
  for (const char* word : {"12345678", "-1234567", "  -0.125", "1234567.", ".1234567", "1234 678", "-.      ",
                           "       5", "5       ", "1.2.3456", "\t\t\t\t\t\t\t\t", "+-123456"})
    check(word);
}

TEST(RoundToCount, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundToCount(2.5), 2);
  EXPECT_EQ(RoundToCount(3.5), 4);
  EXPECT_EQ(RoundToCount(-2.5), -2);
  EXPECT_EQ(RoundToCount(2.6), 3);
  EXPECT_EQ(RoundToCount(32767.4), 32767);
  EXPECT_EQ(RoundToCount(-32768.5), -32768);
}

TEST(RoundToCount, BeyondSixteenBitsIsAnOverflow) {
  for (double value : {32767.5, 40000.0, -32769.0, std::nan(""), HUGE_VAL}) {
    try {
      RoundToCount(value);
      ADD_FAILURE() << value << " gave a count";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Number(), kErrOverflow);
    }
  }
}

struct FieldCase {
  const char* name;
  double value;
  int width;
  const char* pattern;
  const char* expected;
};

class FormatFieldCases : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FormatFieldCases, FitsTheField) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(FormatField(c.value, c.width, c.pattern, "r"), c.expected);
  EXPECT_EQ(FormatField(c.value, c.width, c.pattern, "l"), c.expected) << "the letter does not move the blanks";
}

INSTANTIATE_TEST_SUITE_P(Values, FormatFieldCases,
                         ::testing::Values(FieldCase{"TooLargeLosesItsLastDigits", 123456.78, 7, "0.0", "123456."},
                                           FieldCase{"ShortIsFilledAfter", 12.5, 7, "0.00", "12.50  "},
                                           FieldCase{"Total", 3, 8, "0.00", "3.00    "},
                                           FieldCase{"Rounds", 2.949, 8, "0.00", "2.95    "},
                                           FieldCase{"NegativeKeepsSign", -1, 7, "0.00", "-1.00  "},
                                           FieldCase{"NegativeZeroHasNoSign", -0.0, 7, "0.00", "0.00   "},
                                           FieldCase{"NegativeRoundingToZeroKeepsSign", -0.001, 7, "0.00", "-0.00  "},
                                           FieldCase{"ExactWidth", 1234.56, 7, "0.00", "1234.56"},
                                           FieldCase{"ConversionCut", 254000, 8, "0.00", "254000.0"}),
                         CaseName);

TEST(FormatPlain, WritesAtMostFifteenSignificantDigitsWithoutTrailingZeros) {
  EXPECT_EQ(FormatPlain(4 * 16.02), "64.08");
  EXPECT_EQ(FormatPlain(64.08 / 16.02), "4");
  EXPECT_EQ(FormatPlain(0.0), "0");
  EXPECT_EQ(FormatPlain(-0.0), "0");
  EXPECT_EQ(FormatPlain(2 * 33.91), "67.82");
  EXPECT_EQ(FormatPlain(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(FormatPlain(1e20), "100000000000000000000");
  EXPECT_EQ(FormatPlain(-1.5e-7), "-0.00000015");
}

TEST(FormatPlain, ReadsBackAsTheSameNumber) {
  for (double value : {64.08, 1234567.125, 0.000123, -98.7654321, 1e-20, 3.0e17}) {
    const std::string text = FormatPlain(value);
    EXPECT_EQ(FormatPlain(ParseNumber(text)), text);
    EXPECT_NEAR(ParseNumber(text), value, std::fabs(value) * 1e-14);
  }
}

// The decimal point stays '.' under a locale with a decimal comma.
TEST(NumbersUnderACommaLocale, ParseAndFormatIgnoreTheLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(ParseNumber("2.5"), 2.5);
  EXPECT_EQ(FormatField(2.5, 7, "0.00", "r"), "2.50   ");
  EXPECT_EQ(FormatPlain(64.08), "64.08");
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace tolvane
