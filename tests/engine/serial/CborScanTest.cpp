// The check before decoding: every kind of value the writer produces passes and decodes unchanged, every item it
// never produces is refused wherever it sits, text references name only texts already read, and nesting is
// bounded for every kind of container.
#include "engine/serial/CborScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/serial/Cbor.h"
#include "engine/serial/Reader.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/Writer.h"
#include "tests/engine/serial/TestModel.h"

namespace engine::serial {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The scan's error, or "no error".
std::string ScanError(const Bytes& bytes, const ReadLimits& limits = {}) {
    // Each call gets a budget of its own, so what one scan spends can't push a later one over the
    // limit.
    MemoryBudget budget(limits.maxMemory);
    try {
        // Only a SerialError becomes text. An exception of another type passes through and fails
        // the test that called.
        ScanCbor(bytes, limits, budget);
    } catch (const SerialError& error) {
        return error.what();
    }
    return "no error";
}

// Each element takes a single byte, so what changes from one count to another is the width of the
// list's head.
Json List(std::size_t count) { return Json(Json::array_t(count, Json(1))); }

// The keys k0, k1 and so on are distinct, so the record really holds the given count of members
// and its head announces that number.
Json Record(std::size_t count) {
    Json record = Json::object();
    for (std::size_t i = 0; i < count; ++i) record["k" + std::to_string(i)] = i;
    return record;
}

// Each value goes through the writer's encoder, then the scan alone, then the full decode. The
// edges come from how a CBOR head holds its number: up to 23 fits in the first byte, 24 needs one
// more byte, 256 two, 65536 four and 4294967296 eight. Negative numbers are stored as -1 - n, so
// -24 still fits in the first byte and -25 doesn't.
TEST(CborScanTest, EveryKindTheWriterWritesPassesAndDecodesUnchanged) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Each length and number at the edges of its head's widths.
    const std::vector<Json> values = {
        nullptr, true, false,
        0, 23, 24, 255, 256, 65535, 65536, 4294967296u, std::numeric_limits<std::uint64_t>::max(),
        -1, -24, -25, -256, -257, std::numeric_limits<std::int64_t>::min(),
        0.5, 0.1, -0.0, infinity, -infinity, std::numeric_limits<double>::max(),
        "", std::string(23, 'a'), std::string(24, 'b'), std::string(256, 'c'), std::string(65536, 'd'),
        "\xD0\x9F\xD1\x80\xD0\xB8",
        Json::array(), List(23), List(24), List(256), List(65536),
        Json::object(), Record(23), Record(24), Record(256),
        {{"ref", 3}, {"dict", {"a", {1, 2.5, nullptr}, "b", {{"V2x", 1.0}, {"V2y", -2.0}}}}},
    };
    for (const Json& value : values) {
        const Bytes bytes = Cbor::Encode(value);
        // Cut to 60 characters, or a failure on the text of 65536 letters would fill the log.
        SCOPED_TRACE(value.dump().substr(0, 60));
        EXPECT_EQ(ScanError(bytes), "no error");
        // The decode is charged to a fresh budget, apart from the one ScanError used up for the
        // same bytes.
        MemoryBudget budget(ReadLimits{}.maxMemory);
        EXPECT_EQ(Cbor::Decode(bytes, {}, budget), value);
    }
    // NaN equals nothing, so it is checked by kind.
    const Bytes nan = Cbor::Encode(std::numeric_limits<double>::quiet_NaN());
    // Three bytes in all: 0xF9 announces a 16-bit float, and 0x7E00 is a quiet NaN in that width.
    EXPECT_EQ(nan, (Bytes{0xF9, 0x7E, 0x00}));
    MemoryBudget budget(ReadLimits{}.maxMemory);
    EXPECT_TRUE(std::isnan(Cbor::Decode(nan, {}, budget).get<double>()));
}

// One hand-written input, a name for the failure message, and a piece of text its error must
// contain.
struct Refused {
    const char* name;
    Bytes bytes;
    const char* fragment;
};

