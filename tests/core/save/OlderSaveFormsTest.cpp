// A furnished workshop saved by an earlier build (the first frame around the first graph format, with every text
// written out), the same graph bare, as builds before frames stored it, and in the second frame (a save time, the
// state uncompressed): all still load, read to the very state they hold, and the next copy is written in today's
// frame with its save time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/serial/Cbor.h"
#include "engine/serial/GraphFormat.h"
#include "tests/core/save/FrameByHand.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

engine::Bytes EarlierBuildsSave() {
    std::ifstream file(JOINERY_SOURCE_DIR "/tests/core/save/fixtures/workshop-first-frame.dat", std::ios::binary);
    return engine::Bytes(std::istreambuf_iterator<char>(file), {});
}

engine::serial::Json Tree(engine::ByteView graph) {
    engine::serial::MemoryBudget budget(engine::serial::ReadLimits{}.maxMemory);
    return engine::serial::Cbor::Decode(graph, {}, budget);
}

// Each object's values by field name, as the tree of a graph lists them.
std::vector<std::map<std::string, engine::serial::Json>> ObjectValues(const engine::serial::Json& graph) {
    std::vector<std::map<std::string, engine::serial::Json>> objects;
    const auto& classes = graph.at(engine::serial::GraphFormat::ClassesKey);
    for (const auto& entry : graph.at(engine::serial::GraphFormat::ObjectsKey)) {
        const auto& layout = classes.at(entry.at(0).get<std::size_t>());
        std::map<std::string, engine::serial::Json> values{{"", layout.at(0)}};
        for (std::size_t i = 1; i < layout.size(); ++i) values[layout.at(i).get<std::string>()] = entry.at(i);
        objects.push_back(std::move(values));
    }
    return objects;
}

class OlderSaveFormsTest : public SaveFolderTest {};

TEST_F(OlderSaveFormsTest, TheEarlierGraphReadsToTheStateItHolds) {
    const engine::Bytes stored = EarlierBuildsSave();
    ASSERT_GT(stored.size(), SaveFrame::HEADER_SIZE_V1);
    const SaveFrame::Unwrapped unwrapped = SaveFrame::Unwrap(stored);
    ASSERT_TRUE(unwrapped.checked);
    EXPECT_FALSE(unwrapped.saveTime);
    engine::serial::ReadOptions asStored;
    asStored.runHooks = false;
    const auto& registry = AbstractDataSaveManager::ConstructBinaryFormatter();
    const auto read = engine::serial::Read<GameDataManager>(registry, unwrapped.state, asStored);
    ASSERT_FALSE(read->workshopList.empty());

    // Every value the earlier graph holds comes back (fields added since are left out of the comparison).
    const engine::Bytes rewritten = engine::serial::Write(registry, *read);
    const engine::serial::Json earlier = Tree(unwrapped.state);
    ASSERT_EQ(earlier.at(engine::serial::GraphFormat::VersionKey), 1);
    const auto before = ObjectValues(earlier);
    const auto after = ObjectValues(Tree(rewritten));
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t object = 0; object < before.size(); ++object)
        for (const auto& [field, value] : before[object])
            if (after[object].contains(field)) {
                EXPECT_EQ(after[object].at(field), value) << "object " << object << " field '" << field << "'";
            }
    // Every text once, records without their keys.
    EXPECT_LT(rewritten.size(), unwrapped.state.size() * 3 / 4);
}

enum class Form { FirstFrame, BareGraph, SecondFrame };

struct EarlierCopy {
    const char* name;
    Form form;
};


class EarlierCopyTest : public OlderSaveFormsTest, public ::testing::WithParamInterface<EarlierCopy> {};

TEST_P(EarlierCopyTest, LoadsAndIsSavedAgainInTodaysFrame) {
    engine::Bytes stored = EarlierBuildsSave();
    const engine::DateTime saved(2024, 5, 1, 9, 30, 0, 0, engine::DateTimeKind::Local);
    if (GetParam().form != Form::FirstFrame) stored.erase(stored.begin(), stored.begin() + SaveFrame::HEADER_SIZE_V1);
    if (GetParam().form == Form::SecondFrame) stored = FrameByHand(SaveFrame::MAGIC_V2, SaveTimeHeader(saved), stored);
    SaveFile::WriteAll(MainFile(), stored);

    gameData->Load();

    EXPECT_TRUE(log.Contains("took the main file"));
    EXPECT_EQ(log.Contains("no checksum"), GetParam().form == Form::BareGraph);
    // The second frame's time is the one the load reports, read from the header.
    if (GetParam().form == Form::SecondFrame) EXPECT_TRUE(log.Contains("saved at 2024-05-01 09:30:00"));
    EXPECT_FALSE(gameData->workshopList.empty());
    EXPECT_FALSE(gameData->workshopList.front()->machinesInsideList.empty());
    const engine::Bytes written = SaveFile::ReadAll(BkpFile());
    EXPECT_TRUE(std::equal(SaveFrame::MAGIC.begin(), SaveFrame::MAGIC.end(), written.begin()));
    const SaveFrame::Unwrapped backup = SaveFrame::Unwrap(written);
    EXPECT_TRUE(backup.checked);
    ASSERT_TRUE(backup.saveTime);
    EXPECT_EQ(*backup.saveTime, gameData->saveDateTime);
}

INSTANTIATE_TEST_SUITE_P(Forms, EarlierCopyTest,
                         ::testing::Values(EarlierCopy{"FirstFrame", Form::FirstFrame},
                                           EarlierCopy{"BareGraph", Form::BareGraph},
                                           EarlierCopy{"SecondFrame", Form::SecondFrame}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace core::testing
