// What a read really allocates, counted through operator new: the decoded tree stays within what the scan charged
// for every shape of data, and data past the memory limit is refused before the tree or the objects are built.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/serial/Cbor.h"
#include "engine/serial/Reader.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/Writer.h"
#include "tests/engine/serial/AllocationCount.h"
#include "tests/engine/serial/TestModel.h"

namespace engine::serial {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::AllocationCount;

// A list of `count` copies of one encoded item.
Bytes ListOf(std::uint32_t count, const Bytes& item) {
    Bytes bytes = {0x9A, static_cast<std::uint8_t>(count >> 24), static_cast<std::uint8_t>(count >> 16),
                   static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
    for (std::uint32_t i = 0; i < count; ++i) bytes.insert(bytes.end(), item.begin(), item.end());
    return bytes;
}

// A text item of `length` (24 to 255) characters.
Bytes Text(std::uint8_t length) {
    Bytes bytes(2 + std::size_t{length}, 'k');
    bytes[0] = 0x78;
    bytes[1] = length;
    return bytes;
}

Bytes Prefixed(Bytes head, const Bytes& body, const Bytes& tail) {
    head.insert(head.end(), body.begin(), body.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

std::shared_ptr<fixture::Workshop> LargeWorkshop() {
    auto workshop = fixture::MakeWorkshop();
    for (int i = 0; i < 2000; ++i) {
        auto machine = std::make_shared<fixture::Machine>();
        machine->itemId = "machine_item_" + std::to_string(i);
        machine->serialNumber = i * 1'000'003LL;
        machine->lastRepair = DateTime(637'500'000'000'000'000 + i, DateTimeKind::Utc);
        machine->model = workshop->machines[0]->model;
        workshop->machines.push_back(machine);
        workshop->counters.Add("counter " + std::to_string(i), {1, 2, i});
    }
    return workshop;
}

struct Shape {
    const char* name;
    Bytes bytes;
};

TEST(ReadMemoryTest, TheDecodedTreeTakesWhatTheScanCharged) {
    Registry registry;
    fixture::RegisterModel(registry);
    const std::vector<Shape> shapes = {
        {"a saved workshop", Write(registry, *LargeWorkshop())},
        {"empty lists", ListOf(100'000, {0x80})},
        {"empty records", ListOf(100'000, {0xA0})},
        {"empty strings", ListOf(100'000, {0x60})},
        {"small integers", ListOf(100'000, {0x00})},
        {"doubles", ListOf(100'000, {0xFB, 0x3F, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A})},
        {"strings past the inline room", ListOf(20'000, Text(40))},
        {"records with long keys", ListOf(20'000, Prefixed({0xA1}, Text(16), {0x00}))},
    };
    for (const auto& [name, bytes] : shapes) {
        SCOPED_TRACE(name);
        MemoryBudget budget(ReadLimits{}.maxMemory);
        const AllocationCount count;
        const Json tree = Cbor::Decode(bytes, {}, budget);
        ASSERT_FALSE(tree.is_null());
        // The parser's own buffers come and go on top; the tree itself is charged to within a few per cent.
        EXPECT_LE(count.PeakBytes(), budget.Spent() + budget.Spent() / 20 + 4096);
        EXPECT_GE(count.PeakBytes(), budget.Spent() / 2);
    }
}

TEST(ReadMemoryTest, FourMillionEmptyListsAreRefusedBeforeAnyIsBuilt) {
    const Bytes bytes = ListOf(4'000'000, {0x80});
    ASSERT_LT(bytes.size(), ReadLimits{}.maxBytes);
    Registry registry;
    fixture::RegisterModel(registry);
    const AllocationCount count;
    try {
        Read(registry, bytes);
        ADD_FAILURE() << "the read succeeded";
    } catch (const SerialError& error) {
        EXPECT_NE(std::string(error.what()).find("would take more memory than the limit"), std::string::npos)
            << error.what();
    }
    EXPECT_LT(count.PeakBytes(), 64u << 10);
}

// A class whose blank objects are large although its entries in the data are two bytes each.
struct Ballast : Saved {
    std::array<char, 64 << 10> room{};
    static constexpr auto Fields = SAVED_TABLE(Ballast, Saved);
};

TEST(ReadMemoryTest, BlankObjectsSpendTheSameBudgetAsTheTree) {
    Registry registry;
    registry.Register<Ballast>();
    Json objects = Json::array();
    for (int i = 0; i < 1000; ++i) objects.push_back(Json::array({0}));
    const Bytes bytes = Cbor::Encode({{"format", "joinery object graph"}, {"version", 1},
                                      {"classes", Json::array({Json::array({"Ballast"})})}, {"objects", objects}});
    ReadOptions options;
    options.limits.maxMemory = 8u << 20;
    const AllocationCount count;
    try {
        Read(registry, bytes, options);
        ADD_FAILURE() << "the read succeeded";
    } catch (const SerialError& error) {
        EXPECT_NE(std::string(error.what()).find("blank objects would take more memory"), std::string::npos)
            << error.what();
    }
    EXPECT_LT(count.PeakBytes(), options.limits.maxMemory + (1u << 20));
}

}  // namespace
}  // namespace engine::serial
