#pragma once
// The key codes the UI reacts to. The values are the platform layer's (SDL) key codes, so the frame loop passes
// key events through unchanged; printable keys are their character.
#include <cstdint>

namespace engine::KeyCode {

inline constexpr std::int32_t ScancodeMask = 1 << 30;

inline constexpr std::int32_t Backspace = '\b';
inline constexpr std::int32_t Tab = '\t';
inline constexpr std::int32_t Return = '\r';
inline constexpr std::int32_t Escape = 0x1B;
inline constexpr std::int32_t Delete = 0x7F;
inline constexpr std::int32_t A = 'a';
inline constexpr std::int32_t C = 'c';
inline constexpr std::int32_t V = 'v';
inline constexpr std::int32_t X = 'x';
inline constexpr std::int32_t Home = 74 | ScancodeMask;
inline constexpr std::int32_t End = 77 | ScancodeMask;
inline constexpr std::int32_t Right = 79 | ScancodeMask;
inline constexpr std::int32_t Left = 80 | ScancodeMask;
inline constexpr std::int32_t Down = 81 | ScancodeMask;
inline constexpr std::int32_t Up = 82 | ScancodeMask;
inline constexpr std::int32_t KeypadEnter = 88 | ScancodeMask;
inline constexpr std::int32_t LeftControl = 224 | ScancodeMask;
inline constexpr std::int32_t LeftShift = 225 | ScancodeMask;
inline constexpr std::int32_t LeftGui = 227 | ScancodeMask;
inline constexpr std::int32_t RightControl = 228 | ScancodeMask;
inline constexpr std::int32_t RightShift = 229 | ScancodeMask;
inline constexpr std::int32_t RightGui = 231 | ScancodeMask;
inline constexpr std::int32_t Back = 270 | ScancodeMask;  // a phone's back key (application control "back")

}  // namespace engine::KeyCode
