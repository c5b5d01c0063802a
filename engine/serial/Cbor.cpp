#include "engine/serial/Cbor.h"

#include <string>

#include "engine/serial/SerialError.h"

namespace engine::serial {
namespace {

// Builds the decoded value as the parser reports it, refusing to go past the limits. Returning false stops the
// parser at once, so a refused container is never descended into.
class BoundedBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit BoundedBuilder(const ReadLimits& limits) : limits_(limits) {}

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return WithinLength(value) && Value(std::move(value)); }
    bool binary(binary_t&) override { return Fail("byte strings are not part of saved data"); }

    bool start_object(std::size_t size) override { return Open(Json::object(), size); }
    bool key(string_t& name) override {
        if (!Count() || !WithinLength(name)) return false;
        pendingMember_ = &(*open_.back())[std::move(name)];
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t size) override { return Open(Json::array(), size); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        return Fail(std::string("corrupt data: ") + error.what());
    }

    Json TakeResult() { return std::move(root_); }
    const std::string& Error() const { return error_; }

private:
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    bool Count() { return ++values_ <= limits_.maxValues || Fail("the data holds more values than the limit"); }

    bool WithinLength(const string_t& text) {
        return text.size() <= limits_.maxStringLength || Fail("the data holds a string longer than the limit");
    }

    Json* Place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        *pendingMember_ = std::move(value);
        return pendingMember_;
    }

    bool Value(Json value) {
        if (!Count()) return false;
        Place(std::move(value));
        return true;
    }

    // `size` is the announced element count, or -1 when the container ends with a break mark instead.
    bool Open(Json container, std::size_t size) {
        if (!Count()) return false;
        if (open_.size() >= limits_.maxDepth) return Fail("the data is nested too deeply");
        if (size != static_cast<std::size_t>(-1) && size > limits_.maxValues - values_)
            return Fail("the data announces more values than the limit");
        open_.push_back(Place(std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    const ReadLimits& limits_;
    Json root_;
    std::vector<Json*> open_;
    Json* pendingMember_ = nullptr;
    std::size_t values_ = 0;
    std::string error_ = "corrupt data";
};

}  // namespace

std::vector<std::uint8_t> Cbor::Encode(const Json& value) { return Json::to_cbor(value); }

Json Cbor::Decode(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    if (bytes.size() > limits.maxBytes)
        throw SerialError("the data is " + std::to_string(bytes.size()) + " bytes, more than the limit of " +
                          std::to_string(limits.maxBytes));
    BoundedBuilder builder(limits);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(bytes.data(), bytes.data() + bytes.size(), &builder, Json::input_format_t::cbor);
    } catch (const Json::exception& error) {
        throw SerialError(std::string("corrupt data: ") + error.what());
    }
    if (!parsed) throw SerialError(builder.Error());
    return builder.TakeResult();
}

}  // namespace engine::serial
