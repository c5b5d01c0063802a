/*
 * Turns JSON text into a value while holding it to a size and a depth bound. ParseJsonBounded
 * checks the size, then nlohmann's event parser drives BoundedBuilder, which grows the tree under
 * root_ and keeps a stack of the open containers with their paths. The builder writes refusals and
 * repeated keys straight into the JsonDocument it was given, so limits and document must outlive
 * it. The value is handed over only when the parser reports success.
 */
#include "engine/json/BoundedJson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::json;

// Builds the value as the parser reports it. Returning false stops the parser at once, so a container past the depth
// bound is never descended into.
class BoundedBuilder final : public nlohmann::json_sax<Json> {
public:
    BoundedBuilder(const JsonLimits& limits, JsonDocument& document) : limits_(limits), document_(document) {}

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t&) override { return Fail("it holds binary data"); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        // Looked up before the value arrives, while the object still holds only earlier keys, and
        // reported before the name is moved away.
        if (open_.back()->contains(name)) Duplicate(name);
        pendingKey_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        return Fail(std::string("it is not JSON: ") + error.what());
    }

    Json TakeResult() { return std::move(root_); }

private:
    bool Fail(std::string reason) {
        document_.refusal = std::move(reason);
        return false;
    }

    // Where the next value goes, as a path for reports.
    std::string ChildPath() const {
        if (open_.empty()) return {};
        const Json& parent = *open_.back();
        // An array's size is the index its next element will get: with two elements in "list" the
        // path is "list[2]".
        if (parent.is_array()) return openPaths_.back() + "[" + std::to_string(parent.size()) + "]";
        return openPaths_.back().empty() ? pendingKey_ : openPaths_.back() + "." + pendingKey_;
    }

    void Duplicate(const std::string& name) {
        ++document_.duplicateCount;
        std::vector<std::string>& named = document_.duplicateKeys;
        // Past eight names only the count goes on rising. A key given three times adds two to the
        // count but one name.
        if (named.size() >= JsonDocument::NamedDuplicates) return;
        std::string path = openPaths_.back().empty() ? name : openPaths_.back() + "." + name;
        if (std::find(named.begin(), named.end(), path) == named.end()) named.push_back(std::move(path));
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
        // Makes the slot for a new key and finds the old one for a repeated key, whose earlier
        // value is then overwritten.
        Json& slot = parent[pendingKey_];
        slot = std::move(value);
        return &slot;
    }

    bool Value(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // Checked before anything is placed: with maxDepth 32, the 32nd container opens while 31
        // are open, and the 33rd is refused.
        if (open_.size() >= limits_.maxDepth)
            return Fail("it is nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
        // Taken before Place, which adds the container to its parent; afterwards an array's size
        // would name an index one too high.
        std::string path = ChildPath();
        open_.push_back(Place(std::move(container)));
        openPaths_.push_back(std::move(path));
        return true;
    }

    bool Close() {
        open_.pop_back();
        openPaths_.pop_back();
        return true;
    }

    const JsonLimits& limits_;
    JsonDocument& document_;
    Json root_;
    // Pointers stay valid: only the innermost open container grows.
    std::vector<Json*> open_;
    std::vector<std::string> openPaths_;
    std::string pendingKey_;
};

}  // namespace

std::string JsonDocument::DuplicateKeysText() const {
    if (duplicateCount == 0) return {};
    std::string text = "keys that come more than once (the last of each counts): ";
    for (std::size_t i = 0; i < duplicateKeys.size(); ++i) text += (i == 0 ? "" : ", ") + duplicateKeys[i];
    if (duplicateKeys.size() == NamedDuplicates) text += ", ...";
    return text + " (" + std::to_string(duplicateCount) + (duplicateCount == 1 ? " repeat)" : " repeats)");
}

bool IsJsonFloat(const Json& value) {
    if (!value.is_number()) return false;
    // Compared as a double, which can hold values past the float range: 1e39 is turned down here
    // before it is narrowed.
    const auto number = value.get<double>();
    return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
}

JsonDocument ParseJsonBounded(std::string_view text, const JsonLimits& limits) {
    JsonDocument document;
    if (text.size() > limits.maxBytes) {
        document.refusal = "it holds " + std::to_string(text.size()) + " bytes, more than the " +
                           std::to_string(limits.maxBytes) + " allowed";
        return document;
    }
    BoundedBuilder builder(limits, document);
    // On failure the half-built tree goes with the builder and value stays empty, though repeats
    // met before the refusal remain listed.
    if (Json::sax_parse(text, &builder)) document.value = builder.TakeResult();
    return document;
}

}  // namespace engine
