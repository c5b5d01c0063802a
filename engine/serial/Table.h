#pragma once
// Field tables: each saved class lists, beside its members, its saved base class and its fields. SAVED_TABLE
// saves the class under its own name and SAVED_FIELD each field under its member's own name, so neither can drift
// from the code: both names are part of the save format. The member's type decides how it is saved;
// std::weak_ptr members are non-owning back links, std::shared_ptr members own what they point at.
//
//     struct MachineState : SceneObjectState {
//         std::string itemId;
//         float processedTime = 0.0f;
//         static constexpr auto Fields = SAVED_TABLE(MachineState, SceneObjectState,
//             SAVED_FIELD(MachineState, itemId),
//             SAVED_FIELD(MachineState, processedTime));
//     };
//
// The base's fields come first on their own (from SceneObjectState::Fields); a class without a saved base names
// engine::serial::Saved. Members left out of the table are not saved and start as the default constructor leaves
// them. Two versions of one saved class are two classes of that name in different namespaces.
#include <string_view>
#include <tuple>

#include "engine/serial/Saved.h"

namespace engine::serial {

template <class C, class M>
struct FieldDecl {
    std::string_view name;
    M C::*member;
};

template <class T, class B, class... Fs>
struct TableOf {
    using Class = T;
    using Base = B;
    std::string_view name;
    std::tuple<Fs...> fields;
};

namespace detail {

// The saved class name is the class's plain name; a qualified one would tie the format to a namespace.
consteval std::string_view PlainName(std::string_view name) {
    for (const char c : name)
        if (!(c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            throw "SAVED_TABLE names the class unqualified, as inside its own body";
    return name;
}

// Reached only through the macros below, which take the names from the code.
template <class C, class M>
constexpr FieldDecl<C, M> NamedField(std::string_view name, M C::*member) {
    return {name, member};
}

template <class T, class B, class... Fs>
constexpr TableOf<T, B, Fs...> NamedTable(std::string_view name, Fs... fields) {
    return {name, {fields...}};
}

}  // namespace detail
}  // namespace engine::serial

// Base is the saved base whose fields come first.
#define SAVED_TABLE(Class, Base, ...) \
    ::engine::serial::detail::NamedTable<Class, Base>(::engine::serial::detail::PlainName(#Class) \
                                                      __VA_OPT__(, ) __VA_ARGS__)
#define SAVED_FIELD(Class, member) ::engine::serial::detail::NamedField(#member, &Class::member)
