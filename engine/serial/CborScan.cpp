#include "engine/serial/CborScan.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/serial/Codec.h"

namespace engine::serial {
namespace {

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
        if (place == Place::Key && major != 3) Refuse("a record key that is not text", head);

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
            case 6: Refuse("a tag, which saved data never holds", head);
            default: return Simple(info, argument, head);
        }
    }

    void Text(std::uint64_t length, Place place, std::size_t head) {
        if (length > limits_.maxStringLength) Exceed("holds a string longer than the limit", head);
        if (length > Remaining()) Refuse("the data ends inside a string", head);
        at_ += static_cast<std::size_t>(length);
        // A key lives inside its member; any other string is a block of its own.
        budget_.Spend((place == Place::Key ? 0 : StringBytes) + TextBytes(length), "strings");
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

    static void Simple(int info, std::uint64_t argument, std::size_t head) {
        constexpr std::uint64_t HalfNaN = 0x7E00, HalfInfinity = 0x7C00, HalfMinusInfinity = 0xFC00;
        switch (info) {
            case 20:  // false
            case 21:  // true
            case 22:  // null
            case 26:  // single float
            case 27:  // double float
                return;
            case 25:
                if (argument == HalfNaN || argument == HalfInfinity || argument == HalfMinusInfinity) return;
                Refuse("a half-precision number other than NaN or an infinity", head);
            default: Refuse("a simple value other than false, true and null", head);
        }
    }

    std::span<const std::uint8_t> bytes_;
    const ReadLimits& limits_;
    MemoryBudget& budget_;
    std::vector<Container> open_;
    std::size_t at_ = 0;
    std::size_t values_ = 1;  // the root
};

}  // namespace

void ScanCbor(std::span<const std::uint8_t> bytes, const ReadLimits& limits, MemoryBudget& budget) {
    Scanner(bytes, limits, budget).Run();
}

}  // namespace engine::serial
