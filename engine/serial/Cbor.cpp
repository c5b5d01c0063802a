#include "engine/serial/Cbor.h"

#include <string>

#include "engine/serial/CborScan.h"
#include "engine/serial/SerialError.h"

namespace engine::serial {
namespace {

// Builds the decoded value as the parser reports it. Lists are reserved to their announced size, which the scan
// has checked, and text is copied to its own length, so the tree takes what the scan charged and no growth slack.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    // Copied, not moved: the parser grows its text a character at a time, and a copy keeps only what it needs.
    bool string(string_t& value) override { return Value(Json(value)); }
    bool binary(binary_t&) override { return Fail("byte strings are not part of saved data"); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        pendingMember_ = &(*open_.back())[name];
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t size) override {
        Json list = Json::array();
        list.get_ref<Json::array_t&>().reserve(size);
        return Open(std::move(list));
    }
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
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        open_.push_back(Place(std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Json*> open_;
    Json* pendingMember_ = nullptr;
    std::string error_ = "corrupt data";
};

}  // namespace

std::vector<std::uint8_t> Cbor::Encode(const Json& value) { return Json::to_cbor(value); }

Json Cbor::Decode(std::span<const std::uint8_t> bytes, const ReadLimits& limits, MemoryBudget& budget) {
    if (bytes.size() > limits.maxBytes)
        throw SerialError("the data is " + std::to_string(bytes.size()) + " bytes, more than the limit of " +
                          std::to_string(limits.maxBytes));
    ScanCbor(bytes, limits, budget);
    TreeBuilder builder;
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
