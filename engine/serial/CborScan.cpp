#include "engine/serial/CborScan.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/serial/CborOut.h"
#include "engine/serial/GraphFormat.h"
#include "engine/serial/SerialError.h"

namespace engine::serial {
namespace {

using Json = nlohmann::json;

// The decoded tree's memory, as Cbor::Decode builds it: every value is a Json in its list's storage (reserved to
// the announced count) or in its record's tree node; strings, lists and records are heap blocks of their own.

// What a 64-bit malloc takes for a block: the size and an 8-byte header, rounded up to 16, and 32 at least.
constexpr std::size_t Block(std::size_t size) {
    const std::size_t chunk = (size + 8 + 15) / 16 * 16;
    return chunk < 32 ? 32 : chunk;
}

constexpr std::size_t ValueBytes = sizeof(Json);
constexpr std::size_t StringBytes = Block(sizeof(Json::string_t));
constexpr std::size_t ListBytes = Block(sizeof(Json::array_t));
constexpr std::size_t RecordBytes = Block(sizeof(Json::object_t));
// A record's member: the tree node's colour and three links, then the key and the value.
constexpr std::size_t MemberBytes = Block(sizeof(int) + 3 * sizeof(void*) + sizeof(Json::object_t::value_type));

// Text past the string's own inline room takes a heap block of its own.
std::size_t TextBytes(std::uint64_t length) {
    static const std::size_t inlineRoom = std::string().capacity();
    return length <= inlineRoom ? 0 : Block(static_cast<std::size_t>(length) + 1);
}

// Where an item sits, which decides what it may be and what it costs besides its own kind.
enum class Place { Element, Key, Member };

class Scanner {
public:
    Scanner(std::span<const std::uint8_t> bytes, const ReadLimits& limits, MemoryBudget& budget)
        : bytes_(bytes), limits_(limits), budget_(budget) {}

    void Run() {
        Item(Place::Element);  // the root, in the place the decoder keeps it
        while (!open_.empty()) {
            Container& innermost = open_.back();
            if (innermost.left == 0) {
                open_.pop_back();
                continue;
            }
            --innermost.left;
            // A record's items alternate key and value, so the key is the one that leaves an odd count behind.
            const Place place = !innermost.record ? Place::Element : innermost.left % 2 ? Place::Key : Place::Member;
            Item(place);  // may open a container and move `innermost`
        }
        if (at_ != bytes_.size()) Refuse("bytes after the end of the data", at_);
    }

    std::vector<std::string_view> TakeStrings() { return std::move(strings_); }

private:
    struct Container {
        std::uint64_t left;  // items still to come, a record's keys included
        bool record;
    };

    [[noreturn]] static void Refuse(const std::string& problem, std::size_t offset) {
        throw SerialError("corrupt data: " + problem + " at byte " + std::to_string(offset));
    }

    [[noreturn]] static void Exceed(const std::string& problem, std::size_t offset) {
        throw SerialError("the data " + problem + " (at byte " + std::to_string(offset) + ")");
    }

    std::size_t Remaining() const { return bytes_.size() - at_; }

    std::uint64_t Take(std::size_t count, std::size_t head) {
        if (Remaining() < count) Refuse("the data ends inside an item", head);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < count; ++i) value = value << 8 | bytes_[at_++];
        return value;
    }

    void Item(Place place) {
        const std::size_t head = at_;
        const std::uint8_t initial = static_cast<std::uint8_t>(Take(1, head));
        const int major = initial >> 5;
        const int info = initial & 0x1F;
        if (info == 31) Refuse("an indefinite-length item or a break mark, which saved data never holds", head);
        if (info >= 28) Refuse("a reserved item head", head);
        const std::uint64_t argument =
            info < 24 ? static_cast<std::uint64_t>(info) : Take(std::size_t{1} << (info - 24), head);
        const bool stringRef = major == 6 && argument == GraphFormat::StringTag;
        if (place == Place::Key && major != 3 && !stringRef) Refuse("a record key that is not text", head);

        if (place == Place::Element) budget_.Spend(ValueBytes, "decoded values");
        if (place == Place::Key) budget_.Spend(MemberBytes, "record members");
        switch (major) {
            case 0: return;
            case 1:
                if (argument > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                    Refuse("a negative integer beyond 64 bits", head);
                return;
            case 2: Refuse("a byte string, which saved data never holds", head);
            case 3: return Text(argument, place, head);
            case 4: return Open(argument, false, head);
            case 5: return Open(argument, true, head);
            case 6: return Tagged(argument, place, head);
            default: return Simple(info, argument, head);
        }
    }

    void Text(std::uint64_t length, Place place, std::size_t head) {
        if (length > limits_.maxStringLength) Exceed("holds a string longer than the limit", head);
        if (length > Remaining()) Refuse("the data ends inside a string", head);
        const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + at_), static_cast<std::size_t>(length));
        at_ += text.size();
        if (text.size() >= StringRefs::MinLength) Number(text);
        ChargeText(text.size(), place);
    }

