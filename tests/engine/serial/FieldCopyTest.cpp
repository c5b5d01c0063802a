/*
 * Checks CopyFields, which puts the saved fields of one object into another that already exists.
 * The fixture holds one registry with the shared model and four local classes. The graph tests
 * write an object, read it back and copy the loaded root into a live one, then in two cases drop
 * the loaded root to see what the live one owns by itself. The other tests build the source by
 * hand to try mismatched fields and an unregistered class.
 */
#include "engine/serial/FieldCopy.h"

#include <gtest/gtest.h>

#include "engine/serial/Reader.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/Writer.h"
#include "tests/engine/serial/TestModel.h"

namespace engine::serial {
namespace {

using namespace fixture;

struct Door;

struct Room : Saved {
    std::shared_ptr<Door> door;
    static constexpr auto Fields = SAVED_TABLE(Room, Saved, SAVED_FIELD(Room, door));
};

struct Door : Saved {
    // Weak because the room owns the door: a shared_ptr here would make the pair keep itself
    // alive.
    std::weak_ptr<Room> room;
    static constexpr auto Fields = SAVED_TABLE(Door, Saved, SAVED_FIELD(Door, room));
};

// Two versions of a record in one registry: same field names, not all of the same type.
struct LiveStats : Saved {
    std::int32_t level = 0;
    std::string name;
    float speed = 0.0f;
    std::string cache;  // not saved
    static constexpr auto Fields = SAVED_TABLE(LiveStats, Saved,
        SAVED_FIELD(LiveStats, level),
        SAVED_FIELD(LiveStats, name),
        SAVED_FIELD(LiveStats, speed));
};

struct LoadedStats : Saved {
    std::int32_t level = 0;
    // Shares its name with LiveStats::name but holds an integer, so a copy that matched by name
    // alone would mix up the types.
    std::int64_t name = 0;
    std::string extra;
    static constexpr auto Fields = SAVED_TABLE(LoadedStats, Saved,
        SAVED_FIELD(LoadedStats, level),
        SAVED_FIELD(LoadedStats, name),
        SAVED_FIELD(LoadedStats, extra));
};

class FieldCopyTest : public ::testing::Test {
protected:
    FieldCopyTest() {
        RegisterModel(registry_);
        registry_.Register<Room>();
        registry_.Register<Door>();
        registry_.Register<LiveStats>();
        registry_.Register<LoadedStats>();
    }

    Registry registry_;
};

TEST_F(FieldCopyTest, TheLiveObjectTakesOverEveryLoadedField) {
    const auto loaded = Read<Workshop>(registry_, Write(registry_, *MakeWorkshop()));
    Workshop live;
    live.workshopId = "9";
    // Set beforehand so that a blank result can only come from the copy, not from a field left
    // alone.
    live.playerId = "on creation";
    CopyFields(registry_, *loaded, live);
    EXPECT_EQ(live.workshopId, "1");
    EXPECT_EQ(live.playerId, std::nullopt) << "a field the loaded object lacks arrives blank";
    ASSERT_EQ(live.machines.size(), 2u);
    EXPECT_EQ(live.machines[0], loaded->machines[0]) << "sub-objects are taken over, not cloned";
    EXPECT_EQ(live.messageQueue.Count(), 2u);
    // The dictionary's keys are pointers too, so the first queued reason must be the loaded object
    // itself.
    EXPECT_EQ(live.messageQueue.begin()->first, loaded->machines[1]->stopReasons[0]);
}

TEST_F(FieldCopyTest, CopiesOnlyFieldsOfTheSameNameAndType) {
    LoadedStats loaded;
    loaded.level = 5;
    loaded.name = 77;
    loaded.extra = "dropped";
    LiveStats live;
    live.name = "kept";
    live.speed = 2.5f;
    live.cache = "kept too";
    CopyFields(registry_, loaded, live);
    EXPECT_EQ(live.level, 5);
    EXPECT_EQ(live.name, "kept");
    EXPECT_EQ(live.speed, 2.5f);
    EXPECT_EQ(live.cache, "kept too");
}

TEST_F(FieldCopyTest, RefusesUnregisteredClasses) {
    struct Stranger : Saved {};
    // The target's class is registered, so the source is what makes this copy fail.
    Stranger stranger;
    LiveStats live;
    EXPECT_THROW(CopyFields(registry_, stranger, live), SerialError);
}

TEST_F(FieldCopyTest, TheCopiedGraphNeitherLeaksNorDangles) {
    auto loaded = Read<Workshop>(registry_, Write(registry_, *MakeWorkshop()));
    // Weak pointers add no owner, so expired() shows whether the live graph alone keeps these
    // objects once the loaded root is gone.
    const std::vector<std::weak_ptr<Saved>> observers = {loaded->machines[0], loaded->machines[1],
                                                         loaded->machines[0]->model, loaded->workers[0],
                                                         loaded->machines[1]->stopReasons[0]};
    auto live = std::make_shared<Workshop>();
    CopyFields(registry_, *loaded, *live);
    loaded.reset();

    for (const auto& observer : observers) EXPECT_FALSE(observer.expired());
    // Both ends of these back links were taken over, so they still resolve without the loaded
    // root.
    EXPECT_EQ(live->workers[0]->machine.lock(), live->machines[0]);
    EXPECT_EQ(live->machines[1]->stopReasons[0]->machine.lock(), live->machines[1]);
    live.reset();
    for (const auto& observer : observers) EXPECT_TRUE(observer.expired()) << "a cycle kept the graph alive";
}

TEST_F(FieldCopyTest, ABackLinkToTheLoadedRootExpiresWithIt) {
    auto room = std::make_shared<Room>();
    room->door = std::make_shared<Door>();
    room->door->room = room;
    auto loaded = Read<Room>(registry_, Write(registry_, *room));
    ASSERT_EQ(loaded->door->room.lock(), loaded);
    auto live = std::make_shared<Room>();
    // live->door is now the loaded room's own door, and its weak link still names the loaded room,
    // not live.
    CopyFields(registry_, *loaded, *live);
    loaded.reset();
    EXPECT_TRUE(live->door->room.expired()) << "the copy is shallow: links to the loaded root are not moved";
    room->door->room.reset();
}

}  // namespace
}  // namespace engine::serial
