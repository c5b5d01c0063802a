#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/log/CapturingSink.h"
#include "engine/platform/TempFolder.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakeScripts.h"
#include "tests/support/PumpHttp.h"

namespace engine {
namespace {

using joinery::testing::AnswerWith;
using joinery::testing::DropConnection;
using joinery::testing::FakeGameServer;
using joinery::testing::Held;
using joinery::testing::NotFound;
using joinery::testing::PumpUntil;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HttpClientTest : public ::testing::Test {
protected:
    // Short, so the time-out cases cost a fraction of a second.
    std::shared_ptr<HttpClient> client_ = std::make_shared<HttpClient>(HttpClientOptions{
        .connectTimeout = std::chrono::milliseconds(300), .totalTimeout = std::chrono::milliseconds(300)});
    FakeGameServer server_;

    HttpResult Finish(const std::shared_ptr<HttpOperation>& operation) {
        EXPECT_TRUE(PumpUntil(*client_, [&] { return operation->IsDone(); }));
        return operation->Result();
    }
    std::shared_ptr<HttpOperation> Post(const std::string& script, HttpForm form = {}) {
        return client_->Send(HttpRequest::PostForm(server_.BaseUrl() + script, std::move(form)));
    }
};

TEST_F(HttpClientTest, PostsTheFormFieldsInOrderAndReturnsTheAnswer) {
    server_.Serve("echo.php", [](const joinery::testing::FakeRequest& request) {
        return joinery::testing::FakeReply{.body = request.Field("B") + "/" + request.Field("A")};
    });
    const auto operation = Post("echo.php", HttpForm().Add("B", "x y&z").Add("A", 1));
    EXPECT_FALSE(operation->IsDone());

    const HttpResult result = Finish(operation);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "x y&z/1");
    EXPECT_TRUE(result.error.empty());

    const auto requests = server_.Requests("echo.php");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    const std::vector<std::pair<std::string, std::string>> expected{{"B", "x y&z"}, {"A", "1"}};
    EXPECT_EQ(requests[0].fields, expected);
    EXPECT_EQ(client_->RunningCount(), 0u);
}

TEST_F(HttpClientTest, TellsAnErrorStatusFromABrokenConnection) {
    server_.Serve("missing.php", NotFound());
    server_.Serve("broken.php", AnswerWith(500, "oops"));
    server_.Serve("dropped.php", DropConnection());

    const HttpResult missing = Finish(Post("missing.php"));
    EXPECT_FALSE(missing.networkError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.error, "HTTP 404");

    const HttpResult failing = Finish(Post("broken.php"));
    EXPECT_FALSE(failing.networkError);
    EXPECT_EQ(failing.status, 500);
    EXPECT_EQ(failing.body, "oops");

    const HttpResult dropped = Finish(Post("dropped.php"));
    EXPECT_TRUE(dropped.networkError);
    EXPECT_FALSE(dropped.cancelled);
    EXPECT_FALSE(dropped.error.empty());
}

TEST_F(HttpClientTest, NoServerIsANetworkError) {
    std::string closedAddress;
    {
        FakeGameServer gone;
        closedAddress = gone.BaseUrl();
    }
    const HttpResult result = Finish(client_->Send(HttpRequest::PostForm(closedAddress + "datetime.php", {})));
    EXPECT_TRUE(result.networkError);
    EXPECT_EQ(result.status, 0);
}

TEST_F(HttpClientTest, AHungServerRunsIntoTheTimeOut) {
    server_.Serve("datetime.php", Held(AnswerWith(200, "late")));
    const auto operation = Post("datetime.php");

    const HttpResult result = Finish(operation);
    EXPECT_TRUE(result.networkError);
    EXPECT_FALSE(result.cancelled);
    EXPECT_NE(result.error.find("imed out"), std::string::npos) << result.error;
    server_.ReleaseHeld();
}

TEST_F(HttpClientTest, ACancelledRequestNeverSeesItsAnswer) {
    server_.Serve("datetime.php", Held(AnswerWith(200, "late")));
    const auto operation = Post("datetime.php");
    ASSERT_TRUE(PumpUntil(*client_, [&] { return server_.HeldCount() == 1; }));

    operation->Cancel();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Result().cancelled);
    EXPECT_EQ(client_->RunningCount(), 0u);

    server_.ReleaseHeld();
    client_->Poll();
    EXPECT_TRUE(operation->Result().cancelled);
    EXPECT_TRUE(operation->Result().body.empty());
}

TEST_F(HttpClientTest, RefusesAddressesThatAreNeitherHttpsNorLocal) {
    CapturingSink log;
    const auto operation = client_->Send(HttpRequest::PostForm("http://game.example/datetime.php", {}));
    ASSERT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Result().networkError);
    EXPECT_EQ(client_->RunningCount(), 0u);
    EXPECT_TRUE(log.Contains("http://game.example/datetime.php"));
}

TEST_F(HttpClientTest, ClosingTheClientEndsItsRequestsAsCancelled) {
    server_.Serve("datetime.php", Held(AnswerWith(200, "late")));
    const auto operation = Post("datetime.php");
    client_.reset();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Result().cancelled);
    server_.ReleaseHeld();
}

class HttpDownloadTest : public HttpClientTest {
protected:
    TempFolder folder_;
    const std::filesystem::path target_ = folder_.Path() / "downloads" / "table.csv";

    HttpResult Download(const std::string& path) {
        return Finish(client_->Send(HttpRequest::GetToFile(server_.BaseUrl() + path, target_)));
    }
};

TEST_F(HttpDownloadTest, StreamsTheBodyIntoAFileInAFolderItCreates) {
    server_.Serve("orders/table.csv", AnswerWith(200, "id;name\n1;chair\n"));
    const HttpResult result = Download("orders/table.csv");
    EXPECT_TRUE(result.Succeeded());
    EXPECT_TRUE(result.body.empty());
    EXPECT_EQ(ReadFile(target_), "id;name\n1;chair\n");
    EXPECT_EQ(server_.Requests("orders/table.csv").at(0).method, "GET");

    server_.Serve("orders/table.csv", AnswerWith(200, "id;name\n"));
    Download("orders/table.csv");
    EXPECT_EQ(ReadFile(target_), "id;name\n");
}

TEST_F(HttpDownloadTest, AFailedDownloadKeepsThePreviousFile) {
    server_.Serve("orders/table.csv", AnswerWith(200, "previous"));
    Download("orders/table.csv");

    for (const auto& script : {NotFound(), DropConnection()}) {
        server_.Serve("orders/table.csv", script);
        EXPECT_FALSE(Download("orders/table.csv").Succeeded());
        EXPECT_EQ(ReadFile(target_), "previous");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target_.parent_path()), {}), 1);
    }
}

TEST_F(HttpDownloadTest, AFileThatCannotBeMadeFailsAtOnce) {
    std::ofstream(folder_.Path() / "downloads") << "a file where the folder should be";
    const auto operation = client_->Send(HttpRequest::GetToFile(server_.BaseUrl() + "orders/table.csv", target_));
    ASSERT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Result().networkError);
    EXPECT_TRUE(server_.Requests("orders/table.csv").empty());
}

}  // namespace
}  // namespace engine
