// The frame around a stored state: a real save comes back checked with the save time it was framed with, its state
// compressed, a copy of the second frame (uncompressed) with its time, one of the first frame checked without one, a
// save from before frames unchecked, and no single flipped bit anywhere in a framed save gets through.
#include "core/save/SaveFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/save/AbstractDataSaveManager.h"
#include "engine/serial/Writer.h"
#include "tests/core/save/FrameByHand.h"
#include "tests/core/save/GameDataTest.h"

namespace core::testing {
namespace {

class SaveFrameTest : public GameDataTest {
protected:
    SaveFrameTest() {
        gameData->doneOrderCounter = 12;
        gameData->orderDoneList = {"chair", "table"};
    }

    engine::Bytes Graph() const {
        return engine::serial::Write(AbstractDataSaveManager::ConstructBinaryFormatter(), *gameData);
    }

};

TEST_F(SaveFrameTest, AFramedStateComesBackCheckedAndABareGraphUnchecked) {
    const engine::Bytes graph = Graph();
    const engine::Bytes framed = SaveFrame::Wrap(graph);

    const SaveFrame::Unwrapped checked = SaveFrame::Unwrap(framed);
    EXPECT_TRUE(checked.checked);
    EXPECT_EQ(engine::Bytes(checked.state.begin(), checked.state.end()), graph);

    EXPECT_FALSE(checked.saveTime);

    const SaveFrame::Unwrapped bare = SaveFrame::Unwrap(graph);
    EXPECT_FALSE(bare.checked);
    EXPECT_EQ(bare.state.data(), graph.data());
    EXPECT_EQ(bare.state.size(), graph.size());
}

TEST_F(SaveFrameTest, TheSaveTimeTravelsInTheFrameAndTheFirstFrameStillReads) {
    const engine::Bytes graph = Graph();
    for (const engine::DateTime time : {engine::DateTime(2024, 3, 1, 19, 0, 10, 0, engine::DateTimeKind::Utc),
                                        engine::DateTime(2025, 1, 2, 3, 4, 5, 6, engine::DateTimeKind::Local),
                                        engine::DateTime::MinValue(), engine::DateTime::MaxValue()}) {
        const SaveFrame::Unwrapped unwrapped = SaveFrame::Unwrap(SaveFrame::Wrap(graph, time));
        ASSERT_TRUE(unwrapped.saveTime);
        EXPECT_EQ(unwrapped.saveTime->Ticks(), time.Ticks());
        EXPECT_EQ(unwrapped.saveTime->Kind(), time.Kind());
        EXPECT_EQ(unwrapped.state.size(), graph.size());
    }
    // The second frame: a save time of 2024-06-03 19:00:10 local (its ticks, big-endian) and the state uncompressed.
    const engine::DateTime june(2024, 6, 3, 19, 0, 10, 0, engine::DateTimeKind::Local);
    const engine::Bytes secondFrame = FrameByHand(SaveFrame::MAGIC_V2, SaveTimeHeader(june), graph);
    const SaveFrame::Unwrapped second = SaveFrame::Unwrap(secondFrame);
    EXPECT_TRUE(second.checked);
    ASSERT_TRUE(second.saveTime);
    EXPECT_EQ(*second.saveTime, june);
    EXPECT_EQ(second.saveTime->Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(engine::Bytes(second.state.begin(), second.state.end()), graph);

    engine::Bytes first = FrameByHand(SaveFrame::MAGIC_V1, {}, graph);
    first.back() ^= 1;
    EXPECT_THROW(SaveFrame::Unwrap(first), SaveFrameError);
}

TEST_F(SaveFrameTest, TheStateIsStoredCompressedAndAStreamThatDoesNotInflateIsRefusedThoughItsChecksumHolds) {
    for (int i = 0; i < 500; ++i) gameData->orderDoneList.push_back("product_" + std::to_string(i % 20));
    const engine::Bytes graph = Graph();
    const engine::DateTime time(2024, 3, 1, 19, 0, 10, 0, engine::DateTimeKind::Utc);
    const engine::Bytes framed = SaveFrame::Wrap(graph, time);
    ASSERT_TRUE(std::equal(SaveFrame::MAGIC.begin(), SaveFrame::MAGIC.end(), framed.begin()));
    EXPECT_LT(framed.size(), graph.size() / 2);
    const SaveFrame::Header header = SaveFrame::Check(framed);
    EXPECT_TRUE(header.checked);
    EXPECT_EQ(header.saveTime, time);
    const SaveFrame::Unwrapped unwrapped = SaveFrame::Unwrap(framed);
    EXPECT_EQ(engine::Bytes(unwrapped.state.begin(), unwrapped.state.end()), graph);

    EXPECT_THROW(SaveFrame::Unwrap(framed, graph.size() - 1), SaveFrameError) << "inflates past the bound";
    // Cut short and framed again: the header and checksum hold, the state does not inflate.
    const engine::Bytes torn = FrameByHand(SaveFrame::MAGIC, SaveTimeHeader(time),
                                            engine::ByteView(framed).subspan(SaveFrame::HEADER_SIZE, 20));
    EXPECT_EQ(SaveFrame::Check(torn).saveTime, time);
    EXPECT_THROW(SaveFrame::Unwrap(torn), SaveFrameError);
}

TEST_F(SaveFrameTest, EverySingleBitFlipOfAFramedSaveIsRefused) {
    for (engine::Bytes framed : {SaveFrame::Wrap(Graph()), SaveFrame::Wrap(Graph(), engine::DateTime(2024, 3, 1))}) {
        for (std::size_t bit = 0; bit < framed.size() * 8; ++bit) {
            const auto mask = static_cast<std::uint8_t>(1u << (bit % 8));
            framed[bit / 8] ^= mask;
            EXPECT_THROW(SaveFrame::Unwrap(framed), SaveFrameError) << "bit " << bit;
            framed[bit / 8] ^= mask;
        }
    }
}

TEST_F(SaveFrameTest, BytesThatAreNeitherAFrameNorABareGraphAreRefused) {
    const engine::Bytes framed = SaveFrame::Wrap(Graph());
    const engine::Bytes cases[] = {
        {},
        engine::ToBytes("torn"),
        engine::Bytes(framed.begin(), framed.begin() + SaveFrame::HEADER_SIZE - 1),
        // An indefinite-length map: one bit away from the frame's first byte, and never written by the graph writer.
        engine::Bytes{0xBF, 0xFF},
    };
    for (const engine::Bytes& bytes : cases) EXPECT_THROW(SaveFrame::Unwrap(bytes), SaveFrameError) << bytes.size();
    // A frame around nothing is still whole.
    EXPECT_TRUE(SaveFrame::Unwrap(SaveFrame::Wrap({})).checked);
}

}  // namespace
}  // namespace core::testing
