#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace plover::host {

// Tells damaged bytes from sound ones at the speed of memory. It is no guard against forgery.
uint64_t Checksum(std::span<const std::byte> bytes, uint64_t seed);

}  // namespace plover::host
