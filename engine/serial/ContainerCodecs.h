/*
 * Each codec here handles its own framing and passes the parts to the codecs of its element types,
 * so nested containers work by recursion through Codec. Reading checks the item's kind first, then
 * builds each part in a fresh local and moves it into the container once it has been read whole.
 * The shared contexts pass through unchanged, which lets links at any depth resolve. Errors gain
 * the position at each level on the way out.
 */
#pragma once
// Codecs of lists, the game's dictionary (entries in enumeration order) and optional values (null when empty).
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/Codec.h"
#include "engine/serial/Dictionary.h"
#include "engine/serial/GraphFormat.h"
#include "engine/serial/SerialError.h"

namespace engine::serial {

template <class T>
struct Codec<std::vector<T>> {
    static std::string Describe() { return "list of " + Codec<T>::Describe(); }
    static void Write(const std::vector<T>& value, CborOut& out, WriteContext& context) {
        out.Array(value.size());
        for (const auto& element : value) Codec<T>::Write(element, out, context);
    }
    static void Read(std::vector<T>& value, CborIn& in, ReadContext& context) {
        if (in.Peek() != CborIn::Kind::List) ThrowMismatch(Describe(), in);
        const std::uint64_t count = in.List();
        // Cleared only after the kind check, so a mismatch leaves the old elements, while a
        // failing element leaves those read before it.
        value.clear();
        value.reserve(static_cast<std::size_t>(count));
        for (std::uint64_t i = 0; i < count; ++i) {
            T element{};
            try {
                Codec<T>::Read(element, in, context);
            } catch (const SerialError& error) {
                // Prefixes add up from the outside in: a bad item in a list of lists reads
                // "element 2: element 0: expected ...".
                throw SerialError("element " + std::to_string(i) + ": " + error.what());
            }
            value.push_back(std::move(element));
        }
    }
    // Only the length counts: a list holding one blank element is not blank.
    static bool IsBlank(const std::vector<T>& value) { return value.empty(); }
    static std::vector<T> Sample(SampleContext& context) {
        std::vector<T> value;
        value.push_back(Codec<T>::Sample(context));
        return value;
    }
};

// The list [key, value, key, value, ...] under its tag (the first format version: the record {"dict": [...]});
// reading adds the entries in that order.
template <class K, class V, class Hash, class Equal>
struct Codec<Dictionary<K, V, Hash, Equal>> {
    using Type = Dictionary<K, V, Hash, Equal>;

    static std::string Describe() { return "dictionary of " + Codec<K>::Describe() + " to " + Codec<V>::Describe(); }
    static void Write(const Type& value, CborOut& out, WriteContext& context) {
        out.Tag(GraphFormat::DictionaryTag);
        // Counts items, not entries: 3 entries announce 6.
        out.Array(2 * value.Count());
        for (const auto& [key, mapped] : value) {
            Codec<K>::Write(key, out, context);
            Codec<V>::Write(mapped, out, context);
        }
    }
    static void Read(Type& value, CborIn& in, ReadContext& context) {
        if (TakeTag(in, GraphFormat::DictionaryTag)) return ReadEntries(value, in, context);
        static constexpr std::array<std::string_view, 1> Keys{"dict"};
        // ReadRecord puts the cursor on the value of "dict", an untagged list laid out like the
        // tagged one, so both forms share ReadEntries.
        ReadRecord(in, Keys, Describe(), [&](std::size_t) { ReadEntries(value, in, context); });
    }
    static bool IsBlank(const Type& value) { return value.Count() == 0; }
    static Type Sample(SampleContext& context) {
        Type value;
        value.Add(Codec<K>::Sample(context), Codec<V>::Sample(context));
        return value;
    }

private:
    static void ReadEntries(Type& value, CborIn& in, ReadContext& context) {
        if (in.Peek() != CborIn::Kind::List) ThrowMismatch("a list of keys and values", in);
        const std::size_t at = in.Position();
        const std::uint64_t items = in.List();
        if (items % 2 != 0) {
            // The list head is already read; going back makes the error name the list instead of
            // its first item.
            in.Seek(at);
            ThrowMismatch("a list of keys and values", in);
        }
        value.Clear();
        for (std::uint64_t i = 0; i < items; i += 2) {
            K key{};
            V mapped{};
            try {
                Codec<K>::Read(key, in, context);
                Codec<V>::Read(mapped, in, context);
            } catch (const SerialError& error) {
                // i steps over keys and values together, so a failure at i = 4 is reported as
                // entry 2.
                throw SerialError("entry " + std::to_string(i / 2) + ": " + error.what());
            }
            // Tested before Add, which would throw std::invalid_argument instead of a SerialError
            // with the entry's number.
            if (value.ContainsKey(key)) throw SerialError("entry " + std::to_string(i / 2) + ": a duplicate key");
            value.Add(key, std::move(mapped));
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static std::string Describe() { return "optional " + Codec<T>::Describe(); }
    static void Write(const std::optional<T>& value, CborOut& out, WriteContext& context) {
        if (value)
            Codec<T>::Write(*value, out, context);
        else
            out.Null();
    }
    static void Read(std::optional<T>& value, CborIn& in, ReadContext& context) {
        if (in.Peek() == CborIn::Kind::Null) {
            in.Null();
            value.reset();
            return;
        }
        // The old value stays in place if reading the new one throws.
        T present{};
        Codec<T>::Read(present, in, context);
        value = std::move(present);
    }
    // A present value is never blank, even when it is zero or empty itself.
    static bool IsBlank(const std::optional<T>& value) { return !value; }
    static std::optional<T> Sample(SampleContext& context) { return Codec<T>::Sample(context); }
};

}  // namespace engine::serial
