#include "engine/serial/RoundTripCheck.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
    static inline bool dropsValues = false;
    static std::string Describe() { return "gauge"; }
    static Json Write(const Gauge& value, WriteContext&) { return value.reading; }
    static void Read(Gauge& value, const Json& json, ReadContext&) {
        value.reading = dropsValues ? 0 : json.get<std::int32_t>() + 1;
    }
    static bool IsBlank(const Gauge& value) { return value.reading == 0; }
    static Gauge Sample(SampleContext&) { return {5}; }
};

namespace {

TEST(RoundTripCheckTest, EveryClassOfTheModelPasses) {
    Registry registry;
    fixture::RegisterModel(registry);
    EXPECT_EQ(CheckRoundTrips(registry), std::vector<std::string>{});
}

struct SetsACreationValueWhenBlank : Saved {
    std::int32_t currentVersion = -1;
    static constexpr auto Fields =
        Table<SetsACreationValueWhenBlank>("SetsACreationValueWhenBlank",
                                           Field("currentVersion", &SetsACreationValueWhenBlank::currentVersion));
};

struct FailsOnOldData : Saved {
    std::shared_ptr<fixture::Model> model;
    void OnDeserialized() override {
        if (!model) throw std::logic_error("no model");
    }
    static constexpr auto Fields = Table<FailsOnOldData>("FailsOnOldData", Field("model", &FailsOnOldData::model));
};

struct HasAGauge : Saved {
    Gauge gauge;
    static constexpr auto Fields = Table<HasAGauge>("HasAGauge", Field("gauge", &HasAGauge::gauge));
};

std::vector<std::string> ProblemsOf(void (*registerClass)(Registry&)) {
    Registry registry;
    registry.Register<fixture::Model>();
    registerClass(registry);
    return CheckRoundTrips(registry);
}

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
    Codec<Gauge>::dropsValues = false;
    EXPECT_TRUE(Mentions(problems, "HasAGauge: gauge is lost between writing and reading")) << problems.at(0);
}

}  // namespace
}  // namespace engine::serial
