#include "host/database/block_cache.h"

#include <utility>

namespace plover::host {
namespace {

constexpr size_t kLargestSize = 16 << 20;
constexpr uint32_t kOffersToDecline = 2;

}  // namespace

void BlockCache::Offer(uint32_t number, std::shared_ptr<const Block> block) {
  if (number >= slots_.size()) slots_.resize(number + 1);
  if (++slots_[number].offers <= kOffersToDecline) return;
  size_ += block->size();
  while (size_ > kLargestSize && !kept_.empty()) DropOne();
  kept_.push_back(number);
  slots_[number].block = std::move(block);
}

// At random: dropping the oldest would make passes over a little more than fits miss every time.
void BlockCache::DropOne() {
  std::swap(kept_[chance_() % kept_.size()], kept_.back());
  size_ -= std::exchange(slots_[kept_.back()].block, nullptr)->size();
  kept_.pop_back();
}

}  // namespace plover::host
