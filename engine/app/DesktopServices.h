#pragma once
// The desktop's browser and mail program. Addresses are handed to whatever opener is bound: the window's (SDL, never
// a shell) while a desktop window is open, none in headless runs, which log the address and open nothing, and a
// recording one in tests. The clipboard is engine::Clipboard.
#include <string>
#include <string_view>

#include "engine/object/ScopedBinding.h"

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address could not be opened (the opener logs why).
    virtual bool Open(const std::string& url) = 0;
};

class DesktopServices {
public:
    // Keeps its opener in force while it lives; bindings end in the reverse order they were made.
    using Binding = ScopedBinding<DesktopServices, UrlOpener*>;

    // The opener must outlive the binding.
    [[nodiscard]] static Binding Use(UrlOpener& opener);

    // Web and mail links only: links may come from the server's configuration, and other schemes could start any
    // program the desktop has registered for them. A refused or failed link is logged and answers false.
    static bool OpenUrl(const std::string& url);
    // "http://", "https://" or "mailto:" in any case.
    static bool IsOpenableUrl(std::string_view url);

private:
    friend Binding;
    static void Set(UrlOpener* opener) { bound_ = opener; }

    static inline UrlOpener* bound_ = nullptr;
};

}  // namespace engine
