#pragma once

#include <memory>
#include <random>
#include <vector>

#include "host/database/block.h"

namespace plover::host {

// Blocks for those who jump about, as tasks do when they read unit by unit. Its size is bounded.
class BlockCache {
 public:
  // Null when it is not kept.
  std::shared_ptr<const Block> Find(uint32_t number) const {
    return number < slots_.size() ? slots_[number].block : nullptr;
  }
  // Keeps a block that comes again and again. A pass or two over the records take up no memory.
  void Offer(uint32_t number, std::shared_ptr<const Block> block);

 private:
  struct Slot {
    uint32_t offers = 0;
    std::shared_ptr<const Block> block;
  };

  void DropOne();

  std::vector<Slot> slots_;
  std::vector<uint32_t> kept_;
  size_t size_ = 0;
  std::minstd_rand chance_;
};

}  // namespace plover::host
