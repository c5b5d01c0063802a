#pragma once
// Reads CBOR bytes that ScanCbor has admitted, item by item, straight into the members being filled: no tree in
// between. Texts are views into the bytes; a string reference (GraphFormat::StringTag) reads as the text it names,
// from the numbering the scan made. Reading an item of another kind than asked throws SerialError; the codecs ask
// Peek first and name what they expected.
#include <cstdint>
#include <span>
#include <string_view>

namespace engine::serial {

class CborIn {
public:
    enum class Kind { Unsigned, Negative, Text, List, Record, Tag, Boolean, Null, Float };

    CborIn(std::span<const std::uint8_t> bytes, std::span<const std::string_view> strings)
        : bytes_(bytes), strings_(strings) {}

    // A string reference peeks as Text.
    Kind Peek() const;
    // The tag of a tagged item; only when Peek() is Tag.
    std::uint64_t PeekTag() const;
    // What the next item is, for messages: "an integer", "a string", "a link", ...
    std::string_view KindName() const;

    bool Bool();
    std::uint64_t Unsigned();
    // The value of a negative integer, which the scan bounds to 64 bits.
    std::int64_t Negative();
    double Float();
    std::string_view Text();
    void Null();
    // The count of a list's elements or a record's members; the cursor moves to the first.
    std::uint64_t List();
    std::uint64_t Record();
    std::uint64_t Tag();
    // Passes over the next item and everything inside it, without recursion.
    void Skip();

    std::size_t Position() const { return at_; }
    void Seek(std::size_t at) { at_ = at; }

private:
    struct Head {
        int major;
        int info;
        std::uint64_t argument;
        std::size_t size;
    };

    Head Read(std::size_t at) const;
    Head Expect(int major, std::string_view what);

    std::span<const std::uint8_t> bytes_;
    std::span<const std::string_view> strings_;
    std::size_t at_ = 0;
};

}  // namespace engine::serial
