#pragma once
// The buttons of the main engineer's message: Continue, or a No and Yes pair. Its own header, so that story states
// name it without the window.
#include <cstdint>

enum class MainEngineerButtonMode : std::int32_t { Continue = 0, NoYes = 1 };
