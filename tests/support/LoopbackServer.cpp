/*
 * Answers HTTP requests from the test's own process. One route for any path turns the library's
 * request into a plain one, records it, looks up the handler by path and sends back what it
 * returns. Serve and ServeCutShort are handlers with a fixed answer. The server listens on its own
 * thread, so the recorded requests and the handlers are shared with the test under a mutex.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

LoopbackServer::Request Summarise(const httplib::Request& incoming) {
    LoopbackServer::Request request{incoming.method, incoming.path, incoming.body};
    request.fields.insert(incoming.params.begin(), incoming.params.end());
    // The map keeps one value per name, and a file part replaces a query or form field of the same
    // name.
    for (const auto& [name, part] : incoming.files) request.fields[name] = part.content;
    return request;
}

void Send(const LoopbackServer::Response& response, httplib::Response& outgoing) {
    outgoing.status = response.status;
    if (!response.isCutShort) return outgoing.set_content(response.body, kContentType);
    // The full length is announced but half is written, and returning false then breaks the
    // transfer off: a body of 5 bytes promises 5 and sends 2. The body is captured by value
    // because the provider runs after this function has returned.
    outgoing.set_content_provider(response.body.size(), kContentType,
                                  [body = response.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

}  // namespace

struct LoopbackServer::State {
    Response Respond(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the look-up, so a request that gets a 404 is listed too.
        requests.push_back(request);
        const auto found = handlers.find(request.path);
        if (found == handlers.end()) return {"not found", 404};
        // The handler is copied and then called without the lock, so it may itself call Handle or
        // Requests, and a slow one does not hold up other requests.
        const auto handler = found->second;
        lock.unlock();
        return handler(request);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, std::function<Response(const Request&)>> handlers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto respond = [this](const httplib::Request& incoming, httplib::Response& outgoing) {
        Send(state->Respond(Summarise(incoming)), outgoing);
    };
    state->server.Get(".*", respond).Post(".*", respond).set_keep_alive_max_count(1);
    // Binding here rather than on the thread makes the port known, and a failure throws before
    // there is a thread to join.
    state->port = state->server.bind_to_any_port(kHost);
    if (state->port < 0) throw std::runtime_error("The loopback server found no free port");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // A server that is stopped before it runs never ends.
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stopping makes the listening call return; without it the join would wait for ever.
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string("http://") + kHost + ":" + std::to_string(state->port) + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    Handle(path, [response = Response{std::move(body), status}](const Request&) { return response; });
}

void LoopbackServer::ServeCutShort(const std::string& path, std::string body) {
    Handle(path, [response = Response{std::move(body), 200, true}](const Request&) { return response; });
}

void LoopbackServer::Handle(const std::string& path, std::function<Response(const Request&)> handler) {
    const std::lock_guard lock(state->mutex);
    // A later handler for the same path replaces the earlier one.
    state->handlers[path] = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

bool RunUntilAnswered(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Frames are stepped here because the condition may depend on work done in them. The short
        // sleep leaves real time for the server's thread.
        World::Step(1.0f / 60);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace engine
