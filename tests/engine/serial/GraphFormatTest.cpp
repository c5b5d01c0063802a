// The graph's stored form: numbers in their shortest exact form, every text once, tagged values, and the first
// format version (records with named keys, every text written out) still read to the same state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/serial/Cbor.h"
#include "engine/serial/CborIn.h"
#include "engine/serial/CborOut.h"
#include "engine/serial/CborScan.h"
#include "engine/serial/GraphFormat.h"
#include "engine/serial/Reader.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/Writer.h"
#include "tests/engine/serial/TestModel.h"

namespace engine::serial {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Decodes under the default limits into a tree in which repeated texts are spelled out, so tests
// can inspect or edit it and encode it again.
Json Decoded(const Bytes& bytes) {
    MemoryBudget budget(ReadLimits{}.maxMemory);
    return Cbor::Decode(bytes, {}, budget);
}

// The same graph as the first format version's writer made it: the tree of records, plain CBOR.
Bytes FirstFormat(const Bytes& graph) {
    Json tree = Decoded(graph);
    // Decoding has already replaced the text references by their texts, so only the version number
    // is left to change before the plain encoding.
    tree[GraphFormat::VersionKey] = 1;
    return Cbor::Encode(tree);
}

// Moves on by one byte after each match, so overlapping matches count as well: "aa" occurs twice
// in "aaa". The text must not be empty, as an empty one matches at every byte.
std::size_t Occurrences(const Bytes& bytes, std::string_view text) {
    std::size_t count = 0;
    for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), text.begin(), text.end())) != bytes.end(); ++at)
        ++count;
    return count;
}

TEST(GraphFormatTest, FloatsTakeTheShortestFormThatKeepsTheirValue) {
    struct Case {
        double value;
        std::size_t bytes;
    };
    // A CBOR float is one head byte plus 2, 4 or 8 bytes, hence sizes 3, 5 and 9. 65504 is the
    // largest finite half and 2^-24 the smallest above zero, so 65505 and 2^-25 need a single.
    // 0.1f is exact as a single, while the double 0.1 needs all 9 bytes.
    const std::vector<Case> cases = {
        {0.0, 3}, {-0.0, 3}, {1.0, 3}, {0.5, 3}, {-2.5, 3}, {65504.0, 3}, {std::ldexp(1.0, -24), 3},
        {std::ldexp(1.0, -14), 3}, {65505.0, 5}, {0.1f, 5}, {std::ldexp(1.0, -25), 5}, {0.1, 9},
        {std::numeric_limits<double>::max(), 9}, {std::numeric_limits<double>::infinity(), 3},
        {-std::numeric_limits<double>::infinity(), 3}, {std::numeric_limits<double>::denorm_min(), 9},
    };
    for (const auto& [value, size] : cases) {
        CborOut out;
        out.Double(value);
        const Bytes bytes = out.Take();
        EXPECT_EQ(bytes.size(), size) << value;
        MemoryBudget budget(ReadLimits{}.maxMemory);
        // The scan sees the bytes as well as the reader, so a float form that only one of them
        // accepts fails the test.
        ScanCbor(bytes, {}, budget);
        CborIn in(bytes, {});
        const double back = in.Float();
        EXPECT_EQ(back, value) << value;
        // -0.0 compares equal to 0.0, so a lost sign would slip past the check above.
        EXPECT_EQ(std::signbit(back), std::signbit(value)) << value;
    }
    CborOut out;
    // NaN is kept out of the table because it compares unequal even to itself.
    out.Double(std::numeric_limits<double>::quiet_NaN());
    const Bytes nan = out.Take();
    EXPECT_EQ(nan.size(), 3u);
    EXPECT_TRUE(std::isnan(CborIn(nan, {}).Float()));
}

TEST(GraphFormatTest, ATextIsWrittenOnceAndEachLaterCopyReadsAsIt) {
    Registry registry;
    fixture::RegisterModel(registry);
    auto workshop = fixture::MakeWorkshop();
    for (const auto& machine : workshop->machines) machine->itemId = "a machine's long item id";
    const Bytes bytes = Write(registry, *workshop);
    EXPECT_EQ(Occurrences(bytes, "a machine's long item id"), 1u);
    // Both machines have this field, yet its name is stored once, with the layout of their class.
    EXPECT_EQ(Occurrences(bytes, "lastRepair"), 1u);
    const auto back = Read<fixture::Workshop>(registry, bytes);
    for (const auto& machine : back->machines) EXPECT_EQ(machine->itemId, "a machine's long item id");
    // The tree view spells the references out.
    const std::string tree = Decoded(bytes).dump();
    // The first and last positions differ only if the text occurs at least twice in the dump.
    EXPECT_NE(tree.find("a machine's long item id"), tree.rfind("a machine's long item id"));
}

