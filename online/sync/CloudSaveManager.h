#pragma once
// The cloud save's keeper. So far its start: the sign-in's status check it runs at game start and when the cloud
// save is switched on.
class CloudSaveManager {
public:
    static CloudSaveManager& Instance();
    // The next use makes it again; ResetOnlineState calls it.
    static void ResetStatics();
    virtual ~CloudSaveManager() = default;

    // At start (true, true); on enabling the cloud save (false, false).
    virtual void Init(bool checkLoginProcess, bool checkLaterLoginRequest);
};
