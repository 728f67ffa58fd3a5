#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/hresult.h"

namespace plover::host {

// A captioned table: a label on the left of each row, then figures. It is written in blocks of
// many rows, so that its size costs neither memory nor system calls.
class Table {
 public:
  struct Column {
    std::string title;
    int decimals;
  };

  Table(std::ostream& out, std::string_view caption, std::string_view label_title,
        const std::vector<Column>& columns);

  // One figure for each column; one that is not finite is shown as "-". Fails when the stream does.
  HRESULT AddRow(std::string_view label, std::span<const double> figures);
  HRESULT AddRow(std::string_view label, std::initializer_list<double> figures) {
    return AddRow(label, std::span(figures.begin(), figures.size()));
  }
  // Writes the rows that are waiting. A table needs this at its end.
  HRESULT Flush();

 private:
  struct Cell {
    uint32_t bytes;
    uint32_t width;
  };

  void AddText(std::string_view text);
  void AddCell(std::string_view text, size_t width);

  std::ostream& out_;
  std::vector<int> decimals_;
  std::vector<size_t> widths_;  // of the labels, then of each column
  std::vector<Cell> cells_;     // the waiting ones, row by row
  std::string text_;            // their texts, joined
  std::string lines_;           // kept for its capacity
};

}  // namespace plover::host
