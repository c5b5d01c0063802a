#pragma once
// Writes CBOR straight into a byte buffer, as the graph writer walks the objects: no tree in between. Numbers take
// their shortest exact form (a float is written as a half or single float whenever that keeps its value), and a
// text of StringRefs::MinLength bytes or more is written once: each later copy is a reference to its number
// (GraphFormat::StringTag), numbered in the order the texts first appear in the data.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::serial {

struct StringRefs {
    // Shorter texts cost no more written out than referred to.
    static constexpr std::size_t MinLength = 4;
};

class CborOut {
public:
    CborOut() {
        bytes_.reserve(64 * 1024);
        numbered_.reserve(1024);
    }

    void Null() { bytes_.push_back(0xF6); }
    void Bool(bool value) { bytes_.push_back(value ? 0xF5 : 0xF4); }
    void Int(std::int64_t value);
    void UInt(std::uint64_t value) { Head(0, value); }
    void Double(double value);
    void Text(std::string_view text);
    void Array(std::uint64_t count) { Head(4, count); }
    void Map(std::uint64_t count) { Head(5, count); }
    void Tag(std::uint64_t tag) { Head(6, tag); }

    // An array whose count is known only once its elements are written: the head takes its widest form and is
    // filled in by EndArray.
    std::size_t BeginArray();
    void EndArray(std::size_t at, std::uint64_t count);

    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    void Head(int major, std::uint64_t argument);

    std::vector<std::uint8_t> bytes_;
    std::unordered_map<std::string, std::uint64_t, Hash, std::equal_to<>> numbered_;
};

}  // namespace engine::serial
