/*
 * Collects cells as joined text plus their sizes, and lays them out once a block is full or the
 * caller flushes. The titles are queued as the first row, so they take part in the widths like
 * other cells. Widths outlive a block; cells and text do not.
 */
#include "host/viewer/table.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace plover::host {
namespace {

// Columns are as wide as the rows so far need, so they can widen from one block to the next.
constexpr size_t kCellsPerBlock = 16'384;
constexpr size_t kGap = 2;
// A longer cell pushes its own row out of line instead of widening all others.
constexpr size_t kWidestColumn = 60;

}  // namespace

Table::Table(std::ostream& out, std::string_view caption, std::string_view label_title,
             const std::vector<Column>& columns)
    : out_(out), widths_(columns.size() + 1) {
  out_ << '\n' << Printable(caption) << '\n';
  // Needs `widths_` at its full length, since AddCell finds the column by the remainder.
  AddText(label_title);
  for (const Column& column : columns) {
    AddText(column.title);
    decimals_.push_back(column.decimals);
  }
}

HRESULT Table::AddRow(std::string_view label, std::span<const double> figures) {
  AddText(label);
  // Reads one figure per column, so `figures` must not be shorter than that.
  for (size_t i = 0; i < decimals_.size(); ++i) {
    const std::string text =
        std::isfinite(figures[i]) ? FormatNumber(figures[i], decimals_[i]) : "-";
    AddCell(text, text.size());
  }
  // Tested only after a whole row, because Flush starts at the label column. With four cells a
  // row, the first block is full at 4,096 rows, titles included.
  return cells_.size() < kCellsPerBlock ? S_OK : Flush();
}

HRESULT Table::Flush() {
  lines_.clear();
  std::string_view rest = text_;
  for (size_t i = 0, column = 0; i < cells_.size(); ++i) {
    const Cell cell = cells_[i];
    // The minimum keeps the unsigned difference from wrapping: a cell of 70 in a column of 60 gets
    // no padding.
    const size_t padding = widths_[column] - std::min<size_t>(cell.width, widths_[column]);
    const bool is_label = column == 0;
    // Labels are padded behind the text, figures in front of it, which aligns them left and right.
    lines_.append(is_label ? kGap : kGap + padding, ' ').append(rest.substr(0, cell.bytes));
    if (is_label) lines_.append(padding, ' ');
    rest.remove_prefix(cell.bytes);
    if (++column == widths_.size()) {
      lines_ += '\n';
      column = 0;
    }
  }
  cells_.clear();
  text_.clear();
  return out_ << lines_ ? S_OK : E_WRITEFAULT;
}

void Table::AddText(std::string_view text) {
  const std::string printable = Printable(text);
  // Padding needs characters, while cutting the joined text needs bytes, so a cell keeps both.
  AddCell(printable, CountCharacters(printable));
}

void Table::AddCell(std::string_view text, size_t width) {
  // With three columns and six cells waiting, 6 % 3 = 0 makes the next one a label.
  size_t& column_width = widths_[cells_.size() % widths_.size()];
  column_width = std::max(column_width, std::min(width, kWidestColumn));
  cells_.push_back({static_cast<uint32_t>(text.size()), static_cast<uint32_t>(width)});
  text_ += text;
}

}  // namespace plover::host
