/*
 * Gives each test a temporary data folder and fixed deployment addresses, so what the service
 * reads and stores stays within that test. The constructor installs the addresses before a test
 * body can create a manager.
 */
#pragma once
// A world with its own data folder, known deployment settings and a fresh remote-configuration service, and helpers
// to write the remote document the service reads.
#include <fstream>
#include <string>

#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/RemoteConfigService.h"
#include "engine/object/GameObject.h"
#include "engine/platform/TempFolder.h"
#include "engine/prefs/DataFolder.h"
#include "tests/support/GameTest.h"

namespace core::testing {

class RemoteConfigTest : public joinery::testing::GameTest {
protected:
    RemoteConfigTest() {
        DeploymentSettings deployment;
        // The four addresses differ, so a test can tell from a value which setting it came from.
        deployment.serverNameURL = "https://main.test/";
        deployment.timeServerUrlReserve = "https://reserve.test/";
        deployment.fallbackURL = "https://site.test/";
        deployment.amazonAppstoreUrl = "https://store.test/joinery";
        DeploymentSettings::Install(deployment);
    }

    void WriteDocument(const std::string& json) {
        std::ofstream(dataFolder.Path() / RemoteConfigService::DOCUMENT_FILE_NAME) << json;
    }
    void RemoveDocument() { std::filesystem::remove(dataFolder.Path() / RemoteConfigService::DOCUMENT_FILE_NAME); }

    // The component gets the service by reference, so the service must outlive it.
    RemoteConfigManager& MakeManager(RemoteConfigService& of) {
        return engine::GameObject::Create("remote config").AddComponent<RemoteConfigManager>(of);
    }

    engine::TempFolder dataFolder;
    // Declared after the folder whose path it needs, and therefore destroyed before that folder.
    engine::DataFolder::Binding dataFolderBinding = engine::DataFolder::Use(dataFolder.Path());
    RemoteConfigService service;
};

}  // namespace core::testing
