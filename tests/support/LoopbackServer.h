#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A real HTTP server on a free port of this machine, for as long as it lives. Unknown paths answer 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> fields;  ///< of the query and the form, files included
    };

    struct Response {
        std::string body;
        int status = 200;
        bool isCutShort = false;  ///< the connection drops after half of the body
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path = {}) const;

    void Serve(const std::string& path, std::string body, int status = 200);
    void ServeCutShort(const std::string& path, std::string body);
    /// The handler runs on a thread of the server.
    void Handle(const std::string& path, std::function<Response(const Request&)> handler);

    /// All that have come in, oldest first.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Runs frames at a pace that gives the network time. False if the condition did not hold within ten real seconds.
bool RunUntilAnswered(const std::function<bool()>& condition);

}  // namespace engine
