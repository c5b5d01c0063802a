#pragma once
// The layout of a saved graph inside its encoding, shared by the writer and the reader:
//
//     {"format": "joinery object graph", "version": 2,
//      "objects": [[classIndex, value, value, ...], ...],
//      "classes": [["MachineState", "sceneObjectId", "itemId", ...], ...]}
//
// Each class is listed once with the names of its fields; each object gives its class's index and one value
// per listed field, in that order. Objects are numbered in the order a walk from the root first reaches them,
// so the root is object 0 and the same state always gives the same bytes. The writer lists the classes last, as
// the walk meets them; the reader takes the four entries in any order.
//
// Version 2 writes the values that are not plain numbers, texts or lists as tagged items (the tags below, each a
// one-byte head, from the range that CBOR leaves unassigned): a link is its object's number, a date-time or a
// vector the list of its parts, a dictionary the list of its keys and values. Version 1 wrote them as records with
// named keys ({"ref": n}, {"ticks", "kind"}, {"V2x", "V2y"}, {"dict": [...]}) and repeated every text; it is
// still read.
#include <cstdint>
#include <string_view>

namespace engine::serial::GraphFormat {

inline constexpr std::string_view Name = "joinery object graph";
inline constexpr std::int64_t Version = 2;
inline constexpr std::int64_t OldestVersion = 1;

inline constexpr const char* FormatKey = "format";
inline constexpr const char* VersionKey = "version";
inline constexpr const char* ClassesKey = "classes";
inline constexpr const char* ObjectsKey = "objects";
inline constexpr const char* ReferenceKey = "ref";

// Tagged items of version 2; each tag is followed by the one item named.
inline constexpr std::uint64_t LinkTag = 6;            // the object's number
inline constexpr std::uint64_t StringTag = 7;          // the number of an earlier text (see CborOut)
inline constexpr std::uint64_t DateTimeTag = 8;        // [ticks, kind]
inline constexpr std::uint64_t DateTimeOffsetTag = 9;  // [ticks, offset ticks]
inline constexpr std::uint64_t Vector2Tag = 10;        // [x, y]
inline constexpr std::uint64_t Vector3Tag = 11;        // [x, y, z]
inline constexpr std::uint64_t DictionaryTag = 12;     // [key, value, key, value, ...]
inline constexpr std::uint64_t FirstTag = LinkTag;
inline constexpr std::uint64_t LastTag = DictionaryTag;

}  // namespace engine::serial::GraphFormat
