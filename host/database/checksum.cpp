#include "host/database/checksum.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace plover::host {
namespace {

// Four sums that do not wait for each other.
using Lanes = std::array<uint64_t, 4>;

// One-to-one in both arguments, so a change within one word always shows in the result.
constexpr uint64_t Mix(uint64_t sum, uint64_t word) {
  constexpr uint64_t kOddFactor = 0x9E3779B97F4A7C15;  // the golden ratio
  return std::rotl((sum ^ word) * kOddFactor, 29) * kOddFactor;
}

inline Lanes MixRound(const Lanes& sums, const std::byte* bytes) {
  Lanes words;
  std::memcpy(words.data(), bytes, sizeof words);
  return {Mix(sums[0], words[0]), Mix(sums[1], words[1]), Mix(sums[2], words[2]),
          Mix(sums[3], words[3])};
}

}  // namespace

uint64_t Checksum(std::span<const std::byte> bytes, uint64_t seed) {
  uint64_t total = Mix(Mix(0, seed), bytes.size());
  Lanes sums{1, 2, 3, 4};
  for (; bytes.size() >= sizeof sums; bytes = bytes.subspan(sizeof sums)) {
    sums = MixRound(sums, bytes.data());
  }
  std::array<std::byte, sizeof sums> rest{};
  std::ranges::copy(bytes, rest.begin());
  for (const uint64_t sum : MixRound(sums, rest.data())) total = Mix(total, sum);
  return total;
}

}  // namespace plover::host
