/*
 * Reads a file through one buffer and hands out each row as views into it. Restart must come
 * first: it sets the separator and fills the buffer. ReadRow then scans a row, and when the buffer
 * ends too early, Refill moves the row to the front and reads more, and the scan begins again at
 * the row's first byte. The views therefore last only until the next read.
 */
#include "host/database/csv_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/com/error_info.h"
#include "platform/files.h"
#include "platform/text.h"

namespace plover::host {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kFirstBufferSize = 256 << 10;
// Without a bound, one open quote would draw the rest of the file into memory.
constexpr size_t kLongestRowMegabytes = 4;
constexpr size_t kMostCells = 2000;

// Zero is left out because it is both the mark behind the buffer's data and a character that the
// file may not hold.
constexpr bool IsPlainAscii(unsigned char byte) { return byte != 0 && byte < 0x80; }

}  // namespace

HRESULT CsvReader::Open(std::string_view path) {
  path_ = path;
  // O_NONBLOCK keeps the opening of a named pipe from waiting for a writer. Refill then turns the
  // pipe down.
  file_ = Descriptor(NativePath(path), O_RDONLY | O_NONBLOCK);
  return file_ ? S_OK : FailWithErrno(file_.error(), "cannot open " + path_);
}

HRESULT CsvReader::Restart(char separator) {
  separator_ = separator;
  for (size_t byte = 0; byte < stops_.size(); ++byte) {
    // A quote is not among them, so inside a bare cell it is ordinary text.
    stops_[byte] = !IsPlainAscii(static_cast<unsigned char>(byte)) || byte == '\n' ||
                   byte == '\r' || static_cast<char>(byte) == separator;
  }
  // The extra byte is for the zero behind the data.
  buffer_.resize(kFirstBufferSize + 1);
  // Refill reads at file_position_ and not at the descriptor's own offset, so setting it to 0 is
  // enough to read the file again.
  start_ = end_ = file_position_ = 0;
  next_line_ = 1;
  RETURN_IF_FAILED(Refill());
  if (Ahead().starts_with(kByteOrderMark)) start_ += kByteOrderMark.size();
  return S_OK;
}

HRESULT CsvReader::ReadRow() {
  // Assumes a row of one line; ScanRow adds the line feeds inside quoted cells.
  line_ = next_line_++;
  // The end of the file is known only after a read that gives nothing, so a last row without a
  // line feed is scanned once more after that read.
  while (start_ < end_ || !file_ended_) {
    const HRESULT status = ScanRow();
    if (status != S_FALSE) return status;
    RETURN_IF_FAILED(Refill());
  }
  return S_FALSE;
}

HRESULT CsvReader::FailAt(uint64_t line, std::string_view fault) const {
  return Fail(E_INVALIDDATA, path_ + ", line " + std::to_string(line) + ": " + std::string(fault));
}

// Moves the unfinished row to the front, and reads on behind it.
HRESULT CsvReader::Refill() {
  end_ -= start_;
  std::memmove(buffer_.data(), buffer_.data() + start_, end_);
  start_ = 0;
  if (end_ >= kLongestRowMegabytes << 20) {
    return FailAt(line_, "a quote is not closed, or the row is longer than " +
                             std::to_string(kLongestRowMegabytes) + " MB");
  }
  // The unfinished row fills the whole buffer, so it doubles: 262144 bytes of data lead to 524289
  // with the zero. Cells found so far point into the old memory, which is why ScanRow starts by
  // clearing them.
  if (end_ + 1 == buffer_.size()) buffer_.resize(2 * end_ + 1);

  const ssize_t count = pread(file_.number(), buffer_.data() + end_, buffer_.size() - 1 - end_,
                              static_cast<off_t>(file_position_));
  // Saved at once, before another call can change it.
  const int error = errno;
  if (count < 0 && error == ESPIPE) {
    return Fail(E_INVALIDARG, "cannot import " + path_ + ": a pipe cannot be read twice");
  }
  if (count < 0) return FailWithErrno(error, "cannot read " + path_);
  file_ended_ = count == 0;
  file_position_ += static_cast<size_t>(count);
  end_ += static_cast<size_t>(count);
  buffer_[end_] = '\0';
  return S_OK;
}

