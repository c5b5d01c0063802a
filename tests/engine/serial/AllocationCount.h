#pragma once
// The heap in use through operator new in this test program, charged as the allocator rounds each block, and the
// most of it held at once since a mark, so a test can show what a read really allocated.
#include <cstddef>

namespace engine::serial::testing {

class AllocationCount {
public:
    // Starts a measurement at what is in use now.
    AllocationCount();
    // The most in use at once since the mark, beyond what was in use at it.
    std::size_t PeakBytes() const;

private:
    std::size_t base_;
};

}  // namespace engine::serial::testing
