/*
 * Reads CBOR one item at a time through a cursor, at_. Read decodes the head at an offset without
 * moving, and Peek, KindName and the typed readers all build on it. The typed readers check the
 * kind first and then step past the head, and Text past its bytes as well. List, Record and Tag
 * step past the head alone, so the caller must read or Skip what is inside before going on to the
 * next sibling.
 */
#include "engine/serial/CborIn.h"

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/serial/GraphFormat.h"
#include "engine/serial/SerialError.h"

namespace engine::serial {
namespace {

[[noreturn]] void Corrupt(const std::string& problem) { throw SerialError("corrupt data: " + problem); }

// Widens half-precision bits: 1 sign bit, 5 exponent bits, 10 mantissa bits. For 0x3E00 the
// exponent is 15 and the mantissa 512, so the value is (512 + 1024) * 2^-10 = 1.5.
double HalfToDouble(std::uint64_t bits) {
    const int exponent = static_cast<int>((bits >> 10) & 0x1F);
    const double mantissa = static_cast<double>(bits & 0x3FF);
    double value = 0.0;
    // Exponent 0 holds zero and the subnormals, which lack the implicit leading 1: 0x0001 is
    // 2^-24.
    if (exponent == 0)
        value = std::ldexp(mantissa, -24);
    else if (exponent == 31)
        value = mantissa == 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    else
        value = std::ldexp(mantissa + 1024.0, exponent - 25);
    // The sign goes on last, so that negative zero and negative infinity keep theirs.
    return bits & 0x8000 ? -value : value;
}

}  // namespace

CborIn::Head CborIn::Read(std::size_t at) const {
    if (at >= bytes_.size()) Corrupt("the data ends before an item");
    const std::uint8_t initial = bytes_[at];
    // The top three bits are the major type and the low five the info. An info below 24 is itself
    // the argument, and the head is then a single byte.
    Head head{initial >> 5, initial & 0x1F, 0, 1};
    if (head.info < 24) {
        head.argument = static_cast<std::uint64_t>(head.info);
        return head;
    }
    if (head.info > 27) Corrupt("an item head that saved data never holds");
    // Infos 24 to 27 announce 1, 2, 4 or 8 argument bytes.
    const std::size_t count = std::size_t{1} << (head.info - 24);
    // The subtraction can't wrap, since at is already known to be below the size.
    if (bytes_.size() - at - 1 < count) Corrupt("the data ends inside an item");
    // Big-endian, most significant byte first: 0x19 0x01 0xF4 reads as 500 with a head of 3 bytes.
    for (std::size_t i = 1; i <= count; ++i) head.argument = head.argument << 8 | bytes_[at + i];
    head.size += count;
    return head;
}

CborIn::Kind CborIn::Peek() const {
    const Head head = Read(at_);
    switch (head.major) {
        case 0: return Kind::Unsigned;
        case 1: return Kind::Negative;
        case 3: return Kind::Text;
        case 4: return Kind::List;
        case 5: return Kind::Record;
        // A string reference passes for Text, so callers needn't know whether a text was written
        // out or referred to.
        case 6: return head.argument == GraphFormat::StringTag ? Kind::Text : Kind::Tag;
        case 7:
            if (head.info == 20 || head.info == 21) return Kind::Boolean;
            if (head.info == 22) return Kind::Null;
            // The scan admits no simple values besides booleans and null, so what remains is a
            // half, single or double float.
            return Kind::Float;
        default: Corrupt("an item that saved data never holds");
    }
}

std::uint64_t CborIn::PeekTag() const { return Read(at_).argument; }

std::string_view CborIn::KindName() const {
    switch (Peek()) {
        case Kind::Unsigned:
        case Kind::Negative: return "an integer";
        case Kind::Text: return "a string";
        case Kind::List: return "a list";
        case Kind::Record: return "a record";
        case Kind::Boolean: return "a boolean";
        case Kind::Null: return "null";
        case Kind::Float: return "a floating-point number";
        case Kind::Tag: break;
    }
    // Only a tagged item gets this far, so PeekTag's argument really is a tag.
    switch (PeekTag()) {
        case GraphFormat::LinkTag: return "a link";
        case GraphFormat::DateTimeTag: return "a date-time";
        case GraphFormat::DateTimeOffsetTag: return "a date-time with offset";
        case GraphFormat::Vector2Tag: return "a Vector2";
        case GraphFormat::Vector3Tag: return "a Vector3";
        case GraphFormat::DictionaryTag: return "a dictionary";
        default: return "a tagged item";
    }
}

CborIn::Head CborIn::Expect(int major, std::string_view what) {
    const Head head = Read(at_);
    // Thrown before the cursor moves, so KindName still looks at the offending item.
    if (head.major != major) throw SerialError("expected " + std::string(what) + ", found " + std::string(KindName()));
    at_ += head.size;
    return head;
}

bool CborIn::Bool() {
    const Head head = Read(at_);
    if (head.major != 7 || (head.info != 20 && head.info != 21))
        throw SerialError("expected a boolean, found " + std::string(KindName()));
    at_ += head.size;
    return head.info == 21;
}

std::uint64_t CborIn::Unsigned() { return Expect(0, "an integer").argument; }

std::int64_t CborIn::Negative() {
    const Head head = Expect(1, "an integer");
    // Checked before the cast below, which would otherwise wrap to a wrong value.
    if (head.argument > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        Corrupt("a negative integer beyond 64 bits");
    // CBOR stores a negative n as -1 - n: argument 0 is -1, and the largest admitted argument
    // gives the lowest int64 without overflow.
    return -1 - static_cast<std::int64_t>(head.argument);
}

double CborIn::Float() {
    const Head head = Read(at_);
    // Infos below 25 are simple values such as booleans and null, which share major type 7 with
    // the floats.
    if (head.major != 7 || head.info < 25)
        throw SerialError("expected a floating-point number, found " + std::string(KindName()));
    at_ += head.size;
    if (head.info == 25) return HalfToDouble(head.argument);
    if (head.info == 26) return std::bit_cast<float>(static_cast<std::uint32_t>(head.argument));
    return std::bit_cast<double>(head.argument);
}

std::string_view CborIn::Text() {
    const Head head = Read(at_);
    if (head.major == 6 && head.argument == GraphFormat::StringTag) {
        at_ += head.size;
        // The number is an item of its own after the tag, so this moves the cursor past the whole
        // reference.
        const std::uint64_t number = Unsigned();
        // The table covers the entire input, so this only bounds the index; that the text came
        // earlier was checked by the scan.
        if (number >= strings_.size()) Corrupt("a reference to a text the data has not held before");
        return strings_[static_cast<std::size_t>(number)];
    }
    Expect(3, "a string");
    // Compared with the bytes left instead of adding to at_, because a huge length could overflow
    // the sum.
    if (bytes_.size() - at_ < head.argument) Corrupt("the data ends inside a string");
    // Points into the input without copying, so it lasts only as long as those bytes.
    const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + at_), static_cast<std::size_t>(head.argument));
    at_ += text.size();
    return text;
}

