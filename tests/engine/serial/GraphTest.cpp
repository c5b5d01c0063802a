/*
 * Writes object graphs, reads them back and checks that shape and values survive: shared objects,
 * back links, derived classes, dictionary order and each kind of field value. Most tests go
 * through RoundTrip and compare the new graph with the one written. Others decode the bytes to a
 * JSON tree to look at the stored layout and the numbering of objects, or compare bytes directly.
 * The rest cover what Write must refuse, namely owning cycles and unregistered classes, and chains
 * too long for recursion. The fixture's registry holds the model, and tests that need Chain add it
 * themselves.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/serial/Cbor.h"
#include "engine/serial/Reader.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/Writer.h"
#include "tests/engine/serial/TestModel.h"

namespace engine::serial {
namespace {

using namespace fixture;

class GraphTest : public ::testing::Test {
protected:
    GraphTest() { RegisterModel(registry_); }

    // The result shares no objects with the argument, so pointers are to be compared within the
    // result, not across the two graphs.
    std::shared_ptr<Workshop> RoundTrip(const Workshop& workshop) {
        return Read<Workshop>(registry_, Write(registry_, workshop));
    }

    // The class names of the written objects, in their numbered order.
    std::vector<std::string> WrittenClasses(const Saved& root) {
        MemoryBudget budget(ReadLimits{}.maxMemory);
        const Json graph = Cbor::Decode(Write(registry_, root), {}, budget);
        std::vector<std::string> names;
        for (const Json& object : graph.at("objects"))
            names.push_back(graph.at("classes").at(object.at(0).get<std::size_t>()).at(0).get<std::string>());
        return names;
    }

    Registry registry_;
};

TEST_F(GraphTest, WritesASharedObjectOnceAndReadsItBackShared) {
    const auto workshop = MakeWorkshop();
    const auto classes = WrittenClasses(*workshop);
    // Both machines point to one Model, so a second entry would mean it had been written once per
    // link.
    EXPECT_EQ(std::count(classes.begin(), classes.end(), "Model"), 1);

    const auto back = RoundTrip(*workshop);
    ASSERT_EQ(back->machines.size(), 2u);
    ASSERT_NE(back->machines[0]->model, nullptr);
    // Compares the pointers, not the contents: two equal copies of the model would fail here.
    EXPECT_EQ(back->machines[0]->model, back->machines[1]->model);
    EXPECT_EQ(back->machines[0]->model->name, "Lathe");
}

TEST_F(GraphTest, KeepsCyclesThroughBackLinks) {
    const auto back = RoundTrip(*MakeWorkshop());
    const auto& first = back->machines[0];
    const auto& worker = back->workers.at(0);
    // These links are weak, so they resolve only if they point at objects that the graph read back
    // owns elsewhere.
    EXPECT_EQ(worker->machine.lock(), first);
    EXPECT_EQ(first->repairer.lock(), worker);
    EXPECT_EQ(first->stopReasons.at(0)->machine.lock(), first);
    EXPECT_EQ(back->machines[1]->stopReasons.at(0)->machine.lock(), back->machines[1]);
}

TEST_F(GraphTest, ListsOfABaseClassKeepEachElementsOwnClass) {
    const auto back = RoundTrip(*MakeWorkshop());
    const StopReason& plain = *back->machines[0]->stopReasons.at(0);
    const StopReason& breakdown = *back->machines[1]->stopReasons.at(0);
    // typeid of a reference to a polymorphic object gives its exact class, so a derived class
    // would not pass as StopReason.
    EXPECT_EQ(typeid(plain), typeid(StopReason));
    ASSERT_EQ(typeid(breakdown), typeid(BreakdownStop));
    EXPECT_EQ(breakdown.code, 7);
    // The cast is valid only because the ASSERT above ends the test when the object is of another
    // class.
    EXPECT_EQ(static_cast<const BreakdownStop&>(breakdown).brokenPart, "belt");
}

TEST_F(GraphTest, DictionariesKeyedByObjectsKeepTheirOrderAndKeys) {
    const auto workshop = MakeWorkshop();
    const auto broken = workshop->machines[1]->stopReasons[0];
    const auto wornOut = workshop->machines[0]->stopReasons[0];
    auto late = std::make_shared<StopReason>();
    late->code = 11;
    // The queue starts as code 7, then code 3. Removing 7 frees the first slot, 11 takes it, and 7
    // comes back at the end, which gives 11, 3, 7. Order of insertion alone would give 3, 11, 7,
    // so the test tells the two apart.
    workshop->messageQueue.Remove(broken);
    workshop->messageQueue.Add(late, MessageType::Done);  // takes the freed first slot
    workshop->messageQueue.Add(broken, MessageType::Activate);

    const auto back = RoundTrip(*workshop);
    std::vector<std::pair<std::int32_t, MessageType>> order;
    for (const auto& [reason, type] : back->messageQueue) order.emplace_back(reason->code, type);
    const std::vector<std::pair<std::int32_t, MessageType>> expected = {
        {11, MessageType::Done}, {3, MessageType::Activate}, {7, MessageType::Activate}};
    EXPECT_EQ(order, expected);
    // The lookups use the reasons that the read machines hold, which ties the dictionary's keys to
    // the objects in the lists.
    EXPECT_TRUE(back->messageQueue.ContainsKey(back->machines[0]->stopReasons[0]));
    EXPECT_TRUE(back->messageQueue.ContainsKey(back->machines[1]->stopReasons[0]));
}

TEST_F(GraphTest, RoundTripsEveryKindOfValue) {
    Workshop workshop;
    auto machine = std::make_shared<Machine>();
    // The escapes add bytes outside ASCII, which must come back unchanged.
    machine->itemId = "saw \xD0\xBF\xD0\xB8\xD0\xBB\xD0\xB0";
    // The lowest 32-bit and the highest 64-bit value show any loss of sign or width.
    machine->level = std::numeric_limits<std::int32_t>::min();
    machine->serialNumber = std::numeric_limits<std::int64_t>::max();
    // Neither 0.1f nor 0.1 is exact in binary and they differ from each other, so passing the
    // double through a float would change it.
    machine->processedTime = 0.1f;
    machine->totalWork = 0.1;
    machine->running = true;
    machine->status = MachineStatus::Broken;
    machine->tile = {-1.5f, 1e-3f};
    machine->offset = {0.25f, -0.5f, 3e7f};
    machine->lastRepair = DateTime(637'500'000'123'456'789, DateTimeKind::Local);
    machine->serverStamp = DateTimeOffset(DateTime(637'500'000'000'000'000), TimeSpan(-5 * TimeSpan::TicksPerHour));
    workshop.machines.push_back(machine);
    // Added as "b" before "a", so that a dictionary stored in sorted order would be noticed.
    workshop.counters.Add("b", {1, -2});
    workshop.counters.Add("a", {});
    // Holding a value, even this one, must stay distinct from an optional that holds none.
    workshop.playerId = "";
    workshop.flags = {true, false, true};

    const auto back = RoundTrip(workshop);
    const Machine& read = *back->machines.at(0);
    EXPECT_EQ(read.itemId, machine->itemId);
    EXPECT_EQ(read.level, machine->level);
    EXPECT_EQ(read.serialNumber, machine->serialNumber);
    EXPECT_EQ(read.processedTime, machine->processedTime);
    EXPECT_EQ(read.totalWork, machine->totalWork);
    EXPECT_TRUE(read.running);
    EXPECT_EQ(read.status, MachineStatus::Broken);
    EXPECT_EQ(read.tile, machine->tile);
    EXPECT_EQ(read.offset, machine->offset);
    EXPECT_EQ(read.lastRepair.Ticks(), machine->lastRepair.Ticks());
    EXPECT_EQ(read.lastRepair.Kind(), DateTimeKind::Local);
    // Clock time and offset are compared separately because stamps with different offsets can mark
    // the same instant.
    EXPECT_EQ(read.serverStamp.ClockDateTime(), machine->serverStamp.ClockDateTime());
    EXPECT_EQ(read.serverStamp.Offset(), machine->serverStamp.Offset());
    // The machine was given no model and no repairer, so both links must come back empty.
    EXPECT_EQ(read.model, nullptr);
    EXPECT_TRUE(read.repairer.expired());
    std::vector<std::pair<std::string, std::vector<std::int32_t>>> counters(back->counters.begin(),
                                                                            back->counters.end());
    EXPECT_EQ(counters, (decltype(counters){{"b", {1, -2}}, {"a", {}}}));
    EXPECT_EQ(back->playerId, std::optional<std::string>(""));
    EXPECT_EQ(back->flags, workshop.flags);
}

TEST_F(GraphTest, KeepsTheKindOfDateTimes) {
    for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        Workshop workshop;
        workshop.machines.push_back(std::make_shared<Machine>());
        // The highest tick count is paired with each kind, so neither may be stored at the expense
        // of the other.
        workshop.machines[0]->lastRepair = DateTime(DateTime::MaxTicks, kind);
        // Copies the value out, since the workshop that was read is freed at the end of this
        // statement.
        const auto read = RoundTrip(workshop)->machines.at(0)->lastRepair;
        EXPECT_EQ(read.Kind(), kind);
        EXPECT_EQ(read.Ticks(), DateTime::MaxTicks);
    }
}

TEST_F(GraphTest, WritesVectorsAsRecordsOfTheirComponents) {
    Machine machine;
    machine.tile = {2.0f, 3.5f};
    machine.offset = {1.0f, 2.0f, 3.0f};
    MemoryBudget budget(ReadLimits{}.maxMemory);
    const Json graph = Cbor::Decode(Write(registry_, machine), {}, budget);
    const Json& layout = graph.at("classes").at(0);
    const Json& values = graph.at("objects").at(0);
    // A class entry is its name followed by its field names, and an object is its class index
    // followed by its values, so a field's position in one is its value's position in the other.
    const auto valueOf = [&](const std::string& field) {
        return values.at(std::find(layout.begin(), layout.end(), field) - layout.begin());
    };
    EXPECT_EQ(valueOf("tile"), Json({{"V2x", 2.0}, {"V2y", 3.5}}));
    EXPECT_EQ(valueOf("offset"), Json({{"V3x", 1.0}, {"V3y", 2.0}, {"V3z", 3.0}}));
}

TEST_F(GraphTest, TheSameStateGivesTheSameBytes) {
    const auto bytes = Write(registry_, *MakeWorkshop());
    // The second workshop is built anew at other addresses, so bytes that depended on pointer
    // values would differ.
    EXPECT_EQ(Write(registry_, *MakeWorkshop()), bytes);
    EXPECT_EQ(Write(registry_, *Read(registry_, bytes)), bytes);
}

// The walk goes level by level. The reasons are reached through the root's queue before the
// machines' own lists, and BreakdownStop leads because it was queued first. Model waits for the
// next level and, being shared, is listed once.
TEST_F(GraphTest, NumbersObjectsInTheOrderAWalkFromTheRootReachesThem) {
    // The root's fields first (its machines, its worker, then the queued reasons), then each machine's model.
    const std::vector<std::string> expected = {"Workshop", "Machine", "Machine", "Worker",
                                               "BreakdownStop", "StopReason", "Model"};
    EXPECT_EQ(WrittenClasses(*MakeWorkshop()), expected);
}

TEST_F(GraphTest, WritesABackLinkWhoseTargetIsGoneAsEmpty) {
    const auto workshop = MakeWorkshop();
    workshop->workers[0]->machine = std::make_shared<Machine>();  // owned by nobody, gone at once
    EXPECT_TRUE(RoundTrip(*workshop)->workers.at(0)->machine.expired());
}

// An owning link to its own class, enough to build both a cycle and a chain of any length.
struct Chain : Saved {
    std::shared_ptr<Chain> next;
    static constexpr auto Fields = SAVED_TABLE(Chain, Saved, SAVED_FIELD(Chain, next));
};

TEST_F(GraphTest, RefusesToWriteOwningLinksThatFormACycle) {
    registry_.Register<Chain>();
    auto first = std::make_shared<Chain>();
    first->next = std::make_shared<Chain>();
    first->next->next = first;
    try {
        Write(registry_, *first);
        ADD_FAILURE() << "an owning cycle was written";
    } catch (const SerialError& error) {
        EXPECT_NE(std::string(error.what()).find("cycle"), std::string::npos) << error.what();
    }
    // Breaks the cycle by hand; otherwise the two links would own each other and never be freed.
    first->next->next.reset();
}

TEST_F(GraphTest, WritesLongOwningChainsWithoutDeepRecursion) {
    registry_.Register<Chain>();
    auto head = std::make_shared<Chain>();
    Chain* tail = head.get();
    // Each step appends a link and moves tail onto it, so the head and 50,000 more make the 50,001
    // counted below.
    for (int i = 0; i < 50'000; ++i) tail = (tail->next = std::make_shared<Chain>()).get();
    auto back = Read<Chain>(registry_, Write(registry_, *head));
    int length = 0;
    for (const Chain* link = back.get(); link; link = link->next.get()) ++length;
    EXPECT_EQ(length, 50'001);
    // Unlink from the front so freeing the chains does not recurse through it either.
    for (auto* chain : {&head, &back})
        while (*chain) *chain = std::move((*chain)->next);
}

// Fits into a list of StopReason and inherits its field table, but is itself unknown to the
// registry.
struct UnregisteredStop : StopReason {};

TEST_F(GraphTest, RefusesObjectsOfUnregisteredClassesNamingTheField) {
    const auto workshop = MakeWorkshop();
    // Only the base class is registered. Writing the object as a plain StopReason would silently
    // lose its class, so Write has to refuse it.
    workshop->machines[0]->stopReasons.push_back(std::make_shared<UnregisteredStop>());
    try {
        Write(registry_, *workshop);
        ADD_FAILURE() << "an unregistered class was written";
    } catch (const SerialError& error) {
        EXPECT_NE(std::string(error.what()).find("Machine.stopReasons"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace engine::serial
