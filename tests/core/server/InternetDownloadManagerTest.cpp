// File downloads into the download folder: success hands over to the follow-up, failure is logged and keeps the
// previous file, and the product-table download needs its site to be set.
#include "core/server/InternetDownloadManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string_view>

#include "core/settings/DeploymentSettings.h"
#include "engine/object/GameObject.h"
#include "tests/core/server/OnlineTest.h"

namespace core::testing {
namespace {

using joinery::testing::AnswerWith;
using joinery::testing::NotFound;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class InternetDownloadManagerTest : public OnlineTest {
protected:
    InternetDownloadManager& manager =
        engine::GameObject::Create("downloads").AddComponent<InternetDownloadManager>();
    int processed = 0;

    void Download(const std::string& script, const std::string& fileName) {
        manager.StartCoroutine(manager.DownloadFileHttp(server.BaseUrl() + script, fileName, [this] { ++processed; }));
        ASSERT_TRUE(FramesUntil([&] { return client->RunningCount() == 0; }));
        Step(0.0f);
    }
};

TEST_F(InternetDownloadManagerTest, KeepsDownloadsInTheirOwnFolderOfTheDataFolder) {
    EXPECT_EQ(InternetDownloadManager::FilePath("FontMap.txt"), dataFolder.Path() / "downloadQEV" / "FontMap.txt");
    EXPECT_EQ(InternetDownloadManager::FilePath("..table.txt"), dataFolder.Path() / "downloadQEV" / "..table.txt");
    const std::string longest(InternetDownloadManager::MAX_FILE_NAME_LENGTH, 'a');
    EXPECT_EQ(InternetDownloadManager::FilePath(longest), dataFolder.Path() / "downloadQEV" / longest);
}

TEST_F(InternetDownloadManagerTest, ANameThatIsNotOnePlainFileNameHasNoPath) {
    using namespace std::string_view_literals;
    const std::string_view names[] = {
        "../escaped.txt", "..", ".", "", "orders/table.txt", "/etc/passwd", "orders\\table.txt",
        "table\0.txt"sv, "table\n.txt", "table\x7f.txt",
    };
    for (const std::string_view name : names) EXPECT_TRUE(InternetDownloadManager::FilePath(name).empty()) << name;
    EXPECT_TRUE(
        InternetDownloadManager::FilePath(std::string(InternetDownloadManager::MAX_FILE_NAME_LENGTH + 1, 'a')).empty());
}

TEST_F(InternetDownloadManagerTest, ARefusedNameIsLoggedAndNothingIsFetched) {
    server.Serve("table.csv", AnswerWith(200, "escaped"));
    manager.StartCoroutine(manager.DownloadFileHttp(server.BaseUrl() + "table.csv", "../escaped.txt", [this] {
        ++processed;
    }));
    Step(0.0f);

    EXPECT_TRUE(log.Contains("DownloadFileHttp() error | refused file name \"../escaped.txt\""));
    EXPECT_EQ(client->RunningCount(), 0u);
    EXPECT_TRUE(server.Requests("table.csv").empty());
    EXPECT_EQ(processed, 0);
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "escaped.txt"));
}

TEST_F(InternetDownloadManagerTest, ASuccessfulDownloadReplacesTheFileAndRunsTheFollowUp) {
    server.Serve("table.csv", AnswerWith(200, "old"));
    Download("table.csv", "table.txt");
    server.Serve("table.csv", AnswerWith(200, "id;price\n7;120\n"));
    Download("table.csv", "table.txt");

    EXPECT_EQ(ReadFile(InternetDownloadManager::FilePath("table.txt")), "id;price\n7;120\n");
    EXPECT_EQ(processed, 2);
    EXPECT_EQ(server.Requests("table.csv").at(0).method, "GET");
}

TEST_F(InternetDownloadManagerTest, AFailedDownloadIsLoggedAndSkipsTheFollowUp) {
    server.Serve("table.csv", AnswerWith(200, "kept"));
    Download("table.csv", "table.txt");
    server.Serve("table.csv", NotFound());
    Download("table.csv", "table.txt");

    EXPECT_EQ(processed, 1);
    EXPECT_EQ(ReadFile(InternetDownloadManager::FilePath("table.txt")), "kept");
    EXPECT_TRUE(log.Contains("InternetDownloadManager.DownloadFileHttp() error | HTTP 404"));
}

TEST_F(InternetDownloadManagerTest, TheProductTableIsDownloadedOnlyFromAConfiguredAddress) {
    DeploymentSettings::Install({});
    bool reloaded = false;
    manager.onOrderFileDownloaded = [&] { reloaded = true; };
    manager.DownloadOrderFile();
    EXPECT_TRUE(log.Contains("no product table address is set"));
    EXPECT_EQ(client->RunningCount(), 0u);

    server.Serve("orders/OrderList.csv", AnswerWith(200, "id;name\n"));
    DeploymentSettings deployment;
    deployment.orderFileUrl = server.BaseUrl() + "orders/OrderList.csv";
    DeploymentSettings::Install(deployment);
    manager.DownloadOrderFile();
    ASSERT_TRUE(FramesUntil([&] { return reloaded; }));
    EXPECT_EQ(ReadFile(InternetDownloadManager::FilePath("FontMap.txt")), "id;name\n");
}

}  // namespace
}  // namespace core::testing
