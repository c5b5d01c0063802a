#pragma once
// The system clipboard as the UI sees it. The platform layer installs its own; until then, and in tests, a
// clipboard in memory serves.
#include <memory>
#include <string>

namespace engine {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() = 0;
    virtual void SetText(const std::string& text) = 0;

    static Clipboard& Current();
    // nullptr puts the in-memory clipboard back.
    static void Install(std::shared_ptr<Clipboard> clipboard);
};

class MemoryClipboard final : public Clipboard {
public:
    std::string GetText() override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace engine
