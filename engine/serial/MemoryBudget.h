#pragma once
// What one read may still allocate: ReadLimits::maxMemory, spent first by the decoded tree and then by the blank
// objects, so that neither alone nor both together can exhaust memory.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/serial/SerialError.h"

namespace engine::serial {

class MemoryBudget {
public:
    explicit MemoryBudget(std::size_t limit) : limit_(limit), left_(limit) {}

    // Throws SerialError, naming what asked, when `bytes` is more than is left.
    void Spend(std::size_t bytes, std::string_view what) {
        if (bytes > left_)
            throw SerialError("the data's " + std::string(what) + " would take more memory than the limit of " +
                              std::to_string(limit_) + " bytes");
        left_ -= bytes;
    }

    std::size_t Spent() const { return limit_ - left_; }

private:
    std::size_t limit_;
    std::size_t left_;
};

}  // namespace engine::serial
