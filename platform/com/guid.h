// The 128-bit ids that name classes and interfaces.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plover {

struct GUID {
  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  std::array<uint8_t, 8> data4{};

  friend constexpr auto operator<=>(const GUID&, const GUID&) = default;
};

using IID = GUID;
using CLSID = GUID;

// Reads the registry form, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" with upper-case digits.
constexpr std::optional<GUID> ParseGuid(std::string_view text) {
  constexpr std::string_view kShape = "{00000000-0000-0000-0000-000000000000}";
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  if (text.size() != kShape.size()) return std::nullopt;

  std::array<uint64_t, 2> halves{};
  size_t digits = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (kShape[i] != '0') {
      if (text[i] != kShape[i]) return std::nullopt;
      continue;
    }
    const size_t value = kDigits.find(text[i]);
    if (value == std::string_view::npos) return std::nullopt;
    uint64_t& half = halves[digits++ / 16];
    half = half << 4 | value;
  }

  GUID guid{static_cast<uint32_t>(halves[0] >> 32), static_cast<uint16_t>(halves[0] >> 16),
            static_cast<uint16_t>(halves[0])};
  for (size_t i = 0; i < guid.data4.size(); ++i) {
    guid.data4[i] = static_cast<uint8_t>(halves[1] >> (56 - 8 * i));
  }
  return guid;
}

// A constant id; a malformed text does not compile.
consteval GUID Guid(std::string_view text) { return ParseGuid(text).value(); }

// The registry form of an id.
std::string StringFromGuid(const GUID& guid);

// A new random id.
GUID CreateGuid();

}  // namespace plover
