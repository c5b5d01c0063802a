#pragma once
// How one member type is saved: Codec<M> turns a value into its encoded form and back, tells a blank value, and
// makes a non-blank sample for the registry-wide round-trip check. A member type without a codec does not compile.
//
// Encoded forms: booleans, integers, floating-point numbers and strings as themselves, lists as lists, and the
// rest as records with fixed keys (links, dictionaries, vectors, date-times); a record must have exactly its keys,
// so a value saved as one type never reads as another.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/serial/Saved.h"

namespace engine::serial {

using Json = nlohmann::json;

template <class M, class Enable = void>
struct Codec;

// Numbers the objects a writer reaches; a link is written as a reference to its object's number.
class WriteContext {
public:
    virtual Json Reference(const Saved& target, bool owning) = 0;

protected:
    ~WriteContext() = default;
};

// What a link member accepts: the declared class (its saved name, and a test of an object's dynamic class) and
// whether the link owns its target.
struct LinkTarget {
    std::string_view name;
    bool (*accepts)(const Saved&);
    bool owning;
};

// Resolves a written reference to the object already created for it; throws unless `target` accepts it.
class ReadContext {
public:
    virtual std::shared_ptr<Saved> Resolve(const Json& reference, const LinkTarget& target) = 0;

protected:
    ~ReadContext() = default;
};

// Supplies objects for sample links declared as `declared` (saved as `name`): a blank object of a creatable class
// of that kind, and the root of the graph being filled (for back links). Both throw SerialError when no registered
// class could ever fill the link, so the check reports it instead of leaving the link blank.
class SampleContext {
public:
    virtual std::shared_ptr<Saved> SampleObject(std::type_index declared, std::string_view name) = 0;
    virtual std::shared_ptr<Saved> Root(std::type_index declared, std::string_view name) = 0;

protected:
    ~SampleContext() = default;
};

// What an encoded value is, for messages.
std::string_view KindName(const Json& value);

// Throws "expected <expected>, found <kind of value>".
[[noreturn]] void ThrowMismatch(std::string_view expected, const Json& value);

// Checks that `value` is a record with exactly `keys` and returns it; otherwise throws naming `expected`.
const Json& ExpectRecord(const Json& value, std::initializer_list<std::string_view> keys, std::string_view expected);

}  // namespace engine::serial
