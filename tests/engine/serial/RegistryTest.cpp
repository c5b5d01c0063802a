/*
 * Checks how classes enter a Registry and how they are found again. Registering a class also
 * registers its saved base, and the resulting ClassInfo objects serve lookups by name, by type and
 * by object. The remaining tests cover abstract classes, which can be listed but not created, and
 * tables whose names would clash in saved data.
 */
#include "engine/serial/Registry.h"

#include <gtest/gtest.h>

#include "engine/serial/SerialError.h"
#include "tests/engine/serial/TestModel.h"

namespace engine::serial {
namespace {

using namespace fixture;

std::vector<std::string_view> FieldNames(const ClassInfo& info) {
    std::vector<std::string_view> names;
    for (const FieldBinding* field : info.Fields()) names.push_back(field->Name());
    return names;
}

TEST(RegistryTest, RegistersTheSavedBaseFirstAndListsItsFieldsFirst) {
    Registry registry;
    const ClassInfo& breakdown = registry.Register<BreakdownStop>();
    ASSERT_EQ(registry.Classes().size(), 2u);
    const ClassInfo& base = *registry.Classes()[0];
    EXPECT_EQ(base.Name(), "StopReason");
    EXPECT_EQ(breakdown.Base(), &base);
    EXPECT_EQ(FieldNames(breakdown), (std::vector<std::string_view>{"code", "machine", "brokenPart"}));
    EXPECT_TRUE(breakdown.IsKindOf(base));
    EXPECT_FALSE(base.IsKindOf(breakdown));
    // Registering again returns the existing entry and, as the next line checks, adds none.
    EXPECT_EQ(&registry.Register<BreakdownStop>(), &breakdown);
    EXPECT_EQ(registry.Classes().size(), 2u);
}

TEST(RegistryTest, FindsClassesByNameTypeAndObject) {
    Registry registry;
    RegisterModel(registry);
    const ClassInfo* machine = registry.Find("Machine");
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(registry.Find(typeid(Machine)), machine);
    EXPECT_EQ(&registry.ClassOf(Machine{}), machine);
    // An unknown name or type gives null, whereas ClassOf throws for an unknown object.
    EXPECT_EQ(registry.Find("Nobody"), nullptr);
    EXPECT_EQ(registry.Find(typeid(int)), nullptr);
}

struct Unregistered : Saved {};

TEST(RegistryTest, TheClassOfAnUnregisteredObjectIsAnError) {
    Registry registry;
    EXPECT_THROW(registry.ClassOf(Unregistered{}), SerialError);
}

struct Abstract : Saved {
    virtual void Run() = 0;
    static constexpr auto Fields = SAVED_TABLE(Abstract, Saved);
};

TEST(RegistryTest, AbstractClassesAreKnownButCannotBeCreated) {
    Registry registry;
    const ClassInfo& info = registry.Register<Abstract>();
    // Run is pure virtual, so no blank object can be made; the class can still serve as a
    // registered base.
    EXPECT_FALSE(info.CanCreate());
    EXPECT_THROW(info.CreateBlank(), SerialError);
    EXPECT_TRUE(registry.Register<Machine>().CanCreate());
}

namespace other {

// Saved under the name of the model's Machine.
struct Machine : Saved {
    static constexpr auto Fields = SAVED_TABLE(Machine, Saved);
};

}  // namespace other

// Its own `code` hides the base's and would be saved under the same name.
struct RepeatsABaseField : StopReason {
    std::int32_t code = 0;
    static constexpr auto Fields = SAVED_TABLE(RepeatsABaseField, StopReason, SAVED_FIELD(RepeatsABaseField, code));
};

TEST(RegistryTest, RefusesAmbiguousTables) {
    Registry registry;
    // This is the model's Machine, which takes the name before other::Machine asks for it.
    registry.Register<Machine>();
    EXPECT_THROW(registry.Register<other::Machine>(), SerialError);
    // The base's `code` comes first in the field list, so the class's own would be a second field
    // of that name.
    EXPECT_THROW(registry.Register<RepeatsABaseField>(), SerialError);
    // The refused class must leave no entry behind, or later lookups would find a class with an
    // ambiguous table.
    EXPECT_EQ(registry.Find("RepeatsABaseField"), nullptr);
}

}  // namespace
}  // namespace engine::serial
