#pragma once
// How one member type is saved: Codec<M> writes a value as CBOR and reads it back, tells a blank value, and makes a
// non-blank sample for the registry-wide round-trip check. A member type without a codec does not compile.
//
// Encoded forms: booleans, integers, floating-point numbers and strings as themselves, lists as lists, and the
// rest as tagged lists of their parts (links, dictionaries, vectors, date-times; GraphFormat lists the tags), so
// a value saved as one type never reads as another. Data of the first format version wrote those as records with
// fixed keys, which still read.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/serial/CborIn.h"
#include "engine/serial/CborOut.h"
#include "engine/serial/Saved.h"

namespace engine::serial {

template <class M, class Enable = void>
struct Codec;

// Numbers the objects a writer reaches; a link is written as its object's number.
class WriteContext {
public:
    virtual std::uint64_t Reference(const Saved& target, bool owning) = 0;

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

// Resolves a written object number to the object already created for it; throws unless `target` accepts it.
class ReadContext {
public:
    virtual std::shared_ptr<Saved> Resolve(std::uint64_t number, const LinkTarget& target) = 0;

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

// Throws "expected <expected>, found <kind of the next item>".
[[noreturn]] void ThrowMismatch(std::string_view expected, const CborIn& in);

// Reads a record of the first format version with exactly `keys`, in any order; calls part(i) with the cursor on
// the value of keys[i]. Throws naming `expected` for anything else.
template <std::size_t N, class Part>
void ReadRecord(CborIn& in, const std::array<std::string_view, N>& keys, std::string_view expected, Part&& part) {
    if (in.Peek() != CborIn::Kind::Record) ThrowMismatch(expected, in);
    const std::size_t at = in.Position();
    std::array<std::size_t, N> places{};
    std::array<bool, N> seen{};
    bool whole = in.Record() == N;
    for (std::size_t m = 0; whole && m < N; ++m) {
        if (in.Peek() != CborIn::Kind::Text) {
            whole = false;
            break;
        }
        const std::string_view key = in.Text();
        std::size_t i = 0;
        while (i < N && keys[i] != key) ++i;
        if (i == N || seen[i]) {
            whole = false;
            break;
        }
        seen[i] = true;
        places[i] = in.Position();
        in.Skip();
    }
    if (!whole) {
        in.Seek(at);
        ThrowMismatch(expected, in);
    }
    const std::size_t end = in.Position();
    for (std::size_t i = 0; i < N; ++i) {
        in.Seek(places[i]);
        part(i);
    }
    in.Seek(end);
}

// True, with the tag read, when the next item is a tagged item of `tag`.
inline bool TakeTag(CborIn& in, std::uint64_t tag) {
    if (in.Peek() != CborIn::Kind::Tag || in.PeekTag() != tag) return false;
    in.Tag();
    return true;
}

// Reads a value of N parts written as `tag` over the list of its parts, or as the first format version's record
// with exactly `keys`; calls part(i) with the cursor on the i-th part.
template <std::size_t N, class Part>
void ReadParts(CborIn& in, std::uint64_t tag, const std::array<std::string_view, N>& keys, std::string_view expected,
               Part&& part) {
    const std::size_t at = in.Position();
    if (!TakeTag(in, tag)) return ReadRecord(in, keys, expected, part);
    if (in.Peek() != CborIn::Kind::List || in.List() != N) {
        in.Seek(at);
        ThrowMismatch(expected, in);
    }
    for (std::size_t i = 0; i < N; ++i) part(i);
}

}  // namespace engine::serial
