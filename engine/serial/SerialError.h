#pragma once
// The one error the serialiser raises: bad input, a type mismatch or an unsaveable graph. The message names the
// class and field where it happened.
#include <stdexcept>

namespace engine::serial {

class SerialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::serial
