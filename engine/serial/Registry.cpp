/*
 * Keeps each class entry in one owning list and indexes it by name, by C++ type and in
 * registration order, with lookups that return null when nothing matches.
 */
#include "engine/serial/Registry.h"

#include <string>

#include "engine/platform/TypeName.h"
#include "engine/serial/SerialError.h"

namespace engine::serial {

const ClassInfo* Registry::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const ClassInfo* Registry::Find(std::type_index type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

const ClassInfo& Registry::ClassOf(const Saved& object) const {
    if (const ClassInfo* info = Find(typeid(object))) return *info;
    throw SerialError("an object of unregistered class " + ReadableTypeName(typeid(object)));
}

const ClassInfo& Registry::Add(std::unique_ptr<ClassInfo> info) {
    if (info->Name().empty()) throw SerialError("a saved class needs a name");
    if (Find(info->Name()))
        throw SerialError("two classes are registered under the name '" + std::string(info->Name()) + "'");
    // Refers to the heap object, so it stays valid when the unique_ptr is moved below. The keys of
    // byName_ are views of the entry's own name, so entries must live as long as the map.
    const ClassInfo& added = *info;
    byName_.emplace(added.Name(), &added);
    byType_.emplace(added.Type(), &added);
    ordered_.push_back(&added);
    classes_.push_back(std::move(info));
    return added;
}

}  // namespace engine::serial