// The bytes are written out by hand because the encoder can't be asked for them. Some turn on a
// count: 0xA2 announces two members, so four values, but three bytes follow and a value takes at
// least one. The integer 0x3B with eight 0xFF bytes means -1 - (2^64 - 1), which is below the
// smallest signed 64-bit number.
TEST(CborScanTest, ItemsTheWriterNeverWritesAreRefused) {
    const std::vector<Refused> cases = {
        {"an indefinite-length text string", {0x7F, 0x61, 0x61, 0xFF}, "indefinite-length"},
        {"an indefinite-length byte string", {0x5F, 0x41, 0x00, 0xFF}, "indefinite-length"},
        {"an indefinite-length list", {0x9F, 0x00, 0xFF}, "indefinite-length"},
        {"an indefinite-length record", {0xBF, 0x60, 0x00, 0xFF}, "indefinite-length"},
        {"a break mark alone", {0xFF}, "break mark"},
        {"a byte string", {0x42, 0x00, 0x01}, "a byte string"},
        {"a tag", {0xC0, 0x60}, "a tag"},
        {"a tag past the graph's own", {0xCD, 0x60}, "a tag"},
        {"a tag with a one-byte number", {0xD8, 0x20, 0x60}, "a tag"},
        {"a tag on a tag", {0xC6, 0xC6, 0x00}, "a tag on a tag"},
        {"a text reference before any text", {0xC7, 0x00}, "has not held before"},
        {"a text reference past the texts read", {0x82, 0x64, 'a', 'b', 'c', 'd', 0xC7, 0x01}, "has not held before"},
        {"a text reference that is no number", {0xC7, 0x60}, "not a number"},
        {"a tag with nothing to mark", {0xC8}, "ends inside an item"},
        {"undefined", {0xF7}, "simple value"},
        {"a small simple value", {0xE0}, "simple value"},
        {"a one-byte simple value", {0xF8, 0x20}, "simple value"},
        {"a reserved integer head", {0x1C}, "reserved"},
        {"a reserved simple head", {0xFC}, "reserved"},
        {"a negative integer beyond 64 bits", {0x3B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "beyond 64 bits"},
        {"a record with an integer key", {0xA1, 0x00, 0x00}, "key that is not text"},
        {"a record with a list key", {0xA1, 0x80, 0x00}, "key that is not text"},
        {"an integer cut short", {0x19, 0x01}, "ends inside an item"},
        {"a string cut short", {0x62, 0x61}, "ends inside a string"},
        {"a record announcing more members than bytes", {0xA2, 0x60, 0x00, 0x60}, "announces more values"},
        {"two values", {0x00, 0x00}, "bytes after the end"},
    };
    for (const auto& [name, bytes, fragment] : cases) {
        const std::string error = ScanError(bytes);
        // An input that wrongly passes gives "no error", which holds none of the fragments, so it
        // fails here too.
        EXPECT_NE(error.find(fragment), std::string::npos) << name << ": " << error;
        // Deep inside a list and a record as at the top.
        Bytes nested = {0x81, 0xA1, 0x61, 0x78};
        // The prefix opens a list of one, then a record of one with the key "x", and the bad item
        // stands as that key's value. The case of a text reference before any text must still fail
        // here, so the key "x" is not a text that reference 0 may name.
        nested.insert(nested.end(), bytes.begin(), bytes.end());
        const std::string nestedError = ScanError(nested);
        EXPECT_NE(nestedError.find(fragment), std::string::npos) << name << " nested: " << nestedError;
    }
}

// Goes through Read rather than the scan alone, which shows that a whole read refuses such an item
// as well.
TEST(CborScanTest, ARefusedItemInsideASavedGraphFailsTheRead) {
    Registry registry;
    fixture::RegisterModel(registry);
    auto workshop = fixture::MakeWorkshop();
    // A one-letter id encodes to just two bytes, the head 0x61 and the letter, which the search
    // below can look for.
    workshop->workshopId = "W";
    Bytes bytes = Write(registry, *workshop);
    // The id's text item, written as one chunk of an indefinite-length string instead.
    const Bytes id = {0x61, 'W'};
    const auto at = std::search(bytes.begin(), bytes.end(), id.begin(), id.end());
    ASSERT_NE(at, bytes.end());
    // Kept as an index because the inserts below may move the vector's storage and leave the
    // iterator dangling.
    const std::size_t offset = static_cast<std::size_t>(at - bytes.begin());
    // The closing break goes in first, just past the two-byte item. Putting the opener in first
    // would shift the item by one and make this position wrong. The result reads 0x7F, 0x61, 'W',
    // 0xFF.
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(offset) + 2, 0xFF);
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(offset), 0x7F);
    try {
        Read(registry, bytes);
        // Without this, a read that throws nothing would pass the test unnoticed.
        ADD_FAILURE() << "the read succeeded";
    } catch (const SerialError& error) {
        // The position must be that of the opening 0x7F, not of the break mark three bytes later.
        EXPECT_NE(std::string(error.what()).find("indefinite-length item or a break mark, which saved data never "
                                                 "holds at byte " + std::to_string(offset)),
                  std::string::npos)
            << error.what();
    }
}

TEST(CborScanTest, NestingStopsAtTheLimitForListsAndRecordsAlike) {
    // Repeats the opener once per level and ends with a single 0 as the innermost value.
    const auto nest = [](const Bytes& opener, std::size_t depth) {
        Bytes bytes;
        for (std::size_t i = 0; i < depth; ++i) bytes.insert(bytes.end(), opener.begin(), opener.end());
        bytes.push_back(0x00);
        return bytes;
    };
    const std::size_t limit = ReadLimits{}.maxDepth;
    // In each opener the nested container comes last: alone in a list, alone in a record, after a
    // 0 in a list of two, or under the key "a" after a finished member. The final 0 therefore
    // completes all the levels at once, and the input is whole at every depth.
    const Bytes openers[] = {{0x81}, {0xA1, 0x60}, {0x82, 0x00}, {0xA2, 0x60, 0x00, 0x61, 0x61}};
    for (const Bytes& opener : openers) {
        EXPECT_EQ(ScanError(nest(opener, limit)), "no error");
        EXPECT_NE(ScanError(nest(opener, limit + 1)).find("nested too deeply"), std::string::npos);
        // A million levels are refused at the first past the limit, with no stack to speak of.
        EXPECT_NE(ScanError(nest(opener, 1'000'000)).find("at byte " + std::to_string(limit * opener.size())),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace engine::serial
