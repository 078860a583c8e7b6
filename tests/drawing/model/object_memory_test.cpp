/*
 * Tests the fixed-size block pool behind object_memory::allocate and release. Every block must be
 * max-aligned, distinct and writable, and freed blocks must be handed out again lowest address
 * first. Objet_Dessin objects made with new must take their storage from the pool. Each block is
 * released with the size it was asked for.
 */
#include "drawing/model/object_memory.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "drawing/model/objet_dessin.hpp"

namespace {

bool aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t) == 0; }

TEST(ObjectMemory, BlocksAreAlignedDistinctAndWritable) {
  std::set<void*> seen;
  std::vector<std::pair<void*, std::size_t>> blocks;
  // The sizes cross a 16-byte step (16, then 17) and include 513, which the pool does not keep, so
  // the path outside the pool runs too.
  for (std::size_t size : {1u, 16u, 17u, 272u, 512u, 513u, 4096u}) {
    for (int k = 0; k < 300; ++k) {  // more than one slab of the small sizes
      void* p = object_memory::allocate(size);
      EXPECT_TRUE(aligned(p)) << size;
      // A failed insert means an address was handed out twice while still live.
      EXPECT_TRUE(seen.insert(p).second) << size;
      // Filling the whole requested size would spill into a neighbour if a block were smaller than
      // asked.
      std::memset(p, 0xA5, size);
      blocks.emplace_back(p, size);
    }
  }
  for (auto [p, size] : blocks) object_memory::release(p, size);
  // Releasing null is expected to do nothing.
  object_memory::release(nullptr, 16);
}

// Size 400 is used by no other case here.
TEST(ObjectMemory, BlocksComeSideBySideAndTheFirstFreeOneIsTakenFirst) {
  if (!object_memory::keepsBlocksOf(400)) GTEST_SKIP() << "blocks come from the system heap in this build";
  std::vector<std::byte*> blocks;
  for (int k = 0; k < 100; ++k) blocks.push_back(static_cast<std::byte*>(object_memory::allocate(400)));
  for (int k = 1; k < 100; ++k)
    if (blocks[k] - blocks[k - 1] != 400) ADD_FAILURE() << "block " << k << " is not next to the one before";
  // The blocks are released out of address order, yet they must come back as 3, 5, 7: the lowest
  // free address is reused first, not the last one freed.
  object_memory::release(blocks[7], 400);
  object_memory::release(blocks[3], 400);
  object_memory::release(blocks[5], 400);
  EXPECT_EQ(object_memory::allocate(390), blocks[3]);  // the same 16-byte size step
  EXPECT_EQ(object_memory::allocate(400), blocks[5]);
  EXPECT_EQ(object_memory::allocate(400), blocks[7]);
  // With no free block left, the next block is the slot right after block 99.
  EXPECT_EQ(object_memory::allocate(400), blocks[99] + 400);
  EXPECT_FALSE(object_memory::keepsBlocksOf(513));
}

TEST(ObjectMemory, DrawingObjectsMadeWithNewLiveThere) {
  if (!object_memory::keepsBlocksOf(sizeof(Objet_Dessin))) GTEST_SKIP() << "blocks come from the system heap";
  auto first = std::make_unique<Objet_Dessin>();
  const Objet_Dessin* place = first.get();
  first.reset();
  auto second = std::make_unique<Objet_Dessin>();
  // Reset returned the block to the pool, so the next object of the same size gets the same
  // address, and it is still constructed afresh with its two points.
  EXPECT_EQ(second.get(), place);
  EXPECT_EQ(second->LPoints.size(), 2u);
}

}  // namespace
