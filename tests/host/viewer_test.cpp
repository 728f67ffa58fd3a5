/*
 * Feeds invented task results to the three result viewers and compares the printed tables. A test
 * fills members_, and Print hands the viewer a fake task whose answers Serve takes from that map.
 * The viewer thus asks for names such as "TrendLineInfo" and turns the rows into text. The cases
 * cover the choice of line and period for forecasts, the layout of correlations, and contents that
 * are missing or out of all proportion.
 */
#include "host/viewer/viewer.h"

#include <limits>
#include <map>
#include <sstream>

#include "tests/host/fake_object.h"
#include "tests/host/host_fixture.h"

namespace plover::host {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// The results are made up, so that they can hold what no task would store.
class ViewerTest : public test::HostFixture {
 protected:
  // The values serve as indexes into ViewerClasses(), so their order has to match the order there.
  enum View { kTrend, kTimeSeries, kCorrelation };

  void Set(const std::string& member, const Rows& rows) { members_[member] = CollectionOf(rows); }

  // A member with an argument is listed as "member argument". One that is not listed is empty.
  HRESULT Serve(const test::DispatchCall& call, VARIANT& answer) {
    BSTR argument;
    if (!call.arguments.empty()) RETURN_IF_FAILED(ChangeType(call.arguments[0], &argument));
    const std::string key = call.member + (argument.IsNull() ? "" : " " + argument.ToUtf8());
    if (members_.contains(key)) return CopyIn(answer, members_[key]);
    // Names of this shape promise a collection, so an unlisted one gets a collection without
    // items. The others succeed and leave the answer empty.
    const bool is_collection =
        key.starts_with("Get") || key.ends_with("Coll") || key.ends_with("Info");
    return is_collection ? CopyIn(answer, CollectionOf({})) : S_OK;
  }

  HRESULT Print(View view, std::ostream& out) {
    const auto viewer = Create<IResultViewer>(ViewerClasses()[view].prog_id);
    const auto result = MakeObject<test::FakeObject>(
        [this](const test::DispatchCall& call, VARIANT& answer) { return Serve(call, answer); });
    RETURN_IF_FAILED(PutByName(*viewer, "TaskObject", ComPtr<IUnknown>(result)));
    return viewer->Print(out);
  }

  std::string Printed(View view) {
    std::ostringstream out;
    EXPECT_OK(Print(view, out));
    return out.str();
  }

