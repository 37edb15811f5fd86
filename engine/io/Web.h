// Sends web requests on one libcurl multi handle without threads: `pump()`, called once
// per frame by the loop, moves every transfer on and runs the completion callbacks of
// the finished ones, on the calling (main) thread, inside the pump. Only http and https
// are allowed, also on redirects; certificates are checked. URLs are never logged (they
// may hold webhook tokens). `Web::shared()` is the current world's one, which the game's
// services use and the app's frame loop pumps; it ends with the world.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/io/WebRequest.h"
#include "engine/core/Routine.h"

namespace engine {

class Web {
public:
    using Completion = std::function<void(const WebRequest&)>;

    Web();
    ~Web();
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;

    // The current world's client (made on first use).
    static Web& shared();

    // Starts the request (each request is sent once); `onDone` runs in a later pump.
    // A request that cannot start completes in the next pump with a connection error.
    void send(const WebRequestPtr& request, Completion onDone = {});
    // Inside a timed routine: `co_await web.sendAndWait(request);` sends it and resumes in
    // the first frame after it completed (read the result from the request).
    auto sendAndWait(const WebRequestPtr& request) {
        send(request);
        return wait_until([request] { return request->isDone(); });
    }
    // Stops a request in flight; it completes in the next pump with "Request aborted".
    void abort(const WebRequestPtr& request);

    // One step of every transfer; runs the completions of those that finished.
    void pump();
    std::size_t inFlight() const;

private:
    friend struct WebHeaderSink;
    struct Transfer;
    void finish(Transfer& t, int curlCode);

    void* _multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace engine
