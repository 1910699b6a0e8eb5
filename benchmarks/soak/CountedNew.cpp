// Every plain operator new of the process keeps its size in front of the block, so that the
// soak can tell what C++ code holds from the driver's heap. The aligned forms stay the
// library's (they pair with their own deletes) and are not counted.
#include "CountedNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> liveBytes{0};
constexpr size_t kHeader = alignof(std::max_align_t);

void* countedAllocation(size_t size) noexcept {
  void* block = std::malloc(size + kHeader);
  if (!block) return nullptr;
  *static_cast<size_t*>(block) = size;
  liveBytes.fetch_add(size, std::memory_order_relaxed);
  return static_cast<char*>(block) + kHeader;
}

void countedRelease(void* pointer) noexcept {
  if (!pointer) return;
  void* block = static_cast<char*>(pointer) - kHeader;
  liveBytes.fetch_sub(*static_cast<size_t*>(block), std::memory_order_relaxed);
  std::free(block);
}

void* countedOrThrow(size_t size) {
  void* pointer = countedAllocation(size);
  if (!pointer) throw std::bad_alloc();
  return pointer;
}

}  // namespace

size_t bench::bytesHeldByNew() {
  return liveBytes.load(std::memory_order_relaxed);
}

void* operator new(size_t size) {
  return countedOrThrow(size);
}
void* operator new[](size_t size) {
  return countedOrThrow(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return countedAllocation(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return countedAllocation(size);
}
void operator delete(void* pointer) noexcept {
  countedRelease(pointer);
}
void operator delete[](void* pointer) noexcept {
  countedRelease(pointer);
}
void operator delete(void* pointer, size_t) noexcept {
  countedRelease(pointer);
}
void operator delete[](void* pointer, size_t) noexcept {
  countedRelease(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
  countedRelease(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
  countedRelease(pointer);
}
