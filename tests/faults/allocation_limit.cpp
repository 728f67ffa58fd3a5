// Nothing in these tests needs much memory at once, so asking for it means that a damaged count
// was believed. The exception fails the test.
#include <cstdlib>
#include <new>

namespace {

constexpr size_t kLargestAllocation = 4 << 20;

}  // namespace

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return size > kLargestAllocation ? nullptr : std::malloc(size);
}

void* operator new(size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
