/*
 * Checks descriptions before they enter the one static table, and looks them up there.
 */
#include "engine/form/WindowDescriptions.h"

#include <utility>

#include "engine/log/Log.h"

namespace engine::form {

void WindowDescriptions::Register(std::string name, Describe describe) {
    if (name.empty() || !describe) {
        Log::Error("WindowDescriptions: refused a description without a name or a function ('" + name + "')");
        return;
    }
    table_.insert_or_assign(std::move(name), std::move(describe));
}

const WindowDescriptions::Describe* WindowDescriptions::Find(std::string_view name) {
    const auto found = table_.find(name);
    // The pointer leads into the table: other registrations leave it valid, Clear does not.
    return found == table_.end() ? nullptr : &found->second;
}

}  // namespace engine::form
