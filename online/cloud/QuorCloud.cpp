/*
 * Holds the signed-in identity in one lazily built object and mirrors its id in the preferences.
 * Authenticate parks a callback and opens the login window, which later reports back through the
 * success or failure method. Whichever comes first takes the callback out, so one sign-in gets one
 * answer. The user name is not stored, so after a restart only the id is known.
 */
#include "online/cloud/QuorCloud.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/utils/DebugQuor.h"
#include "engine/prefs/Preferences.h"
#include "online/cloud/QuorCloudWindowController.h"

namespace {

std::unique_ptr<QuorCloud>& Slot() {
    static std::unique_ptr<QuorCloud> account;
    return account;
}

}  // namespace

QuorCloud& QuorCloud::Instance() {
    // The constructor is private, so std::make_unique could not call it.
    if (!Slot()) Slot().reset(new QuorCloud());
    return *Slot();
}

// Destroys the object, so references from Instance() must not be kept across it. A waiting
// callback is discarded uncalled; the stored id stays in the preferences.
void QuorCloud::ResetStatics() { Slot().reset(); }

bool QuorCloud::IsUsableCloudId(std::string_view cloudId) {
    return !cloudId.empty() && cloudId.size() <= MAX_CLOUD_ID_LENGTH &&
           std::none_of(cloudId.begin(), cloudId.end(), [](char c) {
               // Where char is signed, bytes from 0x80 up would be negative and count as below
               // 0x20; the cast lets UTF-8 text pass. Length is counted in bytes: 128 pass, 129 do
               // not.
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7F;
           });
}

QuorCloud::QuorCloud() {
    std::string stored = engine::Preferences::GetString(USER_ID_PREFS_KEY);
    if (stored.empty()) return;
    if (IsUsableCloudId(stored)) {
        userId_ = std::move(stored);
        return;
    }
    DebugQuor::LogWarning("QuorCloud | the stored cloud id is no id: nobody is signed in");
    // Overwritten so that the next start does not meet the same bad value again.
    engine::Preferences::SetString(USER_ID_PREFS_KEY, "");
}

void QuorCloud::Authenticate(AuthenticateCallback onAuthenticate) {
    // Stored before the window opens, since the failure branch below answers at once and needs it.
    // A callback still waiting from an earlier call is replaced.
    onAuthenticate_ = std::move(onAuthenticate);
    if (QuorCloudWindowController* window = QuorCloudWindowController::Instance())
        window->Show();
    else
        OnAuthentificationFailed("no login window");
}

void QuorCloud::OnAuthentificationSuccess(std::string userId, std::string userName, const std::string& message) {
    if (!IsUsableCloudId(userId)) {
        DebugQuor::LogWarning("QuorCloud | the server's cloud id is no id: nobody is signed in");
        OnAuthentificationFailed("no cloud id");
        return;
    }
    userId_ = std::move(userId);
    userName_ = std::move(userName);
    engine::Preferences::SetString(USER_ID_PREFS_KEY, userId_);
    // Emptied before it is called, so a callback that starts a new sign-in does not have its new
    // callback wiped. The id is already saved by then.
    if (AuthenticateCallback callback = std::exchange(onAuthenticate_, nullptr)) callback(true, message);
}

void QuorCloud::OnAuthentificationFailed(const std::string& message) {
    if (AuthenticateCallback callback = std::exchange(onAuthenticate_, nullptr)) callback(false, message);
}

void QuorCloud::SignOut() {
    userId_.clear();
    userName_.clear();
    engine::Preferences::SetString(USER_ID_PREFS_KEY, "");
}
