/*
 * Runs the HTTP client against a fake server on this machine and checks how each request ends.
 * Send returns an operation at once; it moves on only while the client is polled, which Finish
 * does until a result is there. A refused address or target file is the exception: that operation
 * is already done when Send returns. Downloads go to a partial file beside the target and replace
 * it only after a complete body, so the tests look at the folder as well as at the result.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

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
using joinery::testing::FakeReply;
using joinery::testing::Framing;
using joinery::testing::Held;
using joinery::testing::NotFound;
using joinery::testing::PumpUntil;

// A file that can't be opened reads as empty text, so comparing with the expected contents also
// catches a missing file.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets an environment variable, or unsets it for nullptr, and puts the previous value back.
class ScopedEnvironment {
public:
    // The old value is copied before Set runs, because changing the environment may invalidate the
    // pointer getenv returned.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* previous = std::getenv(name)) previous_ = previous;
        Set(value);
    }
    // Puts back the saved value, or unsets the variable if it had none before.
    ~ScopedEnvironment() { Set(previous_ ? previous_->c_str() : nullptr); }
    // A copy would restore the variable a second time, perhaps in the middle of another test.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const char* value) {
        // Unset and empty are different states, so nullptr removes the variable instead of storing
        // "".
        if (value) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }

    // Only the pointer is kept, and the destructor uses it again, so the name must outlive this
    // object; string literals do.
    const char* name_;
    std::optional<std::string> previous_;
};

// Captures by value, since the script answers requests after this function has returned. With drop
// set, the connection is broken off during the reply.
joinery::testing::FakeScript Reply(std::string body, Framing framing, bool drop = false) {
    return [=](const joinery::testing::FakeRequest&) {
        return FakeReply{.body = body, .framing = framing, .drop = drop};
    };
}

class HttpClientTest : public ::testing::Test {
protected:
    // Short, so the time-out cases cost a fraction of a second.
    std::shared_ptr<HttpClient> client_ = std::make_shared<HttpClient>(HttpClientOptions{
        .connectTimeout = std::chrono::milliseconds(300), .totalTimeout = std::chrono::milliseconds(300)});
    FakeGameServer server_;

    // If the pumping gives up, the check fails but the test goes on with whatever Result holds.
    HttpResult Finish(const std::shared_ptr<HttpOperation>& operation) {
        EXPECT_TRUE(PumpUntil(*client_, [&] { return operation->IsDone(); }));
        return operation->Result();
    }
    // Only starts the request. BaseUrl ends in a slash, so the script's name is appended as it is.
    std::shared_ptr<HttpOperation> Post(const std::string& script, HttpForm form = {}) {
        return client_->Send(HttpRequest::PostForm(server_.BaseUrl() + script, std::move(form)));
    }
};

TEST_F(HttpClientTest, PostsTheFormFieldsInOrderAndReturnsTheAnswer) {
    server_.Serve("echo.php", [](const joinery::testing::FakeRequest& request) {
        // Joins the fields in the reverse of alphabetical order, and the space and the ampersand
        // in B show whether the form was encoded and decoded correctly.
        return joinery::testing::FakeReply{.body = request.Field("B") + "/" + request.Field("A")};
    });
    const auto operation = Post("echo.php", HttpForm().Add("B", "x y&z").Add("A", 1));
    // Nothing has polled the client yet, so the operation can't have finished.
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
    // A list of pairs, not a map, so the order of sending is checked too.
    EXPECT_EQ(requests[0].fields, expected);
    EXPECT_EQ(client_->RunningCount(), 0u);
}

TEST_F(HttpClientTest, TellsAnErrorStatusFromABrokenConnection) {
    server_.Serve("missing.php", NotFound());
    server_.Serve("broken.php", AnswerWith(500, "oops"));
    server_.Serve("dropped.php", DropConnection());

    const HttpResult missing = Finish(Post("missing.php"));
    // The server did answer, so an error status is not a network error, though the request still
    // doesn't count as succeeded.
    EXPECT_FALSE(missing.networkError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.error, "HTTP 404");

    const HttpResult failing = Finish(Post("broken.php"));
    EXPECT_FALSE(failing.networkError);
    EXPECT_EQ(failing.status, 500);
    // The body of an error answer is kept for the caller.
    EXPECT_EQ(failing.body, "oops");

    const HttpResult dropped = Finish(Post("dropped.php"));
    EXPECT_TRUE(dropped.networkError);
    // A connection lost on the server's side must not look like the caller's own Cancel.
    EXPECT_FALSE(dropped.cancelled);
    EXPECT_FALSE(dropped.error.empty());
}

TEST_F(HttpClientTest, NoServerIsANetworkError) {
    std::string closedAddress;
    {
        // The server lives only inside this block. Its address stays in closedAddress when nobody
        // listens there any more.
        FakeGameServer gone;
        closedAddress = gone.BaseUrl();
    }
    const HttpResult result = Finish(client_->Send(HttpRequest::PostForm(closedAddress + "datetime.php", {})));
    EXPECT_TRUE(result.networkError);
    // No answer came, so there is no status to report.
    EXPECT_EQ(result.status, 0);
}

TEST_F(HttpClientTest, AHungServerRunsIntoTheTimeOut) {
    // The server takes the request but holds its answer back, so only the client's 300 ms limit
    // can end the wait.
    server_.Serve("datetime.php", Held(AnswerWith(200, "late")));
    const auto operation = Post("datetime.php");

    const HttpResult result = Finish(operation);
    EXPECT_TRUE(result.networkError);
    EXPECT_FALSE(result.cancelled);
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(result.error.find("imed out"), std::string::npos) << result.error;
    server_.ReleaseHeld();
}

TEST_F(HttpClientTest, ACancelledRequestNeverSeesItsAnswer) {
    server_.Serve("datetime.php", Held(AnswerWith(200, "late")));
    const auto operation = Post("datetime.php");
    // Waits until the request has reached the server, so the cancel meets one that is really under
    // way.
    ASSERT_TRUE(PumpUntil(*client_, [&] { return server_.HeldCount() == 1; }));

    operation->Cancel();
    // Cancel takes effect at once, without another poll.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Result().cancelled);
    EXPECT_EQ(client_->RunningCount(), 0u);

    server_.ReleaseHeld();
    // Gives the late answer a chance to come in; the cancelled result must stay as it was.
    client_->Poll();
    EXPECT_TRUE(operation->Result().cancelled);
    EXPECT_TRUE(operation->Result().body.empty());
}

TEST_F(HttpClientTest, RefusesAddressesThatAreNeitherHttpsNorLocal) {
    CapturingSink log;
    const auto operation = client_->Send(HttpRequest::PostForm("http://game.example/datetime.php", {}));
    // Refused inside Send, so there is nothing to pump and the request is never counted as
    // running.
    ASSERT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Result().networkError);
    EXPECT_EQ(client_->RunningCount(), 0u);
    EXPECT_TRUE(log.Contains("http://game.example/datetime.php"));
}

TEST_F(HttpClientTest, AnAddressWithANulIsRefusedBeforeAnythingIsSent) {
    // The rule would read past the NUL to "localhost"; libcurl would stop at it and reach the other host.
    FakeGameServer elsewhere("127.0.0.2");
    CapturingSink log;
    // The length of 12 is needed: built from the literal alone, the string would end at its
    // leading NUL and be empty.
    const std::string url = "http://" + elsewhere.HostAndPort() + std::string("\0@localhost/", 12);
    const auto operation = client_->Send(HttpRequest::PostForm(url, {}));

    ASSERT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Result().networkError);
    EXPECT_EQ(client_->RunningCount(), 0u);
    // The log writes the NUL as visible text, so the whole address can be read there.
    EXPECT_TRUE(log.Contains(elsewhere.HostAndPort() + "\\x00@localhost/"));
    // The other host has its own loopback address and must not have been contacted at all.
    EXPECT_EQ(elsewhere.ReceivedCount(), 0);
}

TEST_F(HttpClientTest, RequestsToThisMachineNeverGoThroughAProxy) {
    // An ordinary fake server plays the proxy; any request it receives went the wrong way.
    FakeGameServer proxy;
    const std::string proxyAddress = proxy.BaseUrl();
    const ScopedEnvironment httpProxy("http_proxy", proxyAddress.c_str());
    const ScopedEnvironment allProxy("ALL_PROXY", proxyAddress.c_str());
    // An exemption already set in the environment could hide a request that would otherwise use
    // the proxy, so both spellings are removed.
    const ScopedEnvironment noProxy("no_proxy", nullptr);
    const ScopedEnvironment noProxyUpper("NO_PROXY", nullptr);
    server_.Serve("datetime.php", AnswerWith(200, "direct"));

    const HttpResult result = Finish(Post("datetime.php"));
    EXPECT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(result.body, "direct");
    EXPECT_EQ(server_.Requests("datetime.php").size(), 1u);
    EXPECT_EQ(proxy.ReceivedCount(), 0);
}

// Over the limit, a reply is cut off as soon as it shows: by its announced length or by the bytes that come.
TEST_F(HttpClientTest, AReplyOverItsLimitFails) {
    constexpr std::size_t Limit = 1000;
    for (const Framing framing : {Framing::Length, Framing::Chunked, Framing::UntilClose}) {
        SCOPED_TRACE(static_cast<int>(framing));
        // Exactly 1000 bytes must pass, 1001 must fail, and 100,000 shows the same for a body far
        // over the limit.
        for (const std::size_t size : {Limit, Limit + 1, 100 * Limit}) {
            server_.Serve("big.php", Reply(std::string(size, 'x'), framing));
            HttpRequest request = HttpRequest::PostForm(server_.BaseUrl() + "big.php", {});
            request.maxBodyBytes = Limit;
            const HttpResult result = Finish(client_->Send(std::move(request)));
            if (size <= Limit) {
                EXPECT_TRUE(result.Succeeded()) << result.error;
                EXPECT_EQ(result.body.size(), size);
            } else {
                EXPECT_TRUE(result.networkError);
                EXPECT_NE(result.error.find("over its limit of 1000 bytes"), std::string::npos) << result.error;
                // What arrived before the cut is not handed out as if it were an answer.
                EXPECT_TRUE(result.body.empty());
            }
        }
    }
}

TEST_F(HttpClientTest, AFormPostIsLimitedToTheReplyLimit) {
    // One byte over the default that PostForm sets. Chunked framing announces no total length, so
    // the client has to count what arrives.
    server_.Serve("big.php", Reply(std::string(HttpRequest::ReplyLimit + 1, 'x'), Framing::Chunked));
    const HttpResult result = Finish(Post("big.php"));
    EXPECT_TRUE(result.networkError);
    EXPECT_NE(result.error.find("over its limit"), std::string::npos) << result.error;
}

TEST_F(HttpClientTest, ClosingTheClientEndsItsRequestsAsCancelled) {
    server_.Serve("datetime.php", Held(AnswerWith(200, "late")));
    const auto operation = Post("datetime.php");
    // The operation is still held here and outlives its client, so it must be finished during the
    // client's destruction or its owner would wait forever.
    client_.reset();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Result().cancelled);
    server_.ReleaseHeld();
}

class HttpDownloadTest : public HttpClientTest {
protected:
    TempFolder folder_;
    // Built from folder_, so it must be declared after it. The "downloads" folder doesn't exist
    // yet; the client has to create it.
    const std::filesystem::path target_ = folder_.Path() / "downloads" / "table.csv";

    // Each call writes to the same target, so a second download in a test shows what happens to a
    // file that is already there.
    HttpResult Download(const std::string& path, std::size_t limit = HttpRequest::DownloadLimit) {
        HttpRequest request = HttpRequest::GetToFile(server_.BaseUrl() + path, target_);
        request.maxBodyBytes = limit;
        return Finish(client_->Send(std::move(request)));
    }
    // Only the target: no partial file is left behind.
    bool OnlyTheTargetIsLeft() const {
        // Counts the entries of the target's folder, which must exist by then. Together with a
        // check of the target's contents, a count of one rules out a leftover.
        return std::distance(std::filesystem::directory_iterator(target_.parent_path()), {}) == 1;
    }
};

TEST_F(HttpDownloadTest, StreamsTheBodyIntoAFileInAFolderItCreates) {
    server_.Serve("orders/table.csv", AnswerWith(200, "id;name\n1;chair\n"));
    const HttpResult result = Download("orders/table.csv");
    EXPECT_TRUE(result.Succeeded());
    // The bytes went to the file, so the result carries no copy of them.
    EXPECT_TRUE(result.body.empty());
    EXPECT_EQ(ReadFile(target_), "id;name\n1;chair\n");
    EXPECT_EQ(server_.Requests("orders/table.csv").at(0).method, "GET");

    // The second table is shorter than the first, so writing over the old file without cutting it
    // would leave "1;chair" at its end.
    server_.Serve("orders/table.csv", AnswerWith(200, "id;name\n"));
    Download("orders/table.csv");
    EXPECT_EQ(ReadFile(target_), "id;name\n");
}

TEST_F(HttpDownloadTest, AFailedDownloadKeepsThePreviousFile) {
    server_.Serve("orders/table.csv", AnswerWith(200, "previous"));
    Download("orders/table.csv");

    // An error status and a broken connection fail in different ways, and neither may touch the
    // file or leave a partial one.
    for (const auto& script : {NotFound(), DropConnection()}) {
        server_.Serve("orders/table.csv", script);
        EXPECT_FALSE(Download("orders/table.csv").Succeeded());
        EXPECT_EQ(ReadFile(target_), "previous");
        EXPECT_TRUE(OnlyTheTargetIsLeft());
    }
}

// A body ended only by the connection closing looks the same whole or cut short, so it never replaces the file.
TEST_F(HttpDownloadTest, ADownloadIsInstalledOnlyWhenItsEndIsKnown) {
    struct Case {
        Framing framing;
        bool drop;
        bool installed;
    };
    // Length and Chunked tell the client where the body ends, so a drop is noticed. UntilClose has
    // no such mark and is refused even when the body was whole.
    const Case cases[] = {
        {Framing::Length, false, true},      {Framing::Chunked, false, true},
        {Framing::Length, true, false},      {Framing::Chunked, true, false},
        {Framing::UntilClose, false, false}, {Framing::UntilClose, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.framing) << (c.drop ? " dropped" : ""));
        // Each case starts from the same installed file, so the outcome of the one before can't
        // hide a failure.
        server_.Serve("orders/table.csv", AnswerWith(200, "previous"));
        Download("orders/table.csv");
        server_.Serve("orders/table.csv", Reply("id;name\n1;chair\n", c.framing, c.drop));

        const HttpResult result = Download("orders/table.csv");
        EXPECT_EQ(result.Succeeded(), c.installed) << result.error;
        EXPECT_EQ(ReadFile(target_), c.installed ? "id;name\n1;chair\n" : "previous");
        EXPECT_TRUE(OnlyTheTargetIsLeft());
        // A body with an unknown end counts as a network error, even though a status of 200 came
        // with it.
        EXPECT_EQ(result.networkError, !c.installed);
    }
}

TEST_F(HttpDownloadTest, ADownloadOverItsLimitKeepsThePreviousFile) {
    server_.Serve("orders/table.csv", AnswerWith(200, "previous"));
    Download("orders/table.csv");
    // With Length the announced size of 10,000 already shows the excess; with Chunked it shows
    // only as bytes arrive, when part of the body may already be on disk.
    for (const Framing framing : {Framing::Length, Framing::Chunked}) {
        server_.Serve("orders/table.csv", Reply(std::string(10'000, 'x'), framing));
        const HttpResult result = Download("orders/table.csv", 1000);
        EXPECT_NE(result.error.find("over its limit"), std::string::npos) << result.error;
        EXPECT_EQ(ReadFile(target_), "previous");
        EXPECT_TRUE(OnlyTheTargetIsLeft());
    }
}

// Whatever waits at the partial file's path, a link planted there or the leftover of a crash, is replaced and
// never written through.
TEST_F(HttpDownloadTest, ThePartialFileIsNeverWrittenThroughWhatIsAlreadyThere) {
    const std::filesystem::path outside = folder_.Path() / "outside.txt";
    // The name the client uses for its unfinished file; the test has to match it to put something
    // in the way.
    const std::filesystem::path partial = target_.string() + ".part";
    std::filesystem::create_directories(target_.parent_path());
    server_.Serve("orders/table.csv", AnswerWith(200, "id;name\n"));

    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "link" : "leftover");
        // Written anew each round. The temporary stream closes at the end of the statement, so the
        // text is on disk before the download starts.
        std::ofstream(outside) << "not the game's";
        // Removes a link itself, not the file it points to, and does nothing if the path is free.
        std::filesystem::remove(partial);
        if (link) {
            std::filesystem::create_symlink(outside, partial);
        } else {
            std::ofstream(partial) << "half a table from before";
        }

        EXPECT_TRUE(Download("orders/table.csv").Succeeded());
        // Opening the partial path in the usual way would follow the link and overwrite this file.
        EXPECT_EQ(ReadFile(outside), "not the game's");
        EXPECT_EQ(ReadFile(target_), "id;name\n");
        // Renaming the planted link into place would leave the target pointing outside, even if
        // its contents read correctly.
        EXPECT_FALSE(std::filesystem::is_symlink(target_));
        EXPECT_TRUE(OnlyTheTargetIsLeft());
    }
}

TEST_F(HttpDownloadTest, ASecondDownloadIntoTheSameFileIsRefusedWhileTheFirstRuns) {
    server_.Serve("orders/table.csv", Held(AnswerWith(200, "first")));
    const auto first = client_->Send(HttpRequest::GetToFile(server_.BaseUrl() + "orders/table.csv", target_));
    // The first download must be under way before the second is sent, or there would be no clash
    // to refuse.
    ASSERT_TRUE(PumpUntil(*client_, [&] { return server_.HeldCount() == 1; }));

    const auto second = client_->Send(HttpRequest::GetToFile(server_.BaseUrl() + "orders/table.csv", target_));
    // Two transfers would share one partial file and mix their bytes, so the later one fails
    // inside Send.
    ASSERT_TRUE(second->IsDone());
    EXPECT_TRUE(second->Result().networkError);

    server_.ReleaseHeld();
    // The refusal must not disturb the first download or its file.
    EXPECT_TRUE(Finish(first).Succeeded());
    EXPECT_EQ(ReadFile(target_), "first");
}

TEST_F(HttpDownloadTest, AFileThatCannotBeMadeFailsAtOnce) {
    // A plain file takes the folder's name, so the folder for the target can't be created.
    std::ofstream(folder_.Path() / "downloads") << "a file where the folder should be";
    const auto operation = client_->Send(HttpRequest::GetToFile(server_.BaseUrl() + "orders/table.csv", target_));
    ASSERT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Result().networkError);
    // The file is prepared before the request goes out, so the server never hears of it.
    EXPECT_TRUE(server_.Requests("orders/table.csv").empty());
}

}  // namespace
}  // namespace engine
