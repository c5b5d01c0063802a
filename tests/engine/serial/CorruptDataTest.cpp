// Damaged and hostile data: every failure is a SerialError with a clear message, and nothing of it survives.
#include <gtest/gtest.h>

#include "engine/serial/Cbor.h"
#include "engine/serial/Reader.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/Writer.h"
#include "tests/engine/serial/TestModel.h"

namespace engine::serial {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Counts its living instances, so a test can see that a failed read freed everything it built.
struct Node : Saved {
    // Shared by all tests in the program, so a node that leaks in one case also shows in the
    // checks that follow.
    static inline int alive = 0;
    Node() { ++alive; }
    // An implicit copy would skip the increment but still run the decrement, and the count would
    // drift below the truth.
    Node(const Node&) = delete;
    ~Node() override { --alive; }

    // The owning link. The cycle cases below join nodes through it, and such a ring of shared
    // pointers doesn't free itself.
    std::shared_ptr<Node> next;
    // Doesn't own its target. The hand-written class entry below leaves this field out, so those
    // graphs list four of the five fields.
    std::weak_ptr<Node> back;
    std::int32_t value = 0;
    DateTime when;
    Dictionary<std::string, std::int32_t> tally;
    static constexpr auto Fields = SAVED_TABLE(Node, Saved,
        SAVED_FIELD(Node, next),
        SAVED_FIELD(Node, back),
        SAVED_FIELD(Node, value),
        SAVED_FIELD(Node, when),
        SAVED_FIELD(Node, tally));
};

// The pure virtual method makes the class impossible to create. It is registered all the same, so
// a graph naming it fails for being abstract and not for being unknown.
struct Shape : Saved {
    virtual double Area() const = 0;
    static constexpr auto Fields = SAVED_TABLE(Shape, Saved);
};

// Wraps the two lists in the outer record that a saved graph needs. An entry in classes is a class
// name followed by its field names; an entry in objects is an index into classes followed by the
// values in that field order.
Json Graph(Json classes, Json objects) {
    return {{"format", "joinery object graph"}, {"version", 1}, {"classes", std::move(classes)},
            {"objects", std::move(objects)}};
}

Json Ref(int number) { return {{"ref", number}}; }

// Calls the JSON library's encoder directly instead of Write, so a test can spell out graphs that
// no real object would give.
Bytes Encode(const Json& value) { return Json::to_cbor(value); }

// The tail is taken by value and the repeated bytes go in front of it: three times 0x81 with a
// tail of 0x00 gives 81 81 81 00.
Bytes Repeated(std::size_t count, std::uint8_t byte, Bytes tail = {}) {
    tail.insert(tail.begin(), count, byte);
    return tail;
}

class CorruptDataTest : public ::testing::Test {
protected:
    CorruptDataTest() {
        fixture::RegisterModel(registry_);
        registry_.Register<Node>();
        registry_.Register<Shape>();
    }

    // The read's error message, or "no error".
    std::string ReadError(const Bytes& bytes, const ReadOptions& options = {}) {
        try {
            // Whatever Read returns is dropped at the end of this statement, so a successful read
            // keeps nothing alive for the caller either.
            Read(registry_, bytes, options);
        } catch (const SerialError& error) {
            return error.what();
        }
        return "no error";
    }

    Registry registry_;
};

TEST_F(CorruptDataTest, EveryTruncationIsRefused) {
    const Bytes bytes = Write(registry_, *fixture::MakeWorkshop());
    // Stops one byte short of the full length, since the complete data does read. The copy really
    // ends at the cut, so a read past it would leave the vector's bounds.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_NE(ReadError(Bytes(bytes.begin(), bytes.begin() + length)), "no error") << "length " << length;
}

TEST_F(CorruptDataTest, ChangedBytesReadOrFailWithASerialError) {
    const Bytes bytes = Write(registry_, *fixture::MakeWorkshop());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Where the byte is an item's head, the masks alter different parts of it. From 0x61, a
        // text of one letter, 0x01 gives 0x60, an empty text, 0x80 gives 0xE1, a simple value, and
        // 0xFF gives 0x9E, a reserved head.
        for (const std::uint8_t mask : {0x01, 0x10, 0x80, 0xFF}) {
            // Starts from the intact bytes each time, so exactly one byte differs.
            Bytes changed = bytes;
            changed[at] ^= mask;
            ReadError(changed);  // anything but a SerialError escapes and fails the test
        }
    }
    EXPECT_EQ(Node::alive, 0);
}

