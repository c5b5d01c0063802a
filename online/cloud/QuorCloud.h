#pragma once
// The game's own cloud account: the cloud id the server gave for an e-mail and password, kept in the device's
// preferences, which signs the player in on every start until he signs out. The id is the only identity "user.php"
// receives, so it is never logged or shown. An id that is empty, over MAX_CLOUD_ID_LENGTH characters or holds a
// control character is no id: the server's reply carrying one signs nobody in, and a stored one is dropped (logged).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QuorCloud {
public:
    enum class ServerRequestType : std::int32_t { None = 0, Registration = 1, Login = 2 };

    static constexpr std::string_view USER_ID_PREFS_KEY = "QUORCLOUD_USER_ID_PREFS_KEY";
    static constexpr std::string_view CLOUD_FILE_NAME = "cloud.php";
    static constexpr std::size_t MAX_CLOUD_ID_LENGTH = 128;

    // (success, message).
    using AuthenticateCallback = std::function<void(bool success, const std::string& message)>;

    // The one account, read from the preferences when first used.
    static QuorCloud& Instance();
    // The account as at start-up, read again on next use; ResetOnlineState calls it.
    static void ResetStatics();

    static bool IsUsableCloudId(std::string_view cloudId);

    const std::string& userId() const { return userId_; }
    const std::string& UserName() const { return userName_; }
    bool Authenticated() const { return !userId_.empty(); }

    // Remembers the callback for the window's answer.
    void Authenticate(AuthenticateCallback onAuthenticate);
    // Stores the id and tells the waiting callback; an id that is no id fails the sign-in instead.
    void OnAuthentificationSuccess(std::string userId, std::string userName, const std::string& message);
    void OnAuthentificationFailed(const std::string& message);
    void SignOut();

private:
    QuorCloud();

    std::string userId_;
    std::string userName_;
    AuthenticateCallback onAuthenticate_;
};