  std::map<std::string, VARIANT> members_ = {
      {"ResultName", BSTR("R")}, {"fieldName", BSTR("Größe")}, {"IsGenerateForecasts", 1}};
};

// Four values make four periods. The forecast info of 2 and 2 puts the forecasts at periods 3 and
// 4, and they use the second line: 0 + 1 * 3 gives 3.00. The first line would give 4.90 there.
TEST_F(ViewerTest, TrendForecastsOfAFileFollowTheForecastStart) {
  Set("RealDataColl", {{1.0, 2.0, 4.0, 8.0}});
  Set("TrendLineInfo", {{-2.0, 2.3, 33.125}});
  Set("ForecastsLineInfo", {{0.0, 1.0}});
  Set("GetForecastInfo", {{2u, 2u}});
  EXPECT_EQ(Printed(kTrend), R"(R: trend analysis of Größe

Trend = intercept + slope * period
  Field  Periods  Intercept   Slope  MAPE %
  Größe        4    -2.0000  2.3000   33.12

Forecast line, over the periods up to the forecast start
  Field  Periods  Intercept   Slope
  Größe        2     0.0000  1.0000

Forecasts
  Field  Period  Forecast
  Größe       3      3.00
  Größe       4      4.00
)");
}

// Unit "a b" has two values, so its forecast is for period 3: 1 + 2 * 3 = 7.00. Unit c has three
// and gets period 4: 0 + 1 * 4 = 4.00. The 9 in the forecast info must play no part. The line
// break in a unit's name is printed as a space, or it would tear the table.
TEST_F(ViewerTest, ForecastsOfAUnitFollowItsOwnLastPeriod) {
  members_["IsAuditingSelField"] = 1;
  const Rows names = {{BSTR("a\nb"), BSTR("c")}};
  Set("AuditUnitNamesColl", names);
  Set("GetForecastInfo", {{9u, 1u}});
  Set("GetAuditUnitObjectColl a\nb", {{0, 1.0, 2.0, 1.0, 2.0, 0.0, 2, 3.0, 5.0, 0}});
  Set("GetAuditUnitObjectColl c", {{2, 0.0, 1.0, 0.0, 1.0, 0.0, 3, 1.0, 2.0, 3.0, 0}});
  EXPECT_THAT(Printed(kTrend), ContainsRegex("  a b +3 +7.00\n  c +4 +4.00\n$"));

  members_["SeasonalLength"] = 2;
  members_["ForecastNum"] = 3u;
  Set("GetObjectColl 3", {{BSTR("c")}});
  Set("GetAuditUnitObjectColl c",
      {{0, 10.0, 2.0, 11.0, 3.0, 7.5, 0.5, 1.5, 4, 1.0, 1.0, 1.0, 1.0}});
  const std::string seasonal = Printed(kTimeSeries);
  EXPECT_THAT(seasonal, ContainsRegex("c +4 +10.0000 +2.0000 +7.50 +11.0000 +3.0000\n"));
  EXPECT_THAT(seasonal, ContainsRegex("c +1 +0.5000\n +c +2 +1.5000\n"));
  EXPECT_THAT(seasonal, ContainsRegex("c +5 +10.00\n +c +6 +33.00\n +c +7 +12.00\n$"));
}

TEST_F(ViewerTest, CorrelationShowsTheWholeMatrixOrEachUnit) {
  Set("GetCorrelationFieldNames", {{BSTR("A")}, {BSTR("K")}, {BSTR("C")}});
  // Holds the pairs above the diagonal: A with K, A with C, then K with C. A coefficient of -2.0
  // is impossible and is printed as a dash, and K, which has no usable pair, gets a dash on the
  // diagonal too.
  Set("GetCorrelationValues", {{-2.0, -0.25}, {VARIANT(), -2.0}});
  EXPECT_THAT(Printed(kCorrelation), HasSubstr(R"(
  Field       A  K       C
  A       1.000  -  -0.250
  K           -  -       -
  C      -0.250  -   1.000
)"));

  // With audit units the first row is read as one value for each unit: -2.0 for S, shown as a
  // dash, and -0.25 for W.
  members_["SelectAuditField"] = 1;
  Set("GetAddAuditUnits", {{BSTR("S"), BSTR("W")}});
  EXPECT_THAT(Printed(kCorrelation), ContainsRegex("  S +-\n  W +-0.250\n$"));
}

TEST_F(ViewerTest, SurvivesMissingAndAbsurdContents) {
  for (const View view : {kTrend, kTimeSeries, kCorrelation}) {
    EXPECT_THAT(Printed(view), testing::StartsWith("R: "));
  }

  const double infinity = std::numeric_limits<double>::infinity();
  // The lengths and counts are far beyond anything printable. The table must end at 65536 rows,
  // and infinity, text and missing numbers appear as dashes.
  members_["DecimalLength"] = members_["SeasonalLength"] = std::numeric_limits<int32_t>::max();
  members_["ForecastNum"] = 0xFFFFFFFFu;
  Set("TrendLineInfo", {{infinity, BSTR("text")}});
  Set("GetForecastInfo", {{-1e300, infinity}});
  EXPECT_THAT(Printed(kTrend), ContainsRegex("Größe +0 +- +- +-\n"));
  EXPECT_THAT(Printed(kTimeSeries), testing::EndsWith("65536         -\n"));

  std::ostringstream out;
  // A number where a collection belongs is an error that names the member. Nothing may have been
  // printed by then.
  members_["TrendLineInfo"] = 5;
  EXPECT_TRUE(Failed(Print(kTrend, out)));
  EXPECT_THAT(test::TakeErrorText(), HasSubstr("TrendLineInfo"));
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace plover::host