struct Case {
    std::string name;
    Bytes bytes;
    std::string fragment;
};

TEST_F(CorruptDataTest, MalformedDataIsRefusedWithAClearMessage) {
    // The class name comes first, then four fields. An object [0, null] therefore has one value
    // where four are due, which is the case of too few values.
    const Json node = Json::array({"Node", "next", "value", "when", "tally"});
    const auto nodeGraph = [&](Json objects) { return Encode(Graph(Json::array({node}), std::move(objects))); };
    // A valid date-time and, below it, an empty dictionary. With these as fillers, the one part a
    // case spoils is what its error is about.
    const Json blankWhen = {{"ticks", 0}, {"kind", 0}};
    const Json noTally = {{"dict", Json::array()}};
    const auto nodeWith = [&](Json next, Json value, Json when, Json tally) {
        // The leading 0 is the index of Node in the class list; the values follow in the order of
        // its field names.
        return Json::array({0, std::move(next), std::move(value), std::move(when), std::move(tally)});
    };
    // Starts from the filler values and adds one byte after the end, so the extra byte is what the
    // case is about.
    Bytes trailing = nodeGraph({nodeWith(nullptr, 1, blankWhen, noTally)});
    trailing.push_back(0);

    // Some cases also fix which check comes first. The string announcing 2^63 - 1 bytes must fail
    // on the length limit, not on the missing data, while the one announcing nine bytes with one
    // present is under the limit and must fail on the data.
    const std::vector<Case> cases = {
        {"empty", {}, "corrupt data"},
        {"not a record", Encode(5), "not a saved graph"},
        {"another format", Encode({{"format", "other"}}), "not a saved graph"},
        {"a newer version", Encode({{"format", "joinery object graph"}, {"version", 3}}), "version 3"},
        {"a version in text that is not UTF-8",
         Encode({{"format", "joinery object graph"}, {"version", "\xFF\x82"}}), "no version number"},
        {"a link number in text that is not UTF-8", nodeGraph({nodeWith({{"ref", "\xFF"}}, 1, blankWhen, noTally)}),
         "Node.next: a link whose object number is not a number"},
        {"no class list", Encode({{"format", "joinery object graph"}, {"version", 1}}), "no 'classes'"},
        {"no objects", nodeGraph(Json::array()), "no root object"},
        {"an unknown class", Encode(Graph({{"Nobody"}}, {{0}})), "unknown class 'Nobody'"},
        {"an abstract class", Encode(Graph({{"Shape"}}, {{0}})), "abstract"},
        {"a class listed twice", Encode(Graph({{"Node"}, {"Node"}}, {{0}})), "listed twice"},
        {"a field listed twice", Encode(Graph({{"Node", "value", "value"}}, {{0, 1, 1}})), "listed twice"},
        {"a class index past the list", nodeGraph({{3}}), "index of a listed class"},
        {"too few values", nodeGraph({{0, nullptr}}), "has 1 values for 4 fields"},
        {"a link past the objects", nodeGraph({nodeWith(Ref(9), 1, blankWhen, noTally)}), "link to object 9"},
        {"a link that is no reference", nodeGraph({nodeWith({{"to", 0}}, 1, blankWhen, noTally)}),
         "expected link to Node"},
        {"an owning link to itself", nodeGraph({nodeWith(Ref(0), 1, blankWhen, noTally)}), "cycle"},
        {"an owning cycle",
         nodeGraph({nodeWith(Ref(1), 1, blankWhen, noTally), nodeWith(Ref(0), 1, blankWhen, noTally)}), "cycle"},
        {"an owning cycle, then a bad value",
         nodeGraph({nodeWith(Ref(1), 1, blankWhen, noTally), nodeWith(Ref(0), "x", blankWhen, noTally)}),
         "Node.value: expected int32, found a string"},
        {"a date-time kind out of range", nodeGraph({nodeWith(nullptr, 1, {{"ticks", 0}, {"kind", 9}}, noTally)}),
         "Node.when: date-time kind 9"},
        {"a date-time before the calendar", nodeGraph({nodeWith(nullptr, 1, {{"ticks", -1}, {"kind", 0}}, noTally)}),
         "Node.when: DateTime ticks out of range"},
        {"a dictionary with a key and no value", nodeGraph({nodeWith(nullptr, 1, blankWhen, {{"dict", {"a"}}})}),
         "list of keys and values"},
        {"a dictionary with a repeated key",
         nodeGraph({nodeWith(nullptr, 1, blankWhen, {{"dict", {"a", 1, "a", 2}}})}), "entry 1: a duplicate key"},
        {"trailing bytes", trailing, "corrupt data"},
        {"a byte string", {0x41, 0x00}, "a byte string"},
        {"a tag", {0xC1, 0x00}, "a tag"},
        {"deep nesting", Repeated(100'000, 0x81, {0x00}), "nested too deeply"},
        {"nested indefinite-length strings", Repeated(50'000, 0x7F), "indefinite-length"},
        {"an announced list longer than any data", {0x9B, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         "announces more values"},
        {"an announced string longer than the data", {0x7A, 0x00, 0x00, 0x00, 0x09, 0x61}, "ends inside a string"},
        {"an announced string longer than any data", {0x7B, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         "longer than the limit"},
    };
    for (const auto& [name, bytes, fragment] : cases) {
        const std::string error = ReadError(bytes);
        EXPECT_NE(error.find(fragment), std::string::npos) << name << ": " << error;
        // Checked after each case, so the message names the first one that leaks. It matters most
        // for the owning cycles: two nodes holding each other keep their counts above zero, so the
        // count returns to 0 only if the failed read breaks the links.
        EXPECT_EQ(Node::alive, 0) << name;
    }
}

TEST_F(CorruptDataTest, EveryLimitIsEnforced) {
    const Bytes workshop = Write(registry_, *fixture::MakeWorkshop());
    // Shows that the default limits let this data through; otherwise the refusals below would
    // prove nothing about the lowered limit.
    ASSERT_EQ(ReadError(workshop), "no error");
    // Measures what decoding to a JSON tree costs by itself, which the two memory cases below
    // build on.
    MemoryBudget treeOnly(ReadLimits{}.maxMemory);
    Cbor::Decode(workshop, {}, treeOnly);
    struct Limit {
        // A pointer to member, so that a single loop can lower whichever limit a case names.
        std::size_t ReadLimits::*limit;
        std::size_t value;
        std::string fragment;
    };
    // Each value must stay below what the workshop fixture needs, so a smaller fixture may call
    // for smaller numbers. The memory cases stop the read at different stages: one byte less than
    // the tree costs fails while decoding, and the tree plus the size of one Workshop gets past
    // that but fails when the blank objects are made.
    const std::vector<Limit> limits = {
        {&ReadLimits::maxBytes, workshop.size() - 1, "more than the limit"},
        {&ReadLimits::maxValues, 60, "more values than the limit"},
        {&ReadLimits::maxStringLength, 4, "longer than the limit"},
        {&ReadLimits::maxDepth, 3, "nested too deeply"},
        {&ReadLimits::maxObjects, 6, "more objects than the limit"},
        {&ReadLimits::maxMemory, treeOnly.Spent() - 1, "would take more memory than the limit"},
        {&ReadLimits::maxMemory, treeOnly.Spent() + sizeof(fixture::Workshop), "blank objects would take more memory"},
    };
    for (const auto& [limit, value, fragment] : limits) {
        // Fresh options each time, so the other limits keep their defaults and the error can be
        // tied to the lowered one.
        ReadOptions options;
        options.limits.*limit = value;
        const std::string error = ReadError(workshop, options);
        EXPECT_NE(error.find(fragment), std::string::npos) << fragment << ": " << error;
    }
}

}  // namespace
}  // namespace engine::serial
