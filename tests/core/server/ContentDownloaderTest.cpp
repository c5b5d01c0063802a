// Server lists of a tab: one request at a time, started on the next frame, a good answer handed over whole, an
// empty or failed one reported as an error, and an answer still in flight dropped when the tab goes away.
#include "core/server/ContentDownloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "tests/core/server/OnlineTest.h"
#include "ui/WindowTabContent.h"
#include "ui/content/WindowContentScrollVController.h"

namespace core::testing {
namespace {

using joinery::testing::AnswerWith;
using joinery::testing::Held;

// Stands in for a real list: it sends a fixed form and records what the base class hands it, so
// the tests count answers and errors. Download() only marks a request as needed; a later frame
// starts it, and its result ends in ProcessResponse or ShowRequestError. The tests therefore step
// frames by hand, and hold an answer at the server when they need a request caught in flight.
class ListDownloader final : public ContentDownloader {
public:
    engine::HttpForm BuildForm() override { return engine::HttpForm().Add("Method", "top"); }
    std::string GetUrl() override { return url; }
    void ProcessResponse(const std::string& response) override { responses.push_back(response); }
    void ShowRequestError() override { ++errors; }

    std::string url;
    std::vector<std::string> responses;
    int errors = 0;
};

class ContentDownloaderTest : public OnlineTest {
protected:
    ContentDownloaderTest() {
        engine::GameObject& object = engine::GameObject::Create("list");
        panel = &object.AddComponent<WindowContentScrollVController>();
        downloader = &object.AddComponent<ListDownloader>();
        downloader->url = server.BaseUrl() + "rating.php";
        // Runs one frame so that the new components are set up before a test asks for anything.
        Step(0.0f);
    }
    // Both flags are needed: right after Download() the request is wanted but not yet running, so
    // looking at isRequestRunned alone would report an answer before anything was sent.
    bool Answered() { return FramesUntil([this] { return !downloader->isRequestRunned && !downloader->needRunRequest; }); }

    WindowContentScrollVController* panel = nullptr;
    ListDownloader* downloader = nullptr;
    WindowTabContentScrollV tab;
};

TEST_F(ContentDownloaderTest, TwoAsksInOneFrameMakeOneRequestAndTheAnswerArrivesWhole) {
    server.Serve("rating.php", AnswerWith(200, "1;Ann;40\n2;Bob;30"));
    downloader->Download(*panel, tab);
    downloader->Download(*panel, tab);
    EXPECT_TRUE(downloader->needRunRequest);
    ASSERT_TRUE(Answered());

    ASSERT_EQ(server.Requests("rating.php").size(), 1u);
    EXPECT_EQ(server.Requests("rating.php")[0].Field("Method"), "top");
    // The separators and the line break arrive untouched; splitting the list is left to the
    // derived class.
    EXPECT_EQ(downloader->responses, std::vector<std::string>{"1;Ann;40\n2;Bob;30"});
    EXPECT_EQ(downloader->errors, 0);
    EXPECT_EQ(downloader->windowTabContent, &tab);
}

TEST_F(ContentDownloaderTest, AnAskWhileARequestRunsIsAnsweredByThatRequest) {
    server.Serve("rating.php", Held(AnswerWith(200, "list")));
    downloader->Download(*panel, tab);
    // A held answer proves that the request has reached the server, so the second ask surely falls
    // while it runs. That ask must not queue another request, or the server would count two.
    ASSERT_TRUE(FramesUntil([this] { return server.HeldCount() == 1; }));
    downloader->Download(*panel, tab);
    EXPECT_FALSE(downloader->needRunRequest);
    server.ReleaseHeld();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(server.Requests("rating.php").size(), 1u);
    EXPECT_EQ(downloader->responses.size(), 1u);
}

TEST_F(ContentDownloaderTest, AnEmptyBadOrMissingAnswerIsAnError) {
    const joinery::testing::FakeScript answers[] = {AnswerWith(200, ""), AnswerWith(500, "list"),
                                                    AnswerWith(404, "list")};
    // Each answer is awaited before the next ask, since an ask during a running request is
    // absorbed by it and the count would fall short of 3. The 500 and 404 replies carry a body, so
    // the status alone makes them errors.
    for (const auto& answer : answers) {
        server.Serve("rating.php", answer);
        downloader->Download(*panel, tab);
        ASSERT_TRUE(Answered());
    }
    EXPECT_EQ(downloader->errors, 3);
    EXPECT_TRUE(downloader->responses.empty());
}

TEST_F(ContentDownloaderTest, ClosingTheTabDropsTheAnswerAndTheNextAskStartsAfresh) {
    server.Serve("rating.php", Held(AnswerWith(200, "late")));
    downloader->Download(*panel, tab);
    ASSERT_TRUE(FramesUntil([this] { return server.HeldCount() == 1; }));
    downloader->GetGameObject().SetActive(false);
    EXPECT_FALSE(downloader->isRequestRunned);
    EXPECT_EQ(client->RunningCount(), 0u) << "the transfer is dropped";
    server.ReleaseHeld();
    // There is no event to wait for when nothing should happen, so ten frames of up to 20 ms each
    // give the released answer its chance to arrive wrongly.
    for (int frame = 0; frame < 10; ++frame) {
        client->WaitForActivity(std::chrono::milliseconds(20));
        Step(0.0f);
    }
    EXPECT_TRUE(downloader->responses.empty());
    EXPECT_EQ(downloader->errors, 0);

    server.Serve("rating.php", AnswerWith(200, "fresh"));
    downloader->GetGameObject().SetActive(true);
    downloader->Download(*panel, tab);
    ASSERT_TRUE(Answered());
    // Holds only the second answer, so the dropped one was not delivered late when the object
    // became active again.
    EXPECT_EQ(downloader->responses, std::vector<std::string>{"fresh"});
}

}  // namespace
}  // namespace core::testing
