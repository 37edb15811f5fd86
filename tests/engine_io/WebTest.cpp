/*
 * Runs HTTP requests end to end against a real server on the loopback interface. Each test builds
 * a server and a Web, sends requests, and pumps on the test thread until they are done, then reads
 * the outcome from the shared request object. Completion handlers are expected to run inside a
 * pump, so the flags they set through references are read between pumps. The last test awaits a
 * request from a routine, so its loop pumps the web and steps the world in turn.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Web.h"

using namespace engine;
using Result = WebRequest::Result;

namespace {

// A small HTTP server on 127.0.0.1 on its own thread (test scaffolding only).
class LocalServer {
public:
    // Routes are registered before the listening thread starts, so they are in place when the
    // first request arrives. The port is bound on the constructing thread, which makes _port valid
    // before url can be called. The constructor returns only once the server reports that it is
    // running.
    LocalServer() {
        _server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Answer", "42");
            res.set_content("hello", "text/plain");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such puzzle", "text/plain");
        });
        _server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            res.set_content("late", "text/plain");
        });
        _server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        _server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Joins both headers and the body with "|", so one text comparison checks all three.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("Accept") + "|" + req.body,
                            "text/plain");
        });
        _server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            // The server has already decoded the parameters here, so getting the original values
            // back proves the client's form encoding.
            res.set_content(req.get_param_value("key") + "|" + req.get_param_value("day"), "text/plain");
        });
        _server.Post("/upload", [](const httplib::Request& req, httplib::Response& res) {
            std::string out;
            // The files container is a multimap sorted by part name, so the output follows the
            // names and not the order of sending: "file" comes before "payload_json".
            for (const auto& [name, file] : req.files) out += name + "=" + file.filename + ":" + file.content + ";";
            res.set_content(out, "text/plain");
        });
        // The system picks a free port, so test runs side by side do not collide on a fixed one.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The stop makes listen_after_bind return, which lets the thread end. The join must follow,
    // since destroying a std::thread that is still joinable terminates the program.
    ~LocalServer() {
        _server.stop();
        _thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

// Frames of the game loop: pump, then let the clock move on a little.
bool pumpUntilDone(Web& web, const WebRequest& r) {
    // At most 5000 rounds with a sleep of 1 ms, so roughly five seconds or a little more. A
    // request that never completes then fails the caller's assertion and does not hang the run.
    for (int i = 0; i < 5000 && !r.isDone(); ++i) {
        web.pump();
        if (!r.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return r.isDone();
}

}  // namespace

TEST(Web, GetDeliversTheBodyInsideAPump) {
    LocalServer server;
    Web web;
    auto r = WebRequest::get(server.url("/hello"));
    int calls = 0;
    std::string seen;
    web.send(r, [&](const WebRequest& done) {
        ++calls;
        seen = done.text();
    });
    EXPECT_FALSE(r->isDone());  // nothing completes outside a pump
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(pumpUntilDone(web, *r));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r->result(), Result::Success);
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(seen, "hello");
    // The server sets "X-Answer"; the lookup in lower case shows that header names match without
    // regard to case.
    EXPECT_EQ(r->responseHeader("x-answer"), "42");
    EXPECT_TRUE(r->error().empty());
    EXPECT_EQ(web.inFlight(), 0u);
    // One more pump after completion must not call the handler again.
    web.pump();
    EXPECT_EQ(calls, 1);

    // The text of /hello arrives for a request to /moved, so the redirect is followed before the
    // request counts as done.
    auto moved = WebRequest::get(server.url("/moved"));
    web.send(moved);
    ASSERT_TRUE(pumpUntilDone(web, *moved));
    EXPECT_EQ(moved->text(), "hello");
}

TEST(Web, NotFoundIsAProtocolErrorWithItsBody) {
    LocalServer server;
    Web web;
    auto r = WebRequest::get(server.url("/missing"));
    web.send(r);
    ASSERT_TRUE(pumpUntilDone(web, *r));
    EXPECT_EQ(r->result(), Result::ProtocolError);
    EXPECT_EQ(r->responseCode(), 404);
    EXPECT_EQ(r->text(), "no such puzzle");
    EXPECT_NE(r->error().find("404"), std::string::npos);
}

TEST(Web, SlowAndUnreachableHostsFailAsConnectionErrors) {
    LocalServer server;
    Web web;
    // Created before the first send, so the final check that no address was logged covers all
    // three failures.
    log::Capture capture;
    auto slow = WebRequest::get(server.url("/slow"));
    // 0.1 s against the 700 ms the handler sleeps, so the timeout comes well before the answer.
    slow->setTimeout(0.1f);
    web.send(slow);
    ASSERT_TRUE(pumpUntilDone(web, *slow));
    EXPECT_EQ(slow->result(), Result::ConnectionError);
    EXPECT_EQ(slow->error(), "Request timeout");
    // No response arrived, so there is no status code and 0 is read.
    EXPECT_EQ(slow->responseCode(), 0);

    // A port nothing listens on.
    auto refused = WebRequest::get("http://127.0.0.1:1/none");
    web.send(refused);
    ASSERT_TRUE(pumpUntilDone(web, *refused));
    EXPECT_EQ(refused->result(), Result::ConnectionError);
    EXPECT_FALSE(refused->error().empty());
    // Only http and https.
    auto file = WebRequest::get("file:///etc/passwd");
    web.send(file);
    ASSERT_TRUE(pumpUntilDone(web, *file));
    EXPECT_EQ(file->result(), Result::ConnectionError);
    EXPECT_TRUE(file->text().empty());
    EXPECT_TRUE(capture.contains(log::Level::Warning, "[Web] Request failed"));
    EXPECT_FALSE(capture.contains("127.0.0.1"));  // addresses stay out of the log
}

TEST(Web, PostsRawFormAndMultipartBodies) {
    LocalServer server;
    Web web;
    auto raw = WebRequest::post(server.url("/echo"), "{\"title\":\"a\"}", "application/json");
    raw->setRequestHeader("Accept", "application/json");
    // The space and ampersand need escaping. Sent as they are, "k 1&2" would be split at the
    // ampersand and key would read back as "k 1".
    auto form = WebRequest::postForm(server.url("/form"), {{"key", "k 1&2"}, {"day", "2021-03-04"}});
    auto multi = WebRequest::postMultipart(
        server.url("/upload"), {{"payload_json", "{}", "", "application/json"}, {"file", "CUBE", "my puzzle.cube", ""}});
    // All three are sent before the first wait, so they overlap. Pumping for one may finish the
    // others, and their waits then return at once.
    web.send(raw);
    web.send(form);
    web.send(multi);
    ASSERT_TRUE(pumpUntilDone(web, *raw));
    ASSERT_TRUE(pumpUntilDone(web, *form));
    ASSERT_TRUE(pumpUntilDone(web, *multi));
    EXPECT_EQ(raw->text(), "application/json|application/json|{\"title\":\"a\"}");
    EXPECT_EQ(form->text(), "k 1&2|2021-03-04");
    // The payload part was given an empty file name, hence nothing between "=" and ":".
    EXPECT_EQ(multi->text(), "file=my puzzle.cube:CUBE;payload_json=:{};");
}

TEST(Web, AbortAndResendAndThrowingHandlers) {
    LocalServer server;
    Web web;
    log::Capture capture;
    auto slow = WebRequest::get(server.url("/slow"));
    bool called = false;
    web.send(slow, [&](const WebRequest& r) {
        called = true;
        EXPECT_EQ(r.error(), "Request aborted");
    });
    web.pump();
    web.abort(slow);
    // The handler must have run by the end of this pump, long before the server would have
    // answered.
    web.pump();
    EXPECT_TRUE(called);
    EXPECT_EQ(slow->result(), Result::ConnectionError);

    auto hello = WebRequest::get(server.url("/hello"));
    // The exception must not leave the pump. It is logged with its message, and the request still
    // becomes done.
    web.send(hello, [](const WebRequest&) { throw std::runtime_error("boom"); });
    web.send(hello);  // a second send of the same request is refused
    ASSERT_TRUE(pumpUntilDone(web, *hello));
    EXPECT_TRUE(capture.contains(log::Level::Error, "[Web] A request can be sent only once"));
    EXPECT_TRUE(capture.contains(log::Level::Error, "[Web] Completion handler failed: boom"));

    // A completion may send the next request.
    auto first = WebRequest::get(server.url("/hello"));
    auto second = WebRequest::get(server.url("/hello"));
    // Here send is called while a pump is delivering a completion. The first request can be done
    // while the second is still under way, so each gets its own wait.
    web.send(first, [&](const WebRequest&) { web.send(second); });
    ASSERT_TRUE(pumpUntilDone(web, *first));
    ASSERT_TRUE(pumpUntilDone(web, *second));
    EXPECT_EQ(second->result(), Result::Success);
    // Escapes work on UTF-8 bytes: "ü" is the two bytes C3 BC and gives two escapes. The slash is
    // escaped as well.
    EXPECT_EQ(WebRequest::urlEncode("a b/ü"), "a%20b%2F%C3%BC");
}

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

// A routine that fetches one text and keeps it.
class Fetcher : public engine::Behaviour {
public:
    // The url is taken by value, so it lives in the coroutine's frame and cannot dangle when the
    // caller's temporary string is gone. The web is a reference and has to outlive the routine.
    engine::Routine fetch(Web& web, std::string url) {
        auto r = WebRequest::get(std::move(url));
        co_await web.sendAndWait(r);
        text = r->text();
        // Set after the text, so a loop that sees done can read the result.
        done = true;
    }
    std::string text;
    bool done = false;
};

}  // namespace

TEST(Web, RoutinesAwaitRequests) {
    LocalServer server;
    Web web;
    World world;
    auto& fetcher = world.createObject("fetcher").addComponent<Fetcher>();
    fetcher.startRoutine(fetcher.fetch(web, server.url("/hello")));
    // Waits on the routine's own flag: a finished request does not yet mean that the routine has
    // resumed and stored the text.
    for (int i = 0; i < 5000 && !fetcher.done; ++i) {
        web.pump();  // the app pumps the web once per frame
        world.step(1.f / 60.f);
        if (!fetcher.done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(fetcher.done);
    EXPECT_EQ(fetcher.text, "hello");
}
