// Values in a stream. A layout is written down once and serves both saving and loading.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/storage.h"

namespace plover {

static_assert(std::endian::native == std::endian::little, "streams hold values as memory does");

// A string in a stream: a 32-bit count of the bytes that follow (0 for a null string), then the
// UTF-16 characters and a terminating zero.
struct StreamBstr {
  // A count that is odd or exceeds the stream is E_FAIL, and is left unread.
  static HRESULT Read(IStream* stream, BSTR* text);
  static HRESULT Write(IStream* stream, const BSTR& text);
};

// Moves values to or from a stream, unbuffered and without framing of its own. After the first
// failure nothing more is moved, so a layout needs one look at `status()`, at its end. A value
// that the stream delivers short is E_FAIL and keeps what it held; a string becomes null.
class Archive {
 public:
  enum class Mode { kStore, kLoad };

  Archive(IStream& stream, Mode mode) : stream_(stream), mode_(mode) {}

  bool IsLoading() const { return mode_ == Mode::kLoad; }
  IStream& stream() const { return stream_; }
  HRESULT status() const { return status_; }
  bool ok() const { return Succeeded(status_); }

  // Moves each value in turn: numbers, enumerations, ids and strings.
  template <class... Values>
  void Transfer(Values&... values) {
    (TransferOne(values), ...);
  }

  // A 32-bit count, then that many strings. Loading appends to the list.
  void TransferList(std::vector<std::string>& list);

  // An object that writes its own bytes.
  void TransferObject(IUnknown* object, bool clear_dirty);

  // Takes in the status of a step that the layout made by itself.
  void Check(HRESULT status) {
    if (ok()) status_ = status;
  }

  // What went wrong, for the user.
  std::string_view ErrorMessage() const;

 private:
  template <class Value>
  requires std::is_arithmetic_v<Value> || std::is_enum_v<Value> || std::is_same_v<Value, GUID>
  void TransferOne(Value& value) {
    static_assert(!std::is_same_v<Value, bool>, "not every byte is a bool");
    Value copy = value;
    TransferBytes(std::as_writable_bytes(std::span(&copy, 1)));
    if (ok()) value = copy;
  }
  void TransferOne(BSTR& text);
  void TransferOne(std::string& text);
  void TransferBytes(std::span<std::byte> bytes);

  IStream& stream_;
  Mode mode_;
  HRESULT status_ = S_OK;
};

}  // namespace plover
