/*
 * Answers HTTP requests from a table of replies in memory, on threads beside the test's own. A
 * request is noted and its reply copied under the mutex, and the answer is sent after the lock is
 * released, so a reply that hangs does not lock the test out of the table.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <future>

namespace lark {

struct LoopbackServer::State {
    Reply ReplyTo(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        // The target keeps the query and the path does not: "/a?x=1" is noted whole but answered
        // as "/a".
        requests.push_back(request.target);
        return replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    }

    void Respond(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = ReplyTo(request);
        if (reply.hangs) ended.wait();
        if (!reply.redirectTo.empty()) return response.set_redirect(reply.redirectTo);
        response.status = reply.status;
        constexpr const char* kType = "application/octet-stream";
        if (reply.claimedLength == 0) return response.set_content(reply.body, kType);
        // The provider runs after Respond has returned, so it holds its own copy of the reply.
        // Returning false breaks the connection short of the claimed length.
        response.set_content_provider(reply.claimedLength, kType, [reply](size_t, size_t, httplib::DataSink& sink) {
            sink.write(reply.body.data(), reply.body.size());
            return false;
        });
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::promise<void> ending;
    std::shared_future<void> ended = ending.get_future();

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : mState(std::make_unique<State>()) {
    State* state = mState.get();
    state->server.Get(".*", [state](const auto& request, auto& response) { state->Respond(request, response); });
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port <= 0) throw std::runtime_error("No loopback port is free");
    state->listener = std::thread([state] { state->server.listen_after_bind(); });
    // A server that does not run yet would not hear that it is to stop.
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The promise comes first: a handler still waiting on it would keep the listener from
    // finishing, and join would never return.
    mState->ending.set_value();
    mState->server.stop();
    mState->listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mState->port) + path;
}

std::string LoopbackServer::Serve(const std::string& path, std::string body) { return Answer(path, {std::move(body)}); }

std::string LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mState->mutex);
    mState->replies[path] = std::move(reply);
    return Url(path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mState->mutex);
    return mState->requests;
}

}  // namespace lark
