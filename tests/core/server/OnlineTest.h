#pragma once
// A world with the fake game server and a real HTTP client with short time-outs installed as the transport, and a
// data folder of its own.
#include <chrono>
#include <functional>
#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/platform/TempFolder.h"
#include "engine/prefs/DataFolder.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakeScripts.h"
#include "tests/support/GameTest.h"
#include "tests/support/PumpHttp.h"

namespace core::testing {

class OnlineTest : public joinery::testing::GameTest {
protected:
    OnlineTest() { engine::HttpTransport::Install(client); }
    void TearDown() override {
        GameTest::TearDown();
        engine::HttpTransport::Install(nullptr);
    }

    // Frames of no length until the condition holds, the network being given its time between them.
    bool FramesUntil(const std::function<bool()>& done) {
        return joinery::testing::PumpUntil(*client, done, [this] { Step(0.0f); });
    }

    // Generous, so that only a test that means to hit the time-out does; such a test installs a client of its own.
    std::shared_ptr<engine::HttpClient> client = std::make_shared<engine::HttpClient>(engine::HttpClientOptions{
        .connectTimeout = std::chrono::milliseconds(5000), .totalTimeout = std::chrono::milliseconds(5000)});
    joinery::testing::FakeGameServer server;
    engine::TempFolder dataFolder;
    engine::DataFolder::Binding dataFolderBinding = engine::DataFolder::Use(dataFolder.Path());
};

}  // namespace core::testing
