/*
 * Runs the shared HTTP client against a local test server and checks what a request's listener
 * hears. get() sends a tagged request whose callback is Listener::onAnswer; pumpUntil() then runs
 * director frames, because answers are delivered from the main loop, and the listener appends a
 * copy of each to the test's vector. The client is a singleton, so the fixture sets short limits
 * before a test, then shuts it down and restores the defaults. The tests on lifetime compare
 * Object::liveCount() before and after to show that listeners and requests are let go.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "HeadlessFixture.h"
#include "TestServer.h"
#include "TraceCapture.h"
#include "engine/FirstFrameGate.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

struct Answer {
    std::string tag;
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
    std::thread::id thread;
};

// Keeps a bare pointer to the test's vector, so the vector must outlive the listener; the tests
// declare it first.
class Listener : public Object {
public:
    explicit Listener(std::vector<Answer>* answers) : answers_(answers) {}
    void onAnswer(HttpClient*, HttpResponse* response) {
        const auto& body = response->body();
        // Tag, body and error text are copied here, so the later checks need neither the response
        // nor its request to be alive.
        answers_->push_back({response->request()->tag(), response->succeeded(),
                             response->statusCode(), std::string(body.begin(), body.end()),
                             response->errorText(), std::this_thread::get_id()});
    }

private:
    std::vector<Answer>* answers_;
};

class HttpTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // As once the game's first frame is drawn: the worker loads libcurl only after it.
        FirstFrameGate::instance().open();
        // A proxy from the environment must not stand between us and our own server.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "all_proxy"}) {
            unsetenv(name);
        }
        // These limits keep failures short: /trickle is given up for its low speed long before the
        // 8 s total, and both end within the 15 s that pumpUntil() allows.
        HttpLimits limits;
        limits.connectTimeout = 2s;
        limits.totalTimeout = 8s;
        limits.lowSpeedBytesPerSecond = 100;
        limits.lowSpeedTime = 1s;
        client().setLimits(limits);
    }
    void TearDown() override {
        // Shutdown comes first, so no request of this test runs on under the next one's limits.
        // server_ is a member and is destroyed only after TearDown(), so it is still there at this
        // point.
        client().shutdown();
        client().setLimits(HttpLimits{});
        HeadlessFixture::TearDown();
    }
    HttpClient& client() { return HttpClient::instance(); }

    // Sends a GET the way the game does: made, sent, released at once.
    void get(const std::string& url, const std::string& tag, Object* target) {
        auto* request = new HttpRequest();
        request->setUrl(url);
        request->setTag(tag);
        // The cast is unchecked: `target` must really be a Listener.
        request->setResponseCallback(static_cast<Listener*>(target), &Listener::onAnswer);
        client().send(request);
        request->release();
    }

    // Runs frames until `count` answers came, for at most 15 s of wall time.
    void pumpUntil(const std::vector<Answer>& answers, std::size_t count) {
        auto end = std::chrono::steady_clock::now() + 15s;
        // A return does not mean success. After the time limit the vector is simply too short,
        // which is why callers assert its size before they read it.
        while (answers.size() < count && std::chrono::steady_clock::now() < end) {
            director().mainLoop(1 / 60.f);
            std::this_thread::sleep_for(2ms);
        }
    }

    net_test::TestServer server_;
};

TEST_F(HttpTest, EveryOutcomeArrivesOnTheEngineThreadWithItsFacts) {
    struct Case {
        // Doubles as the request's tag. A leading slash means a path on the test server; otherwise
        // it is a whole URL.
        std::string path;
        bool ok;
        long status;
        // The exact body size when ok, otherwise an upper limit: /trickle may be cut off anywhere
        // from 0 to 1000 bytes.
        std::size_t bytes;
        const char* errorPart;
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(net_test::closedPort());
    // Two pairs of rows mark limits. /exact, with 1 << 20 = 1048576 bytes, still passes, while the
    // /big rows fail as larger than that. /hops/3 arrives, while /hops/4 ends with the status 302
    // of a redirect that was not followed.
    const Case cases[] = {
        {"/ok", true, 200, 30, ""},
        {"/missing", false, 404, 8, "404"},
        {"/broken", false, 500, 4, "500"},
        {refused + "/x", false, 0, 0, "connect"},
        {"/trickle", false, 200, 1000, "too slow"},
        {"/big", false, 200, 0, "larger than 1048576"},
        {"/big-unsized", false, 200, 0, "larger than 1048576"},
        {"/exact", true, 200, 1u << 20, ""},
        {"/to-ftp", false, 302, 0, "ftp"},
        {"/to-file", false, 302, 0, "file"},
        {"/loop", false, 302, 0, "redirects"},
        {"/hops/3", true, 200, 7, ""},
        {"/hops/4", false, 302, 0, "redirects"},
        {"ftp://127.0.0.1/x", false, 0, 0, "ftp"},
    };
    testing_support::TraceCapture trace;
    std::vector<Answer> answers;
    auto* listener = makeAutoreleased<Listener>(&answers);
    // The listener is autoreleased and must last until every answer is in, so the test holds a
    // reference of its own, given back at the end.
    listener->retain();
    for (const Case& c : cases) {
        std::string url = c.path.front() == '/' ? server_.url(c.path) : c.path;
        get(url, c.path, listener);
    }
    pumpUntil(answers, std::size(cases));
    ASSERT_EQ(answers.size(), std::size(cases));
    for (const Case& c : cases) {
        // Looked up by tag, because all requests are sent before the first frame and may be
        // answered in a different order.
        auto found = std::find_if(answers.begin(), answers.end(),
                                  [&](const Answer& a) { return a.tag == c.path; });
        ASSERT_NE(found, answers.end()) << c.path;
        EXPECT_EQ(found->ok, c.ok) << c.path << ": " << found->error;
        EXPECT_EQ(found->status, c.status) << c.path;
        if (c.ok) {
            EXPECT_EQ(found->body.size(), c.bytes) << c.path;
            EXPECT_TRUE(found->error.empty()) << c.path;
        } else {
            EXPECT_NE(found->error.find(c.errorPart), std::string::npos)
                << c.path << ": " << found->error;
            EXPECT_FALSE(found->error.empty()) << c.path;
            EXPECT_LE(found->body.size(), c.bytes) << c.path;
        }
        EXPECT_EQ(found->thread, std::this_thread::get_id()) << c.path;
        // Built from the status and size that arrived, since the size of a failed body can vary.
        // For /ok it reads: http: answer tag="/ok" ok=1 status=200 bytes=30.
        std::string answerLine = "http: answer tag=\"" + c.path + "\" ok=" + (c.ok ? "1" : "0") +
                                 " status=" + std::to_string(found->status) +
                                 " bytes=" + std::to_string(found->body.size());
        auto lines = trace.lines("http");
        EXPECT_NE(std::find(lines.begin(), lines.end(), answerLine), lines.end()) << answerLine;
    }
    auto lines = trace.lines("http");
    std::string getLine = "http: get " + server_.url("/ok") + " tag=\"/ok\"";
    EXPECT_NE(std::find(lines.begin(), lines.end(), getLine), lines.end());
    listener->release();
}

TEST_F(HttpTest, TheRequestCarriesNothingAboutTheDevice) {
    std::vector<Answer> answers;
    auto* listener = makeAutoreleased<Listener>(&answers);
    get(server_.url("/ok"), "GET test1", listener);
    pumpUntil(answers, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body, R"({"name":"Nosy","pack":"com.x"})");
    auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind() from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(requests[0].rfind("GET /ok HTTP/1.1\r\n", 0), 0u) << requests[0];
    for (const char* header : {"User-Agent", "Cookie", "Authorization", "X-"}) {
        EXPECT_EQ(requests[0].find(header), std::string::npos) << requests[0];
    }
}

TEST_F(HttpTest, ATargetReleasedBeforeTheAnswerStillHearsItThenGoes) {
    int before = Object::liveCount();
    std::vector<Answer> answers;
    {
        auto* listener = new Listener(&answers);
        get(server_.url("/late"), "late", listener);
        listener->release();  // the screen is gone; only the request keeps it
    }
    // After the drain the listener can no longer be alive just because it waits in the pool: the
    // pending request holds it.
    AutoreleasePool::drain();
    EXPECT_GT(Object::liveCount(), before);
    pumpUntil(answers, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].body, "late");
    // Objects autoreleased in the last frames still count until the pool is drained.
    AutoreleasePool::drain();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(HttpTest, RequestsStillRunningAtExitAreAbandonedAndReleased) {
    int before = Object::liveCount();
    std::vector<Answer> answers;
    client().setLimits(HttpLimits{});  // the game's own limits: the trickle would last long
    auto* listener = new Listener(&answers);
    get(server_.url("/trickle"), "slow", listener);
    // Gives the worker time to start the transfer, so that shutdown meets a running request.
    std::this_thread::sleep_for(200ms);
    auto started = std::chrono::steady_clock::now();
    client().shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << "shutdown must not wait";
    // An answer queued by the shutdown would be delivered in this frame.
    director().mainLoop(1 / 60.f);
    EXPECT_TRUE(answers.empty());
    // The abandoned request is gone and has let go of the listener: only our reference is left.
    EXPECT_EQ(listener->referenceCount(), 1);
    listener->release();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(HttpTest, AnAnswerDroppedByADirectorResetReleasesItsRequest) {
    int before = Object::liveCount();
    std::vector<Answer> answers;
    auto* listener = new Listener(&answers);
    get(server_.url("/ok"), "dropped", listener);
    listener->release();
    std::this_thread::sleep_for(500ms);  // answered, queued, not yet delivered
    director().reset();
    // Shows that the reset really dropped the queued answer and did not just delay it.
    director().mainLoop(1 / 60.f);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
