/*
 * Runs CheckRoundTrips on small registries of saved classes and compares the list of problems that
 * comes back. The shared model must give an empty list, while classes that each break one rule
 * must give a problem naming the class and, where one is at fault, the field. The codec of Gauge
 * can go wrong in two ways, chosen by a static switch, so one class serves two cases. The last
 * test looks at links instead of values and compares whole lists.
 */
#include "engine/serial/RoundTripCheck.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/serial/Dictionary.h"

#include "tests/engine/serial/TestModel.h"

namespace engine::serial {
namespace {

// A value type whose codec is broken on purpose, to show that the check notices.
struct Gauge {
    std::int32_t reading = 0;
};

}  // namespace

template <>
struct Codec<Gauge> {
    // Chooses how reading goes wrong: false gives one more than was stored, so 5 comes back as 6;
    // true gives 0, which counts as blank. Being static, it keeps its value from test to test.
    static inline bool dropsValues = false;
    static std::string Describe() { return "gauge"; }
    static void Write(const Gauge& value, CborOut& out, WriteContext&) { out.Int(value.reading); }
    static void Read(Gauge& value, CborIn& in, ReadContext&) {
        // The number is taken from the input in both modes, so dropping it changes the result but
        // not the reader's place in the data.
        const auto stored = static_cast<std::int32_t>(in.Unsigned());
        value.reading = dropsValues ? 0 : stored + 1;
    }
    static bool IsBlank(const Gauge& value) { return value.reading == 0; }
    // Must not be blank, or a lost value would look the same as a kept one.
    static Gauge Sample(SampleContext&) { return {5}; }
};

namespace {

TEST(RoundTripCheckTest, EveryClassOfTheModelPasses) {
    Registry registry;
    fixture::RegisterModel(registry);
    EXPECT_EQ(CheckRoundTrips(registry), std::vector<std::string>{});
}

struct SetsACreationValueWhenBlank : Saved {
    // A default-constructed object holds -1 here, where blank for an integer is 0.
    std::int32_t currentVersion = -1;
    static constexpr auto Fields = SAVED_TABLE(SetsACreationValueWhenBlank, Saved,
        SAVED_FIELD(SetsACreationValueWhenBlank, currentVersion));
};

struct FailsOnOldData : Saved {
    std::shared_ptr<fixture::Model> model;
    // Throws when the model is missing after reading. The check reports the exception as a problem
    // naming this hook instead of letting it escape.
    void OnDeserialized() override {
        if (!model) throw std::logic_error("no model");
    }
    static constexpr auto Fields = SAVED_TABLE(FailsOnOldData, Saved, SAVED_FIELD(FailsOnOldData, model));
};

struct HasAGauge : Saved {
    Gauge gauge;
    static constexpr auto Fields = SAVED_TABLE(HasAGauge, Saved, SAVED_FIELD(HasAGauge, gauge));
};

// Registers Model for each case, so that the link in FailsOnOldData has a target and its hook is
// the thing reported.
std::vector<std::string> ProblemsOf(void (*registerClass)(Registry&)) {
    Registry registry;
    registry.Register<fixture::Model>();
    registerClass(registry);
    return CheckRoundTrips(registry);
}

// Looks for a fragment in the whole list, so callers depend neither on the rest of the wording nor
// on how many problems there are.
bool Mentions(const std::vector<std::string>& problems, const std::string& fragment) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& problem) { return problem.find(fragment) != std::string::npos; });
}

TEST(RoundTripCheckTest, ReportsClassesThatBreakTheRules) {
    auto problems = ProblemsOf([](Registry& r) { r.Register<SetsACreationValueWhenBlank>(); });
    EXPECT_TRUE(Mentions(problems, "SetsACreationValueWhenBlank: currentVersion is not blank")) << problems.at(0);

    problems = ProblemsOf([](Registry& r) { r.Register<FailsOnOldData>(); });
    EXPECT_TRUE(Mentions(problems, "FailsOnOldData: FailsOnOldData.OnDeserialized")) << problems.at(0);

    problems = ProblemsOf([](Registry& r) { r.Register<HasAGauge>(); });
    EXPECT_TRUE(Mentions(problems, "HasAGauge: sample values do not read back to the same data")) << problems.at(0);

    Codec<Gauge>::dropsValues = true;
    problems = ProblemsOf([](Registry& r) { r.Register<HasAGauge>(); });
    // Cleared before the expectation, since the switch is needed only while the check runs.
    Codec<Gauge>::dropsValues = false;
    EXPECT_TRUE(Mentions(problems, "HasAGauge: gauge is lost between writing and reading")) << problems.at(0);
}

// Linked to, never registered.
struct Stray : Saved {
    static constexpr auto Fields = SAVED_TABLE(Stray, Saved);
};

// Registered, but nothing of its kind can be created until MadeIdea is registered too.
struct Idea : Saved {
    virtual void Think() = 0;
    static constexpr auto Fields = SAVED_TABLE(Idea, Saved);
};

struct MadeIdea : Idea {
    void Think() override {}
    static constexpr auto Fields = SAVED_TABLE(MadeIdea, Idea);
};

struct LinksElsewhere : Saved {
    std::shared_ptr<Stray> owned;
    std::weak_ptr<Stray> back;
    std::vector<std::shared_ptr<Stray>> listed;
    Dictionary<std::shared_ptr<Stray>, std::int32_t> queued;
    std::shared_ptr<Idea> idea;
    static constexpr auto Fields = SAVED_TABLE(LinksElsewhere, Saved,
        SAVED_FIELD(LinksElsewhere, owned),
        SAVED_FIELD(LinksElsewhere, back),
        SAVED_FIELD(LinksElsewhere, listed),
        SAVED_FIELD(LinksElsewhere, queued),
        SAVED_FIELD(LinksElsewhere, idea));
};

TEST(RoundTripCheckTest, ReportsLinksThatNoRegisteredClassCanFill) {
    // Whole lists are compared, so order counts: the problems follow the field table. Weak links,
    // list elements and dictionary keys are examined like direct links.
    EXPECT_EQ(ProblemsOf([](Registry& r) {
                  r.Register<LinksElsewhere>();
                  r.Register<Idea>();
              }),
              (std::vector<std::string>{
                  "LinksElsewhere.owned: links to Stray, which is not registered",
                  "LinksElsewhere.back: links to Stray, which is not registered",
                  "LinksElsewhere.listed: links to Stray, which is not registered",
                  "LinksElsewhere.queued: links to Stray, which is not registered",
                  "LinksElsewhere.idea: links to Idea, of which no registered class can be created",
              }));

    // Idea is not registered by name here; a registered class derived from it is enough to fill
    // the link.
    EXPECT_EQ(ProblemsOf([](Registry& r) {
                  r.Register<LinksElsewhere>();
                  r.Register<Stray>();
                  r.Register<MadeIdea>();
              }),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace engine::serial
