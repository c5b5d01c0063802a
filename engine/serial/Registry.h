#pragma once
// Saved classes by name and by C++ type. Only registered classes can be written, and the reader builds only
// registered classes, so a class name in the data never leads to an arbitrary construction.
//
//     registry.Register<MachineState>();   // also registers SceneObjectState, its saved base
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/serial/ClassInfo.h"
#include "engine/serial/Table.h"

namespace engine::serial {

class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Registers T under the name of T::Fields, after its saved base; registering a class again returns the
    // first entry. Throws SerialError when another class already has the name.
    template <class T>
    const ClassInfo& Register();

    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(std::type_index type) const;
    // The entry of the object's dynamic class; throws SerialError when that class is not registered.
    const ClassInfo& ClassOf(const Saved& object) const;
    // In registration order, bases before the classes derived from them.
    const std::vector<const ClassInfo*>& Classes() const { return ordered_; }

private:
    const ClassInfo& Add(std::unique_ptr<ClassInfo> info);

    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::vector<const ClassInfo*> ordered_;
    std::map<std::string_view, const ClassInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, const ClassInfo*> byType_;
};

template <class T>
const ClassInfo& Registry::Register() {
    static_assert(std::is_base_of_v<Saved, T>, "saved classes derive from engine::serial::Saved");
    using TableType = std::remove_cvref_t<decltype(T::Fields)>;
    static_assert(std::is_same_v<typename TableType::Class, T>,
                  "the class needs its own Fields table (T::Fields is a base's table or another class's)");
    using Base = typename TableType::Base;
    static_assert(std::is_base_of_v<Base, T>, "the table names a saved base that the class does not derive from");
    static_assert(std::is_abstract_v<T> || std::is_default_constructible_v<T>,
                  "saved classes need a default constructor that leaves them blank");

    if (const ClassInfo* known = Find(typeid(T))) return *known;
    const ClassInfo* base = nullptr;
    if constexpr (!std::is_same_v<Base, Saved>) base = &Register<Base>();

    ClassInfo::Factory factory = nullptr;
    if constexpr (!std::is_abstract_v<T>) factory = [] { return std::shared_ptr<Saved>(std::make_shared<T>()); };

    std::vector<std::unique_ptr<FieldBinding>> fields;
    std::apply(
        [&fields](const auto&... field) {
(fields.push_back(BindField<T>(field)), ...);
        },
        T::Fields.fields);
    return Add(std::make_unique<ClassInfo>(T::Fields.name, typeid(T), base, sizeof(T), factory, std::move(fields)));
}

}  // namespace engine::serial
