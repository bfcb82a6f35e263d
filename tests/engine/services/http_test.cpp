/*
 * Downloads from a real HTTP server that runs in a thread of the test, on a free port of this
 * machine. Downloads make progress while the world runs frames, so the tests run frames until one
 * is done. Time-outs count the length of those frames and not the clock, which lets a test pass
 * the limit at once.
 */
#include "engine/services/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/core/world.h"

namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

// The length is given because the text holds a zero byte, where a plain literal would end.
const std::string kBinary("a\0b\xff", 4);

class Downloads : public testing::Test {
protected:
    Downloads() {
        server.Get("/bytes", [](const Request&, Response& answer) { answer.set_content(kBinary, "image/png"); });
        server.Get("/echo", [](const Request& request, Response& answer) {
            answer.set_content(request.get_param_value("text"), "text/plain");
        });
        server.Get("/go", [](const Request& request, Response& answer) {
            answer.set_redirect(request.get_param_value("to"));
        });
        server.Get("/circle", [](const Request&, Response& answer) { answer.set_redirect("/circle"); });
        server.Get("/huge", [](const Request&, Response& answer) {
            answer.set_content(std::string(Http::kSizeLimit + 1, 'x'), "text/plain");
        });
        // Holds the request open until the destructor sets the promise.
        server.Get("/never", [this](const Request&, Response&) { ended.wait(); });
        // The port is bound before the thread starts, so the address is known here, and the wait
        // below lasts until the server is running.
        base = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Downloads() override {
        world.reset();  // closes the connections that the server would wait for
        // Releases the handlers of /never. The server's thread waits for its handlers when it
        // stops, so without this the join would not return.
        end.set_value();
        server.stop();
        serving.join();
    }

    /// Frames of no length, so that a busy machine cannot cause a time-out.
    std::shared_ptr<Download> Fetch(const std::string& url) {
        auto download = Http::Get(url);
        while (!download->IsDone()) world->RunFrame(0);
        return download;
    }

    // Optional, so that the destructor can end the world while the server still runs.
    std::optional<World> world{std::in_place};
    httplib::Server server;
    std::string base;
    std::thread serving;
    std::promise<void> end;
    std::shared_future<void> ended = end.get_future();
};

class Reader : public Component {
public:
    // Takes the address by value: the coroutine outlives the call, and the caller's temporary text
    // does not.
    Routine Read(std::string url) {
        const auto download = Http::Get(url);
        co_await download;
        body = download->Body();
    }

    std::optional<std::string> body;
};

TEST_F(Downloads, ARoutineGetsTheBytesThroughARedirect) {
    Reader& reader = Node::Create("Reader").Add<Reader>();
    reader.StartRoutine(reader.Read(base + "/go?to=/bytes"));
    EXPECT_FALSE(reader.body);
    while (!reader.body) world->RunFrame();
    EXPECT_EQ(reader.body, kBinary);
}

TEST_F(Downloads, AnEscapedTextArrivesAsItWas) {
    // Unescaped, the & would end the value, the + would be read as a space and the % would start
    // an escape.
    const std::string text = "a b&c=d/é+%\n";
    const auto download = Fetch(base + "/echo?text=" + Http::Escape(text));
    EXPECT_TRUE(download->Succeeded());
    EXPECT_EQ(download->Status(), 200);
    EXPECT_EQ(download->Body(), text);
    EXPECT_EQ(Http::Escape("a b"), "a%20b");
}

TEST_F(Downloads, EachFailureGivesItsReasonAndNoBody) {
    // An address is checked when it is given, and again when a redirect leads to it, with a
    // different message.
    const std::pair<std::string, std::string> cases[] = {
        {"", "no address"},
        {"file:///etc/passwd", "only http"},
        {base + "/go?to=file:///etc/passwd", "protocol"},
        {base + "/go?to=ftp://127.0.0.1/", "protocol"},
        {base + "/missing", "404"},
        {base + "/circle", "redirects"},
        {base + "/huge", "too large"},
        {"http://127.0.0.1:1/", "connect"},
    };
    for (const auto& [url, reason] : cases) {
        const auto download = Fetch(url);
        EXPECT_FALSE(download->Succeeded()) << url;
        EXPECT_THAT(download->Error(), HasSubstr(reason)) << url;
        EXPECT_EQ(download->Body(), "") << url;
    }
}

TEST_F(Downloads, ASilentServerHoldsUpNothingAndTimesOut) {
    const auto silent = Http::Get(base + "/never");
    // The result is not kept, which cancels this request; the first one is held and goes on.
    Http::Get(base + "/never");
    EXPECT_TRUE(Fetch(base + "/bytes")->Succeeded());
    EXPECT_EQ(Http::Pending(), 1) << "the dropped download is cancelled";
    // The frames of Fetch had no length, so the whole limit is still to run: one second short of
    // it here, and exactly reached by the next frame.
    world->RunFrame(Http::kTimeLimit - 1);
    EXPECT_FALSE(silent->IsDone());
    world->RunFrame(1);
    EXPECT_THAT(silent->Error(), HasSubstr("timed out"));
    EXPECT_EQ(Http::Pending(), 0);
}

}  // namespace
