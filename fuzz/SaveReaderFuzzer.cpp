// libFuzzer target for the save reader. Any input must either read or fail with a SerialError (anything else
// escapes and is reported), and a graph that reads must write and read back to the same bytes.
// Built and run by scripts/fuzz.
#include <cstdint>
#include <cstdlib>

#include "engine/serial/Reader.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/Writer.h"
#include "tests/engine/serial/TestModel.h"

namespace {

const engine::serial::Registry& ModelRegistry() {
    static const engine::serial::Registry& registry = *[] {
        auto* model = new engine::serial::Registry;
        engine::serial::fixture::RegisterModel(*model);
        return model;
    }();
    return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace serial = engine::serial;
    const auto& registry = ModelRegistry();
    std::shared_ptr<serial::Saved> root;
    try {
        root = serial::Read(registry, {data, size});
    } catch (const serial::SerialError&) {
        return 0;
    }
    const auto written = serial::Write(registry, *root);
    if (serial::Write(registry, *serial::Read(registry, written)) != written) std::abort();
    return 0;
}
