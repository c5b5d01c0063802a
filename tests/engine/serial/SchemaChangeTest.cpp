// Data written by an older or newer version of a class: the same saved name, other fields.
#include <gtest/gtest.h>

#include <limits>

#include "engine/serial/Reader.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/Writer.h"
#include "tests/engine/serial/TestModel.h"

namespace engine::serial {
namespace {

using fixture::Model;

// The same saved class, Machine, at two versions.
namespace older {

// The table is given the unqualified name, so this class and current::Machine are both saved as
// Machine. That lets data of one be read as the other, and it is why the two are kept in separate
// registries.
struct Machine : Saved {
    std::string itemId;
    std::int32_t level = 0;
    std::string retiredField;
    static constexpr auto Fields = SAVED_TABLE(Machine, Saved,
        SAVED_FIELD(Machine, itemId),
        SAVED_FIELD(Machine, level),
        SAVED_FIELD(Machine, retiredField));
};

}  // namespace older

namespace current {

struct Machine : Saved {
    std::string itemId;
    std::int32_t level = 0;
    float speed = 0.0f;
    std::shared_ptr<Model> model;

    // The create path: what a new machine starts with, never what a read one gets for a field its data lacks.
    static std::shared_ptr<Machine> Create() {
        auto machine = std::make_shared<Machine>();
        // Differs from the member's initial 0, so a read that went through Create would show up as
        // a speed of 1.
        machine->speed = 1.0f;
        machine->model = std::make_shared<Model>();
        return machine;
    }

    // Recreates what older data lacks.
    void OnDeserialized() override {
        // Checked first, so a model that came with the data is kept and only a missing one is
        // made.
        if (!model) model = std::make_shared<Model>();
    }

