/*
 * Serves a list of apps and their icons on a local port, along with addresses that fail, send no
 * picture or give no answer. Handlers run on the server's own threads while a test changes the
 * list or the icon switch, so the first is kept under a mutex and the second is atomic.
 */
#include "tests/shell/list_server.h"

#include <httplib.h>

#include <future>

struct ListServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::string list;
    std::atomic<bool> servesIcons = true;
    std::promise<void> ending;
    // Must come after `ending`, which it is made from. Being shared, it lets several silent
    // requests wait at once.
    std::shared_future<void> ended = ending.get_future();
};

ListServer::ListServer() : state(std::make_unique<State>()) {
    using httplib::Request;
    using httplib::Response;
    httplib::Server& server = state->server;
    server.Get("/list", [this](const Request&, Response& response) {
        const std::scoped_lock lock(state->mutex);
        response.set_content(state->list, "text/plain");
    });
    // Records name the icon with `=s144`, but only `=s256` is answered, so the client has to ask
    // for the larger size itself.
    server.Get("/icon/([a-z]+)=s256", [this](const Request& request, Response& response) {
        std::ifstream file(FIXTURES "/" + request.matches[1].str() + ".png", std::ios::binary);
        response.set_content(std::string(std::istreambuf_iterator<char>(file), {}), "image/png");
        if (!state->servesIcons) response.status = 503;
    });
    server.Get("/text", [](const Request&, Response& response) { response.set_content("no picture", "image/png"); });
    server.Get("/error", [this](const Request&, Response& response) {
        response.set_content(Record("red"), "text/plain");
        response.status = 500;
    });
    server.Get("/silent", [this](const Request&, Response&) { state->ended.wait(); });
    server.set_keep_alive_max_count(1);

    // Binding before the thread starts makes the port known at once. The constructor returns when
    // the server is running, so `Url` can be used straight away.
    state->port = server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

ListServer::~ListServer() {
    // Releases the silent handlers first, since the thread cannot be joined while one of them is
    // waiting.
    state->ending.set_value();
    state->server.stop();
    state->thread.join();
}

std::string ListServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::string ListServer::FileUrl(const std::string& name) {
    return "file://" FIXTURES "/" + name + ".png";
}

std::string ListServer::Record(const std::string& name, const std::string& bonus, const std::string& icon) const {
    // The spaces around the icon address are part of the test data. Without an `icon` the record
    // points to this server, whose route takes lower-case names only.
    return "*\n," + name + "_key,The " + name + " app,https://example.org/" + name + ",org.example." + name + "," +
           bonus + ", " + (icon.empty() ? Url("/icon/" + name + "=s144") : icon) + " , About it\n";
}

void ListServer::SetList(const std::string& text) {
    const std::scoped_lock lock(state->mutex);
    state->list = text;
}

void ListServer::SetServesIcons(bool serves) {
    state->servesIcons = serves;
}
