#pragma once
// Where drawing objects live. An editing command makes and drops drawing
// objects by the hundred thousand (the pieces of a trim, the strokes of a
// hatching, the documents they are made in). Taken from the system heap one
// by one and handed back, most of their cost is the system's: first touches
// of fresh memory, each time a document as large as the last one is made
// after it is gone. So the memory of dropped objects is kept for the next
// objects of the same size (in steps of 16 bytes), in slabs of 64 KiB
// without a header per block. A new object takes the free block that comes
// first in its size's slabs, so that objects made one after another lie side
// by side, in the order they are made, whatever order the objects before
// them were dropped in.
//
// The memory is kept for the life of the program, up to its peak use of
// drawing objects, and never returned to the system. One store serves the
// program: like the rest of the drawing engine's state it is used from one
// thread. Blocks above 512 bytes, and every block of a build with
// AddressSanitizer (so that a use after release is still caught), come from
// the system heap.
#include <cstddef>

namespace object_memory {

// A block of at least `size` bytes, aligned for any object of a fundamental
// type; std::bad_alloc when there is no memory left.
void* allocate(std::size_t size);
// Takes back a block that allocate(size) returned, for the same size; null
// does nothing.
void release(void* block, std::size_t size) noexcept;
// Whether blocks of `size` bytes are kept and handed out again (false for
// the large ones, and for every size under AddressSanitizer).
bool keepsBlocksOf(std::size_t size) noexcept;

}  // namespace object_memory
