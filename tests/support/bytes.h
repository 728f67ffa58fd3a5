// Streams as plain strings of bytes, and the pieces that expected layouts are built from.
#pragma once

#include <string>
#include <string_view>

#include "platform/memory_stream.h"
#include "platform/text.h"

namespace plover::test {

inline std::string Dword(uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

// A string that is not null, as streams hold it. A null string is `Dword(0)`.
inline std::string Text(std::string_view text) {
  std::string units;
  for (const char16_t unit : Utf8ToUtf16(text) + u'\0') units += Dword(unit).substr(0, 2);
  return Dword(units.size()) + units;
}

inline ComPtr<MemoryStream> StreamOf(std::string_view content) {
  const auto bytes = std::as_bytes(std::span(content));
  return MakeObject<MemoryStream>(
      std::make_shared<MemoryStream::Bytes>(bytes.begin(), bytes.end()));
}

inline std::string BytesOf(const MemoryStream& stream) {
  return {reinterpret_cast<const char*>(stream.bytes().data()), stream.bytes().size()};
}

}  // namespace plover::test
