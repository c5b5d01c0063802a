/*
 * Holds the one shared clipboard in a function-local static, so there is a clipboard to return
 * from the first use on.
 */
#include "engine/ui/Clipboard.h"

namespace engine {
namespace {

std::shared_ptr<Clipboard>& Installed() {
    static std::shared_ptr<Clipboard> clipboard = std::make_shared<MemoryClipboard>();
    return clipboard;
}

}  // namespace

Clipboard& Clipboard::Current() { return *Installed(); }

void Clipboard::Install(std::shared_ptr<Clipboard> clipboard) {
    Installed() = clipboard ? std::move(clipboard) : std::make_shared<MemoryClipboard>();
}

}  // namespace engine
