#pragma once
// joinery --headless --load FILE --simulate SECONDS [--tick SECONDS] [--seed N] --save FILE: a save run forward
// on the test clock, its summary and the hash of the saved bytes printed.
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
