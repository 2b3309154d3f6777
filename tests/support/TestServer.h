#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests, one thread per connection.
//
// Routes set with setRoute come first. Then the fixed ones:
// /ok, /missing (404), /broken (500), /trickle (a byte now and then), /big and
// /big-unsized (2 MiB with and without Content-Length), /exact (exactly 1 MiB), /to-ftp and
// /to-file (redirects to other schemes), /loop (redirects to itself), /hops/N (N redirects,
// then 200), /late (answers after half a second).
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace net_test {

class TestServer {
public:
    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    // Answers `path` with the status and body from now on.
    void setRoute(const std::string& path, int status, std::string body);
    // The raw header block of every request received so far.
    std::vector<std::string> requests();

private:
    void acceptLoop();
    void serve(int connection);
    void answer(int connection, const std::string& path);
    void trickle(int connection);
    bool waitOrStop(int milliseconds);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> handlers_;
    std::vector<std::string> requests_;
    std::map<std::string, std::pair<int, std::string>> routes_;
};

// A port on 127.0.0.1 that nothing listens on.
int closedPort();

}  // namespace net_test
