/*
 * Reads the settings shared by the views of a series once, at construction, and uses them for
 * headings and tables. A failed read leaves the later settings empty, and the reader's status
 * tells of it.
 */
#include "host/viewer/series_view.h"

#include <algorithm>

namespace plover::host {
namespace {

constexpr double kLongestSeries = 65'536;
// A forecast of whole numbers is no whole number, and a double has no more digits than these.
constexpr double kFewestDecimals = 2;
constexpr double kMostDecimals = 15;

}  // namespace

int32_t PlausibleCount(double count) {
  // NaN fails the comparison and gives 0. The limit applies before the cast, so 1e12 becomes
  // 65,536 instead of overflowing.
  return count > 0 ? static_cast<int32_t>(std::min(count, kLongestSeries)) : 0;
}

// The decimals are clamped before the cast: a stored 0 gives 2, and 20 gives 15.
SeriesView::SeriesView(ResultReader& result, std::ostream& out, std::string_view unit_field_member)
    : result_(result),
      out_(out),
      name_(result.Text("ResultName")),
      field_(result.Text("fieldName")),
      per_unit_(result.Flag("IsAuditingSelField")),
      unit_field_(result.Text(unit_field_member)),
      has_forecasts_(result.Flag("IsGenerateForecasts")),
      decimals_(static_cast<int>(
          std::clamp(result.Number("DecimalLength"), kFewestDecimals, kMostDecimals))) {}

void SeriesView::PrintHeading(std::string_view task) const {
  const std::string subject = per_unit_ ? field_ + " per " + unit_field_ : field_;
  out_ << Printable(name_ + ": " + std::string(task) + " of " + subject) << '\n';
}

Table SeriesView::MakeTable(std::string_view caption,
                            const std::vector<Table::Column>& columns) const {
  // Without units the rows are labelled with the field itself, hence the fixed title.
  return Table(out_, caption, per_unit_ ? unit_field_ : "Field", columns);
}

}  // namespace plover::host
