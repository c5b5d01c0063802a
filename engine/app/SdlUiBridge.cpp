/*
 * Connects the UI to SDL for as long as the bridge lives: text input, the clipboard and the
 * opening of links. The constructor sets up all three, and the destructor takes them back.
 */
#include "engine/app/SdlUiBridge.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyCode.h"

namespace engine {
namespace {

// The UI names keys by SDL's codes without including SDL.
static_assert(KeyCode::Backspace == SDLK_BACKSPACE && KeyCode::Delete == SDLK_DELETE);
// Key events carry SDL's codes unchanged, so a code that differed would leave its key without
// effect in the UI; here it stops the build instead.
static_assert(KeyCode::Return == SDLK_RETURN && KeyCode::KeypadEnter == SDLK_KP_ENTER &&
              KeyCode::Escape == SDLK_ESCAPE && KeyCode::Back == SDLK_AC_BACK);
static_assert(KeyCode::Tab == SDLK_TAB && KeyCode::A == SDLK_a && KeyCode::C == SDLK_c && KeyCode::V == SDLK_v &&
              KeyCode::X == SDLK_x);
static_assert(KeyCode::Left == SDLK_LEFT && KeyCode::Right == SDLK_RIGHT && KeyCode::Up == SDLK_UP &&
              KeyCode::Down == SDLK_DOWN && KeyCode::Home == SDLK_HOME && KeyCode::End == SDLK_END);
static_assert(KeyCode::LeftShift == SDLK_LSHIFT && KeyCode::RightShift == SDLK_RSHIFT &&
              KeyCode::LeftControl == SDLK_LCTRL && KeyCode::RightControl == SDLK_RCTRL &&
              KeyCode::LeftGui == SDLK_LGUI && KeyCode::RightGui == SDLK_RGUI);

class SdlClipboard final : public Clipboard {
public:
    std::string GetText() override {
        // SDL hands over memory that the caller must free, so the text is copied first. A null
        // result becomes an empty string, since a std::string cannot be made from null.
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    }
    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

void SwitchTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace

SdlUiBridge::SdlUiBridge() {
    // Applies the wish as it stands now; the subscription below serves the later changes.
    SwitchTextInput(EventSystem::Current().WantsTextInput());
    textInputToken_ = EventSystem::Current().TextInputWanted().Subscribe(SwitchTextInput);
    Clipboard::Install(std::make_shared<SdlClipboard>());
    openerBinding_.emplace(DesktopServices::Use(opener_));
}

// SdlBackend's Window declares its bridge after the video session, so this runs while SDL video is
// still up.
SdlUiBridge::~SdlUiBridge() {
    EventSystem::Current().TextInputWanted().Unsubscribe(textInputToken_);
    Clipboard::Install(nullptr);
    openerBinding_.reset();
}

// SDL starts the desktop's opener program with the address as its one argument; no shell reads it.
bool SdlUiBridge::SdlUrlOpener::Open(const std::string& url) {
    // 0 means that the request was handed on, not that a page was shown.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("The link cannot be opened (" + std::string(SDL_GetError()) + "): " + url);
    return false;
}

}  // namespace engine