    // The table of numbered texts grows by doubling; each new block is charged as it is taken.
    void Number(std::string_view text) {
        if (strings_.size() == strings_.capacity()) {
            const std::size_t room = std::max<std::size_t>(16, 2 * strings_.capacity());
            budget_.Spend(Block(room * sizeof(std::string_view)), "text references");
            strings_.reserve(room);
        }
        strings_.push_back(text);
    }

    // A key lives inside its member; any other string is a block of its own.
    void ChargeText(std::size_t length, Place place) {
        budget_.Spend((place == Place::Key ? 0 : StringBytes) + TextBytes(length), "strings");
    }

    // One of the writer's tags and the single item it marks; a string reference names a text already read, and
    // costs what that text costs again.
    void Tagged(std::uint64_t tag, Place place, std::size_t head) {
        if (tag < GraphFormat::FirstTag || tag > GraphFormat::LastTag) Refuse("a tag that saved data never holds", head);
        const std::size_t inner = at_;
        const std::uint8_t initial = static_cast<std::uint8_t>(Take(1, inner));
        const int info = initial & 0x1F;
        if (tag == GraphFormat::StringTag) {
            if (initial >> 5 != 0 || info >= 28) Refuse("a text reference that is not a number", inner);
            const std::uint64_t number = info < 24 ? static_cast<std::uint64_t>(info) : Take(std::size_t{1} << (info - 24), inner);
            if (number >= strings_.size()) Refuse("a reference to a text the data has not held before", inner);
            ChargeText(strings_[static_cast<std::size_t>(number)].size(), place);
            return;
        }
        if (initial >> 5 == 6) Refuse("a tag on a tag", inner);
        // The tree shows a tagged value as the record the first format version wrote: one member per part.
        const std::size_t parts = tag == GraphFormat::LinkTag || tag == GraphFormat::DictionaryTag ? 1
                                  : tag == GraphFormat::Vector3Tag                                  ? 3
                                                                                                    : 2;
        budget_.Spend(RecordBytes + parts * MemberBytes, "records");
        at_ = inner;
        Item(place);
    }

    void Open(std::uint64_t count, bool record, std::size_t head) {
        if (open_.size() >= limits_.maxDepth) Exceed("is nested too deeply", head);
        // Every item takes a byte at least, so a count past the bytes left is a lie that must not be believed.
        if (count > Remaining() / (record ? 2 : 1))
            Refuse("a list or record announces more values than the data holds", head);
        const std::uint64_t items = record ? 2 * count : count;
        if (values_ > limits_.maxValues || items > limits_.maxValues - values_)
            Exceed("holds more values than the limit", head);
        values_ += static_cast<std::size_t>(items);
        if (record) {
            budget_.Spend(RecordBytes, "records");
        } else {
            // The element slots are charged one by one as the elements come; here only their block's overhead.
            const std::size_t slots = static_cast<std::size_t>(count) * ValueBytes;
            budget_.Spend(ListBytes + (count > 0 ? Block(slots) - slots : 0), "lists");
        }
        open_.push_back({items, record});
    }

    static void Simple(int info, std::uint64_t, std::size_t head) {
        switch (info) {
            case 20:  // false
            case 21:  // true
            case 22:  // null
            case 26:  // single float
            case 27:  // double float
                return;
            case 25:  // half float: the writer's short form of any value it holds exactly
                return;
            default: Refuse("a simple value other than false, true and null", head);
        }
    }

    std::span<const std::uint8_t> bytes_;
    const ReadLimits& limits_;
    MemoryBudget& budget_;
    std::vector<Container> open_;
    std::size_t at_ = 0;
    std::size_t values_ = 1;  // the root
    std::vector<std::string_view> strings_;
};

}  // namespace

std::vector<std::string_view> ScanCbor(std::span<const std::uint8_t> bytes, const ReadLimits& limits,
                                       MemoryBudget& budget) {
    Scanner scanner(bytes, limits, budget);
    scanner.Run();
    return scanner.TakeStrings();
}

}  // namespace engine::serial
