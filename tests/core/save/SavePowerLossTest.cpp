// A power cut at every step of the saves: the disk then holds what was synced, plus any of the renames made since
// their folder was last synced. Whatever it holds, the next start loads the last save that returned or the one that
// was being written, never an older one and never a new game; and a save that returned is on disk whole.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/AtomicBatch.h"
#include "engine/prefs/Preferences.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

namespace fs = std::filesystem;

// The data folder's files by their path in it.
using Tree = std::map<std::string, std::string>;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The disk as a power cut would leave it, followed through the steps of the writes.
class PowerCut {
public:
    PowerCut(fs::path root, Tree durable) : root_(std::move(root)), durable_(std::move(durable)) {}

    void Step(const engine::DurableStep& step) {
        using Kind = engine::DurableStep::Kind;
        const std::string folder = fs::relative(step.folder, root_).lexically_normal().string();
        const auto key = [&](const std::string& name) { return folder == "." ? name : folder + "/" + name; };
        switch (step.kind) {
            case Kind::TempSynced: synced_[key(step.from)] = Contents(step.folder / step.from); break;
            case Kind::Renamed:
                if (step.from.ends_with(".tmp") && !synced_.contains(key(step.from)))
                    faults.push_back(key(step.from) + " was put in place before its data was synced");
                pending_.push_back({folder, key(step.from), key(step.to)});
                break;
            case Kind::FolderSynced:
                std::erase_if(durable_, [&](const auto& entry) { return fs::path(entry.first).parent_path() ==
                                                                          fs::path(folder == "." ? "" : folder); });
                for (const auto& entry : fs::directory_iterator(step.folder))
                    if (entry.is_regular_file()) durable_[key(entry.path().filename().string())] = Contents(entry);
                std::erase_if(pending_, [&](const Rename& rename) { return rename.folder == folder; });
                break;
        }
        AddViews();
    }

    // Renames that a power cut after the last step could still undo.
    std::size_t Pending() const { return pending_.size(); }
    const std::set<Tree>& Views() const { return views_; }
    std::vector<std::string> faults;

private:
    struct Rename {
        std::string folder;
        std::string from;
        std::string to;
    };

    // Every choice of the pending renames that reached the disk, each applied in its order.
    void AddViews() {
        for (std::uint32_t mask = 0; mask < (1u << pending_.size()); ++mask) {
            Tree view = durable_;
            for (std::size_t i = 0; i < pending_.size(); ++i) {
                if (!(mask & (1u << i))) continue;
                const Rename& rename = pending_[i];
                if (const auto found = view.find(rename.from); found != view.end()) {
                    view[rename.to] = found->second;
                    view.erase(rename.from);
                } else if (const auto temp = synced_.find(rename.from); temp != synced_.end()) {
                    view[rename.to] = temp->second;
                }
            }
            views_.insert(std::move(view));
        }
    }

    fs::path root_;
    Tree durable_;
    std::map<std::string, std::string> synced_;
    std::vector<Rename> pending_;
    std::set<Tree> views_;
};

class SavePowerLossTest : public SaveFolderTest {
protected:
    ~SavePowerLossTest() override { engine::AtomicBatch::ObserveSteps({}); }

    fs::path Prefs() const { return data.Path() / "prefs"; }

    Tree Snapshot() const {
        Tree tree;
        for (const auto& entry : fs::recursive_directory_iterator(data.Path()))
            if (entry.is_regular_file()) tree[fs::relative(entry.path(), data.Path()).string()] = Contents(entry);
        return tree;
    }

    void Materialize(const Tree& tree) const {
        for (const auto& entry : fs::directory_iterator(data.Path())) fs::remove_all(entry.path());
        for (const auto& [name, contents] : tree) {
            const fs::path file = data.Path() / name;
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << contents;
        }
    }

    // The counter a new run loads from the disk as it stands.
    std::int32_t LoadAsANewRun() {
        ForgetChosenPaths();
        engine::Preferences::Open(Prefs());
        const std::shared_ptr<GameDataManager> loaded = GameDataManager::Create();
        loaded->Load();
        engine::Preferences::Close();
        return loaded->doneOrderCounter;
    }

    // Runs `save` with a power cut at each of its steps; each cut must load `before` or `after`, and never leave the
    // native copy newer than the main file.
    void EveryCutLoadsOneOf(const std::function<void()>& save, std::int32_t before, std::int32_t after) {
        PowerCut cut(data.Path(), Snapshot());
        engine::AtomicBatch::ObserveSteps([&](const engine::DurableStep& step) { cut.Step(step); });
        save();
        engine::AtomicBatch::ObserveSteps({});
        engine::Preferences::Close();
        EXPECT_EQ(cut.faults, std::vector<std::string>{});
        EXPECT_EQ(cut.Pending(), 0u) << "the save returned before all it wrote was synced";
        const Tree live = Snapshot();

        clock->AdvanceSeconds(1);
        int cutsWithTheNewSave = 0;
        for (const Tree& view : cut.Views()) {
            const auto main = view.find("save/" + std::string(FileName));
            const auto native = view.find("files/NativeBkpFolder/" + std::string(FileName));
            if (native != view.end())
                EXPECT_TRUE(main != view.end() && CounterOf(engine::ToBytes(native->second)) <=
                                                      CounterOf(engine::ToBytes(main->second)))
                    << "the native copy became the newer one before the main file";
            Materialize(view);
            const std::int32_t loaded = LoadAsANewRun();
            EXPECT_TRUE(loaded == before || loaded == after)
                << "a cut during the save of " << after << " loaded " << loaded;
            cutsWithTheNewSave += loaded == after;
        }
        EXPECT_GT(cutsWithTheNewSave, 0);
        EXPECT_FALSE(log.Contains("LBLY0287"));
        Materialize(live);
        ForgetChosenPaths();
        engine::Preferences::Open(Prefs());
    }
};

TEST_F(SavePowerLossTest, EveryCutOfTheSavesAndTheBackupLoadsTheLastOrTheNewSave) {
    engine::Preferences::Open(Prefs());
    const std::shared_ptr<GameDataManager> state = GameDataManager::Create();
    state->Load();
    // The first save of a game, two over it, the periodic backup and a save after it.
    const std::vector<bool> backups = {false, false, false, true, false};
    std::int32_t counter = 0;
    for (const bool backup : backups) {
        SCOPED_TRACE(::testing::Message() << (backup ? "backup " : "save ") << counter + 1);
        clock->AdvanceSeconds(1);
        state->doneOrderCounter = counter + 1;
        EveryCutLoadsOneOf([&] { backup ? state->SaveBkp() : state->Save(); }, counter, counter + 1);
        ++counter;
    }
    engine::Preferences::Close();
}

}  // namespace
}  // namespace core::testing
