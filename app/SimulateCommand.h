#pragma once
// joinery --headless --load FILE --simulate SECONDS [--tick SECONDS] [--seed N] [--data-dir DIR] --save FILE: a
// save run forward on the test clock, its summary and the hash of the saved bytes printed. A missing, empty or
// unreadable --load, one that holds no saved game, and a --save that is not a regular file end the run before it
// starts, with the reason and a non-zero status; the log (in DIR, else the user's data folder) is named on failure.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace joinery {

class SimulateCommand {
public:
    // The exit status of the run when the arguments ask for one, nothing otherwise.
    static std::optional<int> RunIfAsked(std::string_view program, std::span<const std::string_view> arguments);
    // The lines --help prints for this run, in the words of the README.
    static std::string Usage(std::string_view program);
};

}  // namespace joinery