TEST(GraphFormatTest, TheFirstFormatStillReadsToTheSameState) {
    Registry registry;
    fixture::RegisterModel(registry);
    auto workshop = fixture::MakeWorkshop();
    workshop->playerId = "player";
    workshop->flags = {true, false};
    workshop->machines[0]->lastRepair = DateTime(638'000'000'001'234'567, DateTimeKind::Utc);
    workshop->machines[1]->offset = {0.1f, -2.0f, 3.0f};
    workshop->machines[1]->totalWork = 0.1;
    const Bytes current = Write(registry, *workshop);
    const Bytes first = FirstFormat(current);
    // Without this check the test could pass by reading the current format twice.
    ASSERT_NE(first, current);
    EXPECT_GT(first.size(), current.size());
    const auto back = Read<fixture::Workshop>(registry, first);
    // Comparing the rewritten bytes covers the whole saved state at once, as equal states are
    // written as equal bytes.
    EXPECT_EQ(Write(registry, *back), current);
    EXPECT_EQ(back->machines[0]->lastRepair.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back->machines[1]->totalWork, 0.1);
}

TEST(GraphFormatTest, AVersionItDoesNotKnowIsRefused) {
    Registry registry;
    fixture::RegisterModel(registry);
    Json tree = Decoded(Write(registry, *fixture::MakeWorkshop()));
    for (const int version : {0, 3}) {
        tree[GraphFormat::VersionKey] = version;
        try {
            Read(registry, Cbor::Encode(tree));
            ADD_FAILURE() << "version " << version << " was read";
        } catch (const SerialError& error) {
            // Looks for the number itself, such as "version 3", so a refusal for some other reason
            // does not pass.
            EXPECT_NE(std::string(error.what()).find("version " + std::to_string(version)), std::string::npos)
                << error.what();
        }
    }
}

// A text referred to again and again costs its length each time, so a small input cannot claim a large tree.
TEST(GraphFormatTest, TextReferencesAreChargedTheirTextEachTime) {
    const std::string text(1000, 'x');
    CborOut out;
    // The announced length has to match the number of texts written below.
    out.Array(2001);
    for (int i = 0; i < 2001; ++i) out.Text(text);
    const Bytes bytes = out.Take();
    EXPECT_LT(bytes.size(), 10'000u);
    ReadLimits limits;
    // The texts add up to 2001 * 1000 = 2,001,000 characters, twice this limit, although the input
    // stays under 10,000 bytes.
    limits.maxMemory = 1'000'000;
    MemoryBudget budget(limits.maxMemory);
    EXPECT_THROW(ScanCbor(bytes, limits, budget), SerialError);
    MemoryBudget enough(ReadLimits{}.maxMemory);
    EXPECT_EQ(ScanCbor(bytes, {}, enough).size(), 1u);
    EXPECT_GT(enough.Spent(), 2'000'000u);
}

// The check a save makes before it replaces a copy: what Read refuses for its bounds, the check refuses too.
TEST(GraphFormatTest, TheCheckRefusesWhatTheReaderWouldAndMakesNoObject) {
    Registry registry;
    fixture::RegisterModel(registry);
    const Bytes bytes = Write(registry, *fixture::MakeWorkshop());
    // The same bytes pass under the default limits, so each refusal below is due to the one thing
    // changed for it.
    EXPECT_NO_THROW(CheckGraph(registry, bytes, {}));
    ReadLimits fewObjects;
    // The workshop's graph has seven objects, so two are too few.
    fewObjects.maxObjects = 2;
    EXPECT_THROW(CheckGraph(registry, bytes, fewObjects), SerialError);
    ReadLimits fewBytes;
    // One byte below the real size, which pins the exact edge of the limit.
    fewBytes.maxBytes = bytes.size() - 1;
    EXPECT_THROW(CheckGraph(registry, bytes, fewBytes), SerialError);
    // Registers the model's classes except Worker, which the graph contains; StopReason comes in
    // as the base of BreakdownStop.
    Registry withoutWorkers;
    withoutWorkers.Register<fixture::Workshop>();
    withoutWorkers.Register<fixture::Machine>();
    withoutWorkers.Register<fixture::Model>();
    withoutWorkers.Register<fixture::BreakdownStop>();
    EXPECT_THROW(CheckGraph(withoutWorkers, bytes, {}), SerialError);
}

}  // namespace
}  // namespace engine::serial