    static constexpr auto Fields = SAVED_TABLE(Machine, Saved,
        SAVED_FIELD(Machine, itemId),
        SAVED_FIELD(Machine, level),
        SAVED_FIELD(Machine, speed),
        SAVED_FIELD(Machine, model));
};

}  // namespace current

// A registry that knows T in its version of the moment, and the Model that links point at.
template <class T>
std::unique_ptr<Registry> RegistryWith() {
    // A fresh registry for each call, so two versions with the same saved name do not meet in one.
    auto registry = std::make_unique<Registry>();
    registry->Register<T>();
    registry->Register<Model>();
    return registry;
}

template <class T>
std::vector<std::uint8_t> WriteWith(const T& object) {
    return Write(*RegistryWith<T>(), object);
}

template <class T>
std::shared_ptr<T> ReadWith(const std::vector<std::uint8_t>& bytes) {
    // The registry is gone once this returns; the tests go on using the object without it.
    return Read<T>(*RegistryWith<T>(), bytes);
}

// Catches SerialError alone, so another kind of exception still fails the test. A read that
// succeeds gives "no error", which matches none of the expected texts.
std::string ReadError(const std::function<void()>& read) {
    try {
        read();
    } catch (const SerialError& error) {
        return error.what();
    }
    return "no error";
}

TEST(SchemaChangeTest, AFieldTheDataLacksReadsBlankNotAsOnCreation) {
    older::Machine before;
    before.itemId = "saw";
    before.level = 4;
    // The bytes hold itemId, level and retiredField. Speed is absent and stays 0, and model is
    // absent too, so it is null until OnDeserialized runs.
    const auto now = ReadWith<current::Machine>(WriteWith(before));
    EXPECT_EQ(now->itemId, "saw");
    EXPECT_EQ(now->level, 4);
    EXPECT_EQ(now->speed, 0.0f);
    EXPECT_NE(now->model, nullptr) << "the after-reading hook recreates the missing sub-object";
}

TEST(SchemaChangeTest, AStoredFieldTheClassNoLongerHasIsSkipped) {
    const auto machine = current::Machine::Create();
    machine->itemId = "saw";
    older::Machine before;
    before.retiredField = "kept by nobody";
    before.level = 2;
    // Skipping is tried in both directions: the older class passes over speed and model, the
    // second being a link to another object, and the current class passes over a string.
    EXPECT_EQ(ReadWith<older::Machine>(WriteWith(*machine))->itemId, "saw");
    EXPECT_EQ(ReadWith<current::Machine>(WriteWith(before))->level, 2);
}

// One field named "value" whose type differs between versions.
template <class M>
struct Holder : Saved {
    // The braces give a number the value 0; without them it would be indeterminate in a new
    // Holder.
    M value{};
    // Holder is named without its argument, so each M is saved under the same class and field
    // name, and data of Holder<double> can be read as Holder<float>.
    static constexpr auto Fields = SAVED_TABLE(Holder, Saved, SAVED_FIELD(Holder, value));
};

// Writes the value as Holder<From>, reads the bytes as Holder<To> and gives the error text.
// Callers name both types outright, so the literal "5" becomes a std::string and 5 an integer of
// the intended width.
template <class From, class To>
std::string ChangeError(From value) {
    Holder<From> holder;
    holder.value = std::move(value);
    const auto bytes = WriteWith(holder);
    return ReadError([&] { ReadWith<Holder<To>>(bytes); });
}

// The error is what reading really gave, worked out while the table of cases is being built; the
// fragment is what it has to contain.
struct Expectation {
    std::string name;
    std::string error;
    std::string fragment;
};

TEST(SchemaChangeTest, AValueOfAnotherTypeIsALoadErrorNamingTheField) {
    // Integers and floating-point numbers do not convert into each other, even where nothing would
    // be lost, as with 5.0 to int64. Within one kind the value decides: 2 to the 40th is above the
    // int32 maximum of 2147483647, -1 is below the unsigned range, and 1e300 is above the float
    // maximum of about 3.4e38.
    const std::vector<Expectation> cases = {
        {"string to int", ChangeError<std::string, std::int32_t>("5"), "expected int32, found a string"},
        {"int to string", ChangeError<std::int32_t, std::string>(5), "expected string, found an integer"},
        {"int to float", ChangeError<std::int32_t, float>(5), "expected float, found an integer"},
        {"double to int", ChangeError<double, std::int64_t>(5.0), "expected int64, found a floating-point"},
        {"bool to int", ChangeError<bool, std::int32_t>(true), "expected int32, found a boolean"},
        {"list to string", ChangeError<std::vector<std::string>, std::string>({"a"}), "found a list"},
        {"string to list", ChangeError<std::string, std::vector<std::string>>("a"), "expected list of string"},
        {"Vector3 to Vector2", ChangeError<Vector3, Vector2>({1, 2, 3}), "expected Vector2, found a Vector3"},
        {"Vector2 to Vector3", ChangeError<Vector2, Vector3>({1, 2}), "expected Vector3"},
        {"date-time to date-time with offset", ChangeError<DateTime, DateTimeOffset>(DateTime(1)), "with offset"},
        {"dictionary to list", ChangeError<Dictionary<std::string, int>, std::vector<int>>({}), "expected list"},
        {"link to int", ChangeError<std::shared_ptr<Model>, std::int32_t>(std::make_shared<Model>()), "found a link"},
        {"int to link", ChangeError<std::int32_t, std::shared_ptr<Model>>(0), "expected link to Model"},
        {"int64 too wide for int32",
         ChangeError<std::int64_t, std::int32_t>(std::int64_t{1} << 40), "out of range for int32"},
        {"negative into unsigned", ChangeError<std::int32_t, std::uint8_t>(-1), "out of range for uint8"},
        {"double too large for float", ChangeError<double, float>(1e300), "out of range for float"},
    };
    for (const auto& [name, error, fragment] : cases) {
        // The field must be named in each case, whatever the fragment. The case name goes into the
        // message because all cases share these two lines.
        EXPECT_NE(error.find("Holder.value: "), std::string::npos) << name << ": " << error;
        EXPECT_NE(error.find(fragment), std::string::npos) << name << ": " << error;
    }
}

TEST(SchemaChangeTest, ValuesThatFitTheNewTypeStillRead) {
    // A change of width is accepted as long as the value fits: -5 fits int32, and 0.5 is exact in
    // a float.
    Holder<std::int64_t> wide;
    wide.value = -5;
    EXPECT_EQ(ReadWith<Holder<std::int32_t>>(WriteWith(wide))->value, -5);
    Holder<double> precise;
    precise.value = 0.5;
    EXPECT_EQ(ReadWith<Holder<float>>(WriteWith(precise))->value, 0.5f);
    // An empty optional reads as a null link although a string could not: with no value stored,
    // there is no type to conflict.
    Holder<std::optional<std::string>> empty;
    EXPECT_EQ(ReadWith<Holder<std::shared_ptr<Model>>>(WriteWith(empty))->value, nullptr);
}

TEST(SchemaChangeTest, AClassTheRegistryDoesNotKnowIsALoadError) {
    const auto bytes = WriteWith(older::Machine{});
    Registry other;
    other.Register<Model>();
    // The unknown class is that of the root, so no field name stands before the message.
    EXPECT_EQ(ReadError([&] { Read(other, bytes); }), "unknown class 'Machine'");
}

namespace older {

struct Shelf : Saved {
    std::shared_ptr<Model> item;
    static constexpr auto Fields = SAVED_TABLE(Shelf, Saved, SAVED_FIELD(Shelf, item));
};

}  // namespace older

namespace current {

struct Shelf : Saved {
    // The saved class and field names match older::Shelf; only the class the link may point at has
    // changed.
    std::shared_ptr<Machine> item;
    static constexpr auto Fields = SAVED_TABLE(Shelf, Saved, SAVED_FIELD(Shelf, item));
};

}  // namespace current

TEST(SchemaChangeTest, ALinkToAnObjectOfAnotherClassIsALoadError) {
    Registry before;
    before.Register<older::Shelf>();
    before.Register<Model>();
    older::Shelf shelf;
    shelf.item = std::make_shared<Model>();
    const auto bytes = Write(before, shelf);

    Registry now;
    now.Register<current::Shelf>();
    now.Register<current::Machine>();
    // Model has to be known here as well, or the read could fail on an unknown class before the
    // link's type matters.
    now.Register<Model>();
    EXPECT_EQ(ReadError([&] { Read(now, bytes); }), "Shelf.item: a link to a Model where Machine is expected");
    // Here data and registry agree, and the type the caller asks for is what does not fit. The
    // error names Machine even though this registry does not hold it.
    EXPECT_EQ(ReadError([&] { Read<current::Machine>(before, bytes); }), "the root is a Shelf, expected Machine");
}

}  // namespace
}  // namespace engine::serial
