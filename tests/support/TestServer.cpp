/*
 * Answers HTTP requests on a loopback port so that tests can exercise a client without a real
 * network. One thread accepts connections and gives each its own handler thread, which reads the
 * header block, records it, picks an answer by path and closes the connection. The mutex guards
 * the routes, the recorded requests and the handler list, which these threads and the test share.
 * Waits are cut into short slices that check the stop flag, so destruction need not sit out a slow
 * answer.
 */
#include "TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace net_test {
namespace {

constexpr std::size_t kTwoMiB = 2u << 20;
constexpr std::size_t kOneMiB = 1u << 20;

// The port in the address stays 0, so the system picks a free one, and getsockname then reads back
// which. On a failed bind the result is -1 and `port` keeps its value.
int boundSocket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

void sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return instead of a SIGPIPE that would end the test
        // process.
        ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up: fine
        sent += static_cast<std::size_t>(n);
    }
}

std::string head(int status, const std::string& extra) {
    const char* reason = status == 200 ? "OK" : status == 302 ? "Found" : "Error";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n" + extra +
           "Connection: close\r\n\r\n";
}

std::string reply(int status, const std::string& body) {
    return head(status, "Content-Length: " + std::to_string(body.size()) + "\r\n") + body;
}

std::string redirect(const std::string& location) {
    return head(302, "Location: " + location + "\r\nContent-Length: 0\r\n");
}

}  // namespace

// The socket is bound but never put into listening, then closed, which leaves a port number with
// no server behind it.
int closedPort() {
    int port = 0;
    int fd = boundSocket(port);
    close(fd);
    return port;
}

TestServer::TestServer() {
    listener_ = boundSocket(port_);
    if (listener_ >= 0) listen(listener_, 16);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

// The order matters: once the acceptor has ended, no new handler can be added, so the list can be
// walked without the lock. The listener closes last because the accept loop polls it.
TestServer::~TestServer() {
    stopping_ = true;
    acceptor_.join();
    for (std::thread& handler : handlers_) handler.join();
    if (listener_ >= 0) close(listener_);
}

std::string TestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> TestServer::requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

// True when the whole time passed, false as soon as a stop is noticed, at steps of about 10 ms.
bool TestServer::waitOrStop(int milliseconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (stopping_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !stopping_;
}

void TestServer::acceptLoop() {
    while (!stopping_ && listener_ >= 0) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms timeout brings the loop back to the stop flag even when no client connects.
        if (poll(&waiting, 1, 20) <= 0) continue;
        int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        std::lock_guard lock(mutex_);
        handlers_.emplace_back([this, connection] { serve(connection); });
    }
}

void TestServer::serve(int connection) {
    std::string request;
    char buffer[1024];
    // The header block may arrive in pieces, so reading goes on until its blank line, 16384 bytes
    // or two seconds of silence.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, 2000) <= 0) break;
        ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    {
        // Recorded before answering, so a client that has its reply will find its request in
        // requests().
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    // For "GET /ok HTTP/1.1" start is 4 and the path "/ok". Without any space, npos + 1 wraps to 0
    // and the whole text becomes the path.
    std::size_t start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);
    answer(connection, path);
    close(connection);
}

void TestServer::setRoute(const std::string& path, int status, std::string body) {
    std::lock_guard lock(mutex_);
    routes_[path] = {status, std::move(body)};
}

void TestServer::answer(int connection, const std::string& path) {
    std::string base = url("");
    {
        std::unique_lock lock(mutex_);
        if (auto it = routes_.find(path); it != routes_.end()) {
            const std::string answer = reply(it->second.first, it->second.second);
            // The reply is already a copy, so sending it without the lock keeps a slow client from
            // blocking other threads.
            lock.unlock();
            return sendAll(connection, answer);
        }
    }
    if (path == "/ok") return sendAll(connection, reply(200, R"({"name":"Nosy","pack":"com.x"})"));
    if (path == "/missing") return sendAll(connection, reply(404, "not here"));
    if (path == "/broken") return sendAll(connection, reply(500, "oops"));
    if (path == "/big") return sendAll(connection, reply(200, std::string(kTwoMiB, 'b')));
    if (path == "/exact") return sendAll(connection, reply(200, std::string(kOneMiB, 'e')));
    // With no Content-Length, only the close in serve() marks the end of the body.
    if (path == "/big-unsized")
        return sendAll(connection, head(200, "") + std::string(kTwoMiB, 'u'));
    if (path == "/to-ftp") return sendAll(connection, redirect("ftp://127.0.0.1/secret"));
    if (path == "/to-file") return sendAll(connection, redirect("file:///etc/hostname"));
    if (path == "/loop") return sendAll(connection, redirect(base + "/loop"));
    if (path.rfind("/hops/", 0) == 0) {
        // "/hops/2" leads to "/hops/1", then "/hops/0", which answers 200: two redirects.
        int left = std::stoi(path.substr(6));
        if (left == 0) return sendAll(connection, reply(200, "arrived"));
        return sendAll(connection, redirect(base + "/hops/" + std::to_string(left - 1)));
    }
    if (path == "/late") {
        if (waitOrStop(500)) sendAll(connection, reply(200, "late"));
        return;
    }
    if (path == "/trickle") return trickle(connection);
    sendAll(connection, reply(404, ""));
}

// Promises a body and sends it far too slowly, for up to ten seconds.
void TestServer::trickle(int connection) {
    sendAll(connection, head(200, "Content-Length: 1000\r\n"));
    // At most 40 bytes of the promised 1000 go out, so the body always ends short.
    for (int i = 0; i < 40 && waitOrStop(250); ++i) {
        if (send(connection, "t", 1, MSG_NOSIGNAL) <= 0) return;
    }
}

}  // namespace net_test
