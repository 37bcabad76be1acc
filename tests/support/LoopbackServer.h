// A real HTTP server on a free loopback port, for as long as this lives. A path that it does not serve answers 404.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lark {

class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string redirectTo;
        size_t claimedLength = 0;  // more than the body's: the connection breaks after the body
        bool hangs = false;        // no answer until the server ends
    };

    LoopbackServer();
    ~LoopbackServer();

    // "http://127.0.0.1:<port>" and the path, which begins with a slash.
    std::string Url(const std::string& path = {}) const;

    // Both replace what the path served before, whatever the query, and give its URL.
    std::string Serve(const std::string& path, std::string body);
    std::string Answer(const std::string& path, Reply reply);

    // The paths that were asked for, with their queries, in order.
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace lark
