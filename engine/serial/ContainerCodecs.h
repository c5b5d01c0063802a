#pragma once
// Codecs of lists, the game's dictionary (entries in enumeration order) and optional values (null when empty).
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/Codec.h"
#include "engine/serial/Dictionary.h"
#include "engine/serial/SerialError.h"

namespace engine::serial {

template <class T>
struct Codec<std::vector<T>> {
    static std::string Describe() { return "list of " + Codec<T>::Describe(); }
    static Json Write(const std::vector<T>& value, WriteContext& context) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(Codec<T>::Write(element, context));
        return list;
    }
    static void Read(std::vector<T>& value, const Json& json, ReadContext& context) {
        if (!json.is_array()) ThrowMismatch(Describe(), json);
        value.clear();
        value.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            T element{};
            try {
                Codec<T>::Read(element, json[i], context);
            } catch (const SerialError& error) {
                throw SerialError("element " + std::to_string(i) + ": " + error.what());
            }
            value.push_back(std::move(element));
        }
    }
    static bool IsBlank(const std::vector<T>& value) { return value.empty(); }
    static std::vector<T> Sample(SampleContext& context) {
        std::vector<T> value;
        value.push_back(Codec<T>::Sample(context));
        return value;
    }
};

// A record {"dict": [key, value, key, value, ...]}; reading adds the entries in that order.
template <class K, class V, class Hash, class Equal>
struct Codec<Dictionary<K, V, Hash, Equal>> {
    using Type = Dictionary<K, V, Hash, Equal>;

    static std::string Describe() { return "dictionary of " + Codec<K>::Describe() + " to " + Codec<V>::Describe(); }
    static Json Write(const Type& value, WriteContext& context) {
        Json entries = Json::array();
        for (const auto& [key, mapped] : value) {
            entries.push_back(Codec<K>::Write(key, context));
            entries.push_back(Codec<V>::Write(mapped, context));
        }
        return {{"dict", std::move(entries)}};
    }
    static void Read(Type& value, const Json& json, ReadContext& context) {
        const Json& entries = ExpectRecord(json, {"dict"}, Describe()).at("dict");
        if (!entries.is_array() || entries.size() % 2 != 0) ThrowMismatch("a list of keys and values", entries);
        value.Clear();
        for (std::size_t i = 0; i < entries.size(); i += 2) {
            K key{};
            V mapped{};
            try {
                Codec<K>::Read(key, entries[i], context);
                Codec<V>::Read(mapped, entries[i + 1], context);
            } catch (const SerialError& error) {
                throw SerialError("entry " + std::to_string(i / 2) + ": " + error.what());
            }
            if (value.ContainsKey(key)) throw SerialError("entry " + std::to_string(i / 2) + ": a duplicate key");
            value.Add(key, std::move(mapped));
        }
    }
    static bool IsBlank(const Type& value) { return value.Count() == 0; }
    static Type Sample(SampleContext& context) {
        Type value;
        value.Add(Codec<K>::Sample(context), Codec<V>::Sample(context));
        return value;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static std::string Describe() { return "optional " + Codec<T>::Describe(); }
    static Json Write(const std::optional<T>& value, WriteContext& context) {
        return value ? Codec<T>::Write(*value, context) : Json(nullptr);
    }
    static void Read(std::optional<T>& value, const Json& json, ReadContext& context) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        T present{};
        Codec<T>::Read(present, json, context);
        value = std::move(present);
    }
    static bool IsBlank(const std::optional<T>& value) { return !value; }
    static std::optional<T> Sample(SampleContext& context) { return Codec<T>::Sample(context); }
};

}  // namespace engine::serial
