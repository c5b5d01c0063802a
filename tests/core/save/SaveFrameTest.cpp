// The frame around a stored state: a real save comes back checked, a save from before frames comes back unchecked,
// and no single flipped bit anywhere in a framed save gets through.
#include "core/save/SaveFrame.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "core/save/AbstractDataSaveManager.h"
#include "engine/serial/Writer.h"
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

    const SaveFrame::Unwrapped bare = SaveFrame::Unwrap(graph);
    EXPECT_FALSE(bare.checked);
    EXPECT_EQ(bare.state.data(), graph.data());
    EXPECT_EQ(bare.state.size(), graph.size());
}

TEST_F(SaveFrameTest, EverySingleBitFlipOfAFramedSaveIsRefused) {
    engine::Bytes framed = SaveFrame::Wrap(Graph());
    for (std::size_t bit = 0; bit < framed.size() * 8; ++bit) {
        const auto mask = static_cast<std::uint8_t>(1u << (bit % 8));
        framed[bit / 8] ^= mask;
        EXPECT_THROW(SaveFrame::Unwrap(framed), SaveFrameError) << "bit " << bit;
        framed[bit / 8] ^= mask;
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
