#include "drawing/model/object_memory.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSystemHeapOnly = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSystemHeapOnly = true;
#else
constexpr bool kSystemHeapOnly = false;
#endif
#else
constexpr bool kSystemHeapOnly = false;
#endif

// Block sizes are multiples of the strictest fundamental alignment, which
// every block then keeps.
constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargest = 512;
constexpr std::size_t kClasses = kLargest / kGrain;

// A slab is kSlab bytes at an address that is a multiple of kSlab, so that a
// block finds its slab by rounding its address down. Slabs are cut from
// areas of kSlabsPerArea slabs.
constexpr std::size_t kSlab = 64 * 1024;
constexpr std::size_t kSlabsPerArea = 16;
constexpr std::size_t kMostBlocks = kSlab / kGrain;

// The head of a slab: which of its blocks are free (bit set), how many, and
// where the slab stands in its size's list.
struct Slab {
  std::uint64_t freeBits[kMostBlocks / 64];
  std::uint32_t freeCount;
  std::uint32_t sizeClass;
  std::size_t index;
};
constexpr std::size_t kFirstBlock = (sizeof(Slab) + kGrain - 1) / kGrain * kGrain;

std::size_t classOf(std::size_t size) noexcept { return size == 0 ? 0 : (size - 1) / kGrain; }
std::size_t blockSize(std::size_t sizeClass) noexcept { return (sizeClass + 1) * kGrain; }
std::size_t blocksPerSlab(std::size_t sizeClass) noexcept { return (kSlab - kFirstBlock) / blockSize(sizeClass); }

// The slabs of one block size in the order they were made. A block is taken
// from the first slab that has one free, at the lowest free place: objects
// made one after another lie side by side, whatever order the objects
// before them were dropped in, so walking a document's list walks memory
// forward.
struct SizeClass {
  std::vector<Slab*> slabs;
  // Bit k set: slabs[k] has a free block.
  std::vector<std::uint64_t> withFree;
  // No slab before this index has a free block.
  std::size_t firstWithFree = 0;
};

struct Pool {
  SizeClass classes[kClasses];
  std::byte* areaRest = nullptr;
  std::size_t slabsLeft = 0;

  Slab* newSlab(std::size_t k) {
    if (slabsLeft == 0) {
      // One slab more than the area holds, so that kSlabsPerArea of them
      // can start on a multiple of kSlab.
      auto* area = static_cast<std::byte*>(::operator new((kSlabsPerArea + 1) * kSlab));
      const auto address = reinterpret_cast<std::uintptr_t>(area);
      areaRest = area + ((kSlab - address % kSlab) % kSlab);
      slabsLeft = kSlabsPerArea;
    }
    auto* slab = ::new (areaRest) Slab{};
    areaRest += kSlab;
    --slabsLeft;
    const std::size_t blocks = blocksPerSlab(k);
    for (std::size_t b = 0; b < blocks; ++b) slab->freeBits[b / 64] |= std::uint64_t{1} << (b % 64);
    slab->freeCount = static_cast<std::uint32_t>(blocks);
    slab->sizeClass = static_cast<std::uint32_t>(k);
    SizeClass& c = classes[k];
    slab->index = c.slabs.size();
    c.slabs.push_back(slab);
    if (c.withFree.size() * 64 < c.slabs.size()) c.withFree.push_back(0);
    markFree(c, slab->index);
    return slab;
  }

  static void markFree(SizeClass& c, std::size_t index) {
    c.withFree[index / 64] |= std::uint64_t{1} << (index % 64);
    if (index < c.firstWithFree) c.firstWithFree = index;
  }

  // The first slab of class k with a free block, made when there is none.
  Slab* slabWithFree(std::size_t k) {
    SizeClass& c = classes[k];
    for (std::size_t w = c.firstWithFree / 64; w < c.withFree.size(); ++w) {
      std::uint64_t bits = c.withFree[w];
      if (w == c.firstWithFree / 64) bits &= ~std::uint64_t{0} << (c.firstWithFree % 64);
      if (bits != 0) {
        c.firstWithFree = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        return c.slabs[c.firstWithFree];
      }
    }
    c.firstWithFree = c.slabs.size();
    return newSlab(k);
  }

  void* take(std::size_t k) {
    Slab* slab = slabWithFree(k);
    std::size_t w = 0;
    while (slab->freeBits[w] == 0) ++w;
    const auto bit = static_cast<std::size_t>(std::countr_zero(slab->freeBits[w]));
    slab->freeBits[w] &= ~(std::uint64_t{1} << bit);
    if (--slab->freeCount == 0) {
      SizeClass& c = classes[k];
      c.withFree[slab->index / 64] &= ~(std::uint64_t{1} << (slab->index % 64));
    }
    return reinterpret_cast<std::byte*>(slab) + kFirstBlock + (w * 64 + bit) * blockSize(k);
  }

  void give(void* block) noexcept {
    auto* slab = reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(block) / kSlab * kSlab);
    const std::size_t b =
        static_cast<std::size_t>(static_cast<std::byte*>(block) - reinterpret_cast<std::byte*>(slab) - kFirstBlock) /
        blockSize(slab->sizeClass);
    slab->freeBits[b / 64] |= std::uint64_t{1} << (b % 64);
    if (slab->freeCount++ == 0) markFree(classes[slab->sizeClass], slab->index);
  }
};

// Made on first use and never destroyed, so that objects dropped while the
// program ends (by the destructors of other static state) still find it.
// One pool for the program: the drawing engine, like its other state, runs
// on one thread.
Pool& pool() {
  static Pool* const instance = new Pool;
  return *instance;
}

bool fromSystemHeap(std::size_t size) noexcept { return kSystemHeapOnly || size > kLargest; }

}  // namespace

namespace object_memory {

void* allocate(std::size_t size) {
  if (fromSystemHeap(size)) return ::operator new(size);
  return pool().take(classOf(size));
}

void release(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (fromSystemHeap(size)) {
    ::operator delete(block, size);
    return;
  }
  pool().give(block);
}

bool keepsBlocksOf(std::size_t size) noexcept { return !fromSystemHeap(size); }

}  // namespace object_memory
