#include "online/sync/CloudSaveManager.h"

#include <memory>

#include "online/gs/GSManager.h"

namespace {

std::unique_ptr<CloudSaveManager>& Slot() {
    static std::unique_ptr<CloudSaveManager> manager;
    return manager;
}

}  // namespace

CloudSaveManager& CloudSaveManager::Instance() {
    if (!Slot()) Slot() = std::make_unique<CloudSaveManager>();
    return *Slot();
}

void CloudSaveManager::ResetStatics() { Slot().reset(); }

void CloudSaveManager::Init(bool checkLoginProcess, bool checkLaterLoginRequest) {
    GSManager::Instance().ValidateUserStatus(true, checkLoginProcess, checkLaterLoginRequest);
}
