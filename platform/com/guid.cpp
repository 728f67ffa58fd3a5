#include "platform/com/guid.h"

#include <bit>
#include <cstdio>
#include <random>

namespace plover {

std::string StringFromGuid(const GUID& guid) {
  const auto& tail = guid.data4;
  std::array<char, 39> text{};
  std::snprintf(text.data(), text.size(), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                guid.data1, guid.data2, guid.data3, tail[0], tail[1], tail[2], tail[3], tail[4],
                tail[5], tail[6], tail[7]);
  return text.data();
}

GUID CreateGuid() {
  std::random_device random;
  auto guid = std::bit_cast<GUID>(std::array<uint32_t, 4>{random(), random(), random(), random()});
  // Marks it as a random id (RFC 4122, version 4).
  guid.data3 = (guid.data3 & 0x0FFF) | 0x4000;
  guid.data4[0] = (guid.data4[0] & 0x3F) | 0x80;
  return guid;
}

}  // namespace plover
