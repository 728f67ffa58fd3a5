/*
 * Checks the text helpers at their edges: malformed UTF-8, integers too long for 64 bits, times
 * and dates out of range, and paths with several dots. The locale test runs the same calls before
 * and after switching to German.
 */
#include "platform/text.h"

#include <cmath>

#include "platform/files.h"
#include "platform/locale.h"
#include "platform/resources.h"
#include "tests/support/german_locale.h"
#include "tests/support/status.h"

namespace plover {
namespace {

TEST(Text, KnowsUnicode) {
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("Größe € 😀")), "Größe € 😀");
  EXPECT_EQ(CountCharacters("Größe €"), 7U);
  EXPECT_TRUE(EqualsIgnoringCase("erlöse", "ERLÖSE"));
  // In turn: a sequence cut short, an overlong form, a surrogate, a value above U+10FFFF and a
  // lone continuation byte.
  for (const char* malformed : {"\xE4", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
    EXPECT_FALSE(IsValidUtf8(malformed)) << malformed;
  }
}

TEST(Text, PlaceholdersInsideAValueStay) {
  // Filling is a single pass, so the "%2" that came in as a value is not filled again.
  EXPECT_EQ(FillPlaceholders("%1 und %2, 5 %", {"%2", "b"}), "%2 und b, 5 %");
}

TEST(Text, LeadingIntegersKeepAllTheirDigits) {
  // Text without a number counts as 0 and " +007x" as 7, which puts them between -9 and
  // 4294967297.
  const char* ascending[] = {"-12345678901234567890", "-10", "-9", "x", " +007x", "4294967297",
                             "12345678901234567890"};
  EXPECT_TRUE(
      std::ranges::is_sorted(ascending, {}, [](auto* text) { return LeadingInteger(text); }));
  EXPECT_EQ(LeadingInteger("-0"), LeadingInteger("abc"));
  EXPECT_EQ(LeadingInteger("-004294967297.9").ToString(), "-4294967297");
}

TEST(Time, IsWrittenWithinItsRange) {
  // Fractions are cut off: 3725.9 is 1 hour, 2 minutes and 5 seconds. The largest time is 9999 *
  // 3600 + 3599 = 35,999,999.
  const std::tuple<double, const char*, bool> cases[] = {{3725.9, "01:02:05", true},
                                                         {35'999'999, "9999:59:59", true},
                                                         {36'000'000, "00:00:00", false},
                                                         {-1, "00:00:00", false},
                                                         {NAN, "00:00:00", false}};
  for (const auto& [seconds, expected, in_range] : cases) {
    std::string text;
    EXPECT_EQ(FormatSeconds(seconds, text), in_range);
    EXPECT_EQ(text, expected);
  }
  EXPECT_EQ(ParseSeconds("9999:59:59"), 35'999'999);
  EXPECT_FALSE(ParseSeconds("1:60:00"));
}

TEST(Locale, DatesAndOrderFollowItButNumbersDoNot) {
  const auto date = MakeDate(2005, 3, 1);
  EXPECT_EQ(FormatDate(date), "03/01/2005");
  EXPECT_EQ(FormatDate(ParseDateDigits("20050229")), "Invalid DateTime");
  EXPECT_LT(CollationKey("Zürich"), CollationKey("Ärger"));

  const test::GermanLocale german;
  EXPECT_EQ(FormatDate(date), "01.03.2005");
  EXPECT_EQ(ParseDate("1.3.2005"), date);
  EXPECT_FALSE(ParseDate("01.03.05"));
  EXPECT_LT(CollationKey("Ärger"), CollationKey("Zürich"));
  EXPECT_EQ(DecimalSymbol(), ",");
  // Numbers keep the point even though the decimal symbol is now a comma.
  EXPECT_EQ(ParseNumber("1.5"), 1.5);
  EXPECT_EQ(FormatNumber(-0.004, 2), "0.00");
}

TEST(Path, ADotInAFolderStartsNoExtension) {
  // Both kinds of slash separate folders, and the last dot after them starts the extension.
  const PathParts parts = SplitPath("/a.b\\c.d/Out");
  EXPECT_EQ(parts.folder, "/a.b\\c.d/");
  EXPECT_EQ(parts.title, "Out");
  EXPECT_EQ(parts.extension, "");
  EXPECT_EQ(SplitPath("x\\archiv.alt.VQD").title, "archiv.alt");
}

}  // namespace
}  // namespace plover
