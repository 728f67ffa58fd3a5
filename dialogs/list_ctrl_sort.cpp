/*
 * Sorts a list view by turning each cell of one column into a key, sorting row numbers by these
 * keys and reordering the list once at the end. The sort kind decides which part of the key is
 * filled.
 */
#include "dialogs/list_ctrl_sort.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "platform/locale.h"
#include "platform/text.h"

namespace plover {
namespace {

// What a text is compared by. Each is read once, not for every comparison.
struct clSortKey {
  std::optional<double> number{};
  LeadingInteger whole{""};  // also tells apart decimals with more digits than a double holds
  std::string text{};

  // Compares number, then whole, then text. Parts that a kind leaves at their defaults are equal
  // and decide nothing.
  friend auto operator<=>(const clSortKey&, const clSortKey&) = default;
};

std::optional<double> ReadSeconds(std::string_view text) {
  const std::optional<Date> date = ParseDate(text);
  if (!date) return ParseSeconds(text);
  // A date counts as the seconds from 1970 to its midnight.
  return std::chrono::duration<double>(std::chrono::sys_days(*date).time_since_epoch()).count();
}

double ReadDecimal(std::string_view text) {
  // std::from_chars accepts no leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also reads "nan" and "inf"; a NaN would break the ordering that the sort relies on.
  return std::isfinite(number) ? number : 0;
}

clSortKey MakeKey(std::string_view text, SortKind kind) {
  switch (kind) {
    case SortKind::kWholeNumbers:
      return {.whole = LeadingInteger(text)};
    case SortKind::kText:
      return {.text = ToUpper(text)};
    case SortKind::kDatesAndTimes:
      return {.number = ReadSeconds(text)};
    case SortKind::kDecimals:
      return {.number = ReadDecimal(Trim(text)), .whole = LeadingInteger(text)};
    default:
      return {};
  }
}

bool CompareItems(const clSortKey& a, const clSortKey& b, bool ascending) {
  // Swapping the operands, instead of negating the result, leaves equal rows equal, so the stable
  // sort keeps their order when descending too.
  return ascending ? a < b : b < a;
}

}  // namespace

void clListCtrlSort::Sort(bool ascending, SortKind kind) {
  std::vector<clSortKey> keys;
  keys.reserve(list_.Count());
  for (size_t row = 0; row < list_.Count(); ++row) {
    keys.push_back(MakeKey(list_.ItemText(row, column_), kind));
  }
  std::vector<size_t> order(keys.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::stable_sort(
      order, [&](size_t a, size_t b) { return CompareItems(keys[a], keys[b], ascending); });
  list_.Reorder(order);
}

}  // namespace plover
