#include "engine/serial/Registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/serial/SerialError.h"

namespace engine::serial {
namespace {

// The C++ name of a type, for messages about classes that have no saved name.
std::string ReadableName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 ? name.get() : type.name();
}

}  // namespace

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
    throw SerialError("an object of unregistered class " + ReadableName(typeid(object)));
}

const ClassInfo& Registry::Add(std::unique_ptr<ClassInfo> info) {
    if (info->Name().empty()) throw SerialError("a saved class needs a name");
    if (Find(info->Name()))
        throw SerialError("two classes are registered under the name '" + std::string(info->Name()) + "'");
    const ClassInfo& added = *info;
    byName_.emplace(added.Name(), &added);
    byType_.emplace(added.Type(), &added);
    ordered_.push_back(&added);
    classes_.push_back(std::move(info));
    return added;
}

}  // namespace engine::serial
