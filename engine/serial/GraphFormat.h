#pragma once
// The layout of a saved graph inside its encoding, shared by the writer and the reader:
//
//     {"format": "joinery object graph", "version": 1,
//      "classes": [["MachineState", "sceneObjectId", "itemId", ...], ...],
//      "objects": [[classIndex, value, value, ...], ...]}
//
// Each class is listed once with the names of its fields; each object gives its class's index and one value
// per listed field, in that order. Objects are numbered in the order a walk from the root first reaches them,
// so the root is object 0 and the same state always gives the same bytes.
#include <cstdint>
#include <string_view>

namespace engine::serial::GraphFormat {

inline constexpr std::string_view Name = "joinery object graph";
inline constexpr std::int64_t Version = 1;

inline constexpr const char* FormatKey = "format";
inline constexpr const char* VersionKey = "version";
inline constexpr const char* ClassesKey = "classes";
inline constexpr const char* ObjectsKey = "objects";
inline constexpr const char* ReferenceKey = "ref";

}  // namespace engine::serial::GraphFormat
