/*
 * Checks when OnDeserialized runs during a read, what it can see, and what happens if it throws.
 * Each hook adds a line to a static journal, and a static counter follows how many Step objects
 * exist. The fixture clears the journal before a test and expects the counter at zero after it, so
 * each test also checks that its graphs are freed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/serial/Reader.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/Writer.h"

namespace engine::serial {
namespace {

// Notes in a journal, when read back, its name, its parent's name and how many children it has.
struct Step : Saved {
    static inline std::vector<std::string> journal;
    static inline int alive = 0;
    Step() { ++alive; }
    // An implicit copy would skip the count in the constructor but not the one in the destructor,
    // leaving alive too low.
    Step(const Step&) = delete;
    ~Step() override { --alive; }

    std::string name;
    std::vector<std::shared_ptr<Step>> children;
    std::weak_ptr<Step> parent;

    void OnDeserialized() override {
        const auto up = parent.lock();
        journal.push_back(name + " under " + (up ? up->name : "nobody") + " with " + std::to_string(children.size()));
        if (name == "explodes") throw std::runtime_error("the hook failed");
    }

    static constexpr auto Fields = SAVED_TABLE(Step, Saved,
        SAVED_FIELD(Step, name),
        SAVED_FIELD(Step, children),
        SAVED_FIELD(Step, parent));
};

class HookTest : public ::testing::Test {
protected:
    HookTest() {
        registry_.Register<Step>();
        Step::journal.clear();
    }
    ~HookTest() override { EXPECT_EQ(Step::alive, 0); }

    // Links both ways: the parent owns the child, and the child's weak link back creates no owning
    // cycle.
    static std::shared_ptr<Step> Add(const std::shared_ptr<Step>& parent, std::string name) {
        auto child = std::make_shared<Step>();
        child->name = std::move(name);
        child->parent = parent;
        parent->children.push_back(child);
        return child;
    }

    // root -> (a -> a1), b
    std::vector<std::uint8_t> WriteTree(const std::string& leafName = "a1") {
        auto root = std::make_shared<Step>();
        root->name = "root";
        // The inner call returns "a", which becomes the parent of the leaf.
        Add(Add(root, "a"), leafName);
        Add(root, "b");
        return Write(registry_, *root);
    }

    Registry registry_;
};

TEST_F(HookTest, RunOnceEachAfterAllLinksResolveDeepestFirstAndTheRootLast) {
    Read<Step>(registry_, WriteTree());
    // The reverse of the order in which a level-by-level walk meets them: root, a, b, a1.
    const std::vector<std::string> expected = {"a1 under a with 0", "b under root with 0", "a under root with 1",
                                               "root under nobody with 2"};
    EXPECT_EQ(Step::journal, expected);
}

TEST_F(HookTest, AFailingHookFailsTheReadAndFreesTheGraph) {
    try {
        Read<Step>(registry_, WriteTree("explodes"));
        ADD_FAILURE() << "the read succeeded";
    } catch (const SerialError& error) {
        EXPECT_STREQ(error.what(), "Step.OnDeserialized: the hook failed");
    }
}

TEST_F(HookTest, ReadingAsStoredSkipsThem) {
    ReadOptions asStored;
    asStored.runHooks = false;
    // The leaf's hook would throw if it ran, so the read succeeds only when hooks are skipped.
    EXPECT_EQ(Read<Step>(registry_, WriteTree("explodes"), asStored)->children.size(), 2u);
    EXPECT_TRUE(Step::journal.empty());
}

}  // namespace
}  // namespace engine::serial
