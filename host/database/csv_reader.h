#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/database/descriptor.h"
#include "platform/com/hresult.h"

namespace plover::host {

// Splits a CSV file into rows of cells, holding no more of it in memory than one buffer.
class CsvReader {
 public:
  HRESULT Open(std::string_view path);
  // Goes to the first row, behind a byte order mark.
  HRESULT Restart(char separator);
  // S_FALSE behind the last row. An empty line is a row of one empty cell.
  HRESULT ReadRow();

  const std::string& path() const { return path_; }
  // Valid until the next row is read.
  std::span<const std::string_view> cells() const { return cells_; }
  // Whether the row's line holds nothing, not even a pair of quotes.
  bool IsEmptyLine() const {
    return cells_.size() == 1 && cells_[0].empty() && quoted_cells_.empty();
  }
  // Where the row starts, from 1.
  uint64_t line() const { return line_; }
  // The bytes that come next, as far as they are in the buffer.
  std::string_view Ahead() const { return {buffer_.data() + start_, end_ - start_}; }

  HRESULT FailAt(uint64_t line, std::string_view fault) const;

 private:
  HRESULT Refill();
  // The scans give S_FALSE when the buffer ends before the row does.
  HRESULT ScanRow();
  HRESULT ScanBareCell(const char*& at);
  HRESULT ScanQuotedCell(const char*& at);
  HRESULT ScanLineEnd(const char*& at) const;
  HRESULT CheckEncoding(std::string_view text) const;
  void UndoubleQuotes(std::string_view& cell);
  const char* End() const { return buffer_.data() + end_; }
  uint64_t LineOf(const char* at) const;

  std::string path_;
  Descriptor file_;
  char separator_ = ',';
  std::array<bool, 256> stops_{};  // the bytes that a bare cell cannot simply pass over

  std::string buffer_;  // a zero behind `end_` stops the scans
  size_t start_ = 0;    // of the next row
  size_t end_ = 0;
  uint64_t file_position_ = 0;
  bool file_ended_ = false;

  uint64_t line_ = 0;
  uint64_t next_line_ = 1;
  std::vector<std::string_view> cells_;
  std::vector<size_t> quoted_cells_;
};

}  // namespace plover::host
