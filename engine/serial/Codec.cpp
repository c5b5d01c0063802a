#include "engine/serial/Codec.h"

#include <string>

#include "engine/serial/SerialError.h"

namespace engine::serial {

std::string_view KindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a floating-point number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "a record";
        case Json::value_t::binary: return "a byte string";
        case Json::value_t::discarded: break;
    }
    return "nothing";
}

void ThrowMismatch(std::string_view expected, const Json& value) {
    throw SerialError("expected " + std::string(expected) + ", found " + std::string(KindName(value)));
}

const Json& ExpectRecord(const Json& value, std::initializer_list<std::string_view> keys, std::string_view expected) {
    if (!value.is_object() || value.size() != keys.size()) ThrowMismatch(expected, value);
    for (std::string_view key : keys)
        if (!value.contains(key)) ThrowMismatch(expected, value);
    return value;
}

}  // namespace engine::serial
