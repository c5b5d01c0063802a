#pragma once
// Implemented by components that show text, so tests can read what the player reads.
#include <string>

namespace engine {

class ITextSource {
public:
    virtual ~ITextSource() = default;
    // The text as shown: rich-text tags removed, nothing cut off by truncation.
    virtual std::string ShownText() const = 0;
};

}  // namespace engine