void CborIn::Null() {
    const Head head = Read(at_);
    if (head.major != 7 || head.info != 22) throw SerialError("expected null, found " + std::string(KindName()));
    at_ += head.size;
}

std::uint64_t CborIn::List() { return Expect(4, "a list").argument; }
std::uint64_t CborIn::Record() { return Expect(5, "a record").argument; }
std::uint64_t CborIn::Tag() { return Expect(6, "a tagged item").argument; }

void CborIn::Skip() {
    // Counts the items still to pass. For [1, {"a": 2}] the list sets it to 2, the 1 leaves 1, the
    // record swaps itself for a key and a value, and those two bring it to 0.
    std::uint64_t pending = 1;
    while (pending > 0) {
        --pending;
        const Head head = Read(at_);
        at_ += head.size;
        switch (head.major) {
            case 2:
            case 3:
                if (bytes_.size() - at_ < head.argument) Corrupt("the data ends inside a string");
                at_ += static_cast<std::size_t>(head.argument);
                break;
            case 4: pending += head.argument; break;
            // Twice the count, as each member is a key item and a value item.
            case 5: pending += 2 * head.argument; break;
            // A tag is followed by exactly one item, which may itself be a list or record.
            case 6: pending += 1; break;
            default: break;
        }
    }
}

}  // namespace engine::serial