HRESULT CsvReader::ScanRow() {
  cells_.clear();
  quoted_cells_.clear();
  const char* at = buffer_.data() + start_;
  for (;; ++at) {
    const HRESULT status = *at == '"' ? ScanQuotedCell(at) : ScanBareCell(at);
    if (status != S_OK) return status;
    if (*at != separator_) break;
    // Reached only when a separator promises one cell more than the limit.
    if (cells_.size() == kMostCells) {
      return FailAt(line_, "there are more than " + std::to_string(kMostCells) + " columns");
    }
  }
  if (const HRESULT status = ScanLineEnd(at); status != S_OK) return status;

  start_ = static_cast<size_t>(at - buffer_.data());
  // Done only when the row is complete, since it alters the buffer and a second scan would misread
  // the altered quotes.
  for (const size_t index : quoted_cells_) {
    next_line_ += static_cast<uint64_t>(std::ranges::count(cells_[index], '\n'));
    UndoubleQuotes(cells_[index]);
  }
  return S_OK;
}

HRESULT CsvReader::ScanBareCell(const char*& at) {
  const char* const first = at;
  const char* last = first;
  bool plain = true;
  for (;; ++last) {
    while (!stops_[static_cast<unsigned char>(*last)]) ++last;
    // An ASCII stop here is the separator or a line end. Any other stop is the zero at the end, or
    // a byte inside the cell that calls for the encoding check.
    if (IsPlainAscii(*last) || last == End()) break;
    plain = false;
  }
  // The cell may go on in the next read, so `at` stays where it is.
  if (last == End() && !file_ended_) return S_FALSE;
  at = last;
  cells_.emplace_back(first, last);
  return plain ? S_OK : CheckEncoding(cells_.back());
}

HRESULT CsvReader::ScanQuotedCell(const char*& at) {
  const char* const first = at + 1;
  // Looking one byte past a quote is allowed even at the end of the data, because the zero is
  // there.
  const char* last = std::find(first, End(), '"');
  while (last != End() && last[1] == '"') last = std::find(last + 2, End(), '"');
  if (last == End()) return file_ended_ ? FailAt(LineOf(at), "a quote is not closed") : S_FALSE;
  at = last + 1;
  // The next byte could be a second quote that makes this one part of the text, so it must be read
  // first.
  if (at == End() && !file_ended_) return S_FALSE;
  quoted_cells_.push_back(cells_.size());
  cells_.emplace_back(first, last);
  return std::all_of(first, last, IsPlainAscii) ? S_OK : CheckEncoding(cells_.back());
}

HRESULT CsvReader::ScanLineEnd(const char*& at) const {
  const bool after_return = *at == '\r';
  if (after_return) ++at;
  // The end of the file closes the last row as a line feed would, also after a carriage return.
  if (at == End()) return file_ended_ ? S_OK : S_FALSE;
  if (*at == '\n') {
    ++at;
    return S_OK;
  }
  if (after_return) return FailAt(LineOf(at), "a carriage return stands without a line feed");
  return FailAt(line_, "a quote is not closed, or text follows the closing quote");
}

HRESULT CsvReader::CheckEncoding(std::string_view text) const {
  while (!text.empty()) {
    // Goes line by line so that a fault in a quoted cell of several lines is reported with its own
    // line.
    const std::string_view line = text.substr(0, text.find('\n'));
    if (!IsValidUtf8(line)) return FailAt(LineOf(line.data()), "the text is not valid UTF-8");
    if (line.find('\0') != std::string_view::npos) {
      return FailAt(LineOf(line.data()), "the text holds a NUL character");
    }
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
  return S_OK;
}

// In the buffer itself, where the row will not be scanned again.
void CsvReader::UndoubleQuotes(std::string_view& cell) {
  if (cell.find('"') == std::string_view::npos) return;
  char* const first = buffer_.data() + (cell.data() - buffer_.data());
  char* last = first;
  for (size_t i = 0; i < cell.size(); ++i) {
    *last = cell[i];
    // Skips the second quote of a pair, so a""b becomes a"b. The scan let only doubled quotes into
    // the cell. Writing cannot overtake reading, as the result is no longer than the source.
    if (*last++ == '"') ++i;
  }
  cell = {first, last};
}

uint64_t CsvReader::LineOf(const char* at) const {
  // Right only while start_ is still at the row's beginning, so ScanRow moves it after its last
  // check.
  return line_ + static_cast<uint64_t>(std::count(buffer_.data() + start_, at, '\n'));
}

}  // namespace plover::host
