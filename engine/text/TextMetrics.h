#pragma once
// The metrics every Text component measures with, for layout queries and drawing alike, so a text sized by its
// preferred height wraps the same way when drawn. Whoever owns the screen's renderer binds metrics for it; until
// something is bound, texts measure as the recording renderer does, which keeps headless runs deterministic.
#include <cstdint>

#include "engine/object/ScopedBinding.h"
#include "engine/text/FontMetrics.h"

namespace engine {

class TextMetrics {
public:
    // Keeps its metrics in force while it lives; bindings end in the reverse order they were made.
    using Binding = ScopedBinding<TextMetrics, FontMetrics*>;

    // The metrics must outlive the binding.
    [[nodiscard]] static Binding Use(FontMetrics& metrics);
    static FontMetrics& Current();
    // Changes whenever other metrics come into force, so layouts measured with the old ones are redone.
    static std::uint64_t Serial() { return serial_; }

private:
    friend Binding;
    static void Set(FontMetrics* metrics);

    static inline FontMetrics* bound_ = nullptr;
    static inline std::uint64_t serial_ = 0;
};

}  // namespace engine
