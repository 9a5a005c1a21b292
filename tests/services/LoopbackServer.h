#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

namespace services {

/// A real HTTP server on this machine that takes one request, and answers it after `delay`. With no reply it
/// accepts none, so the client hangs; once it is gone, its address is that of a dead server.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string reply = "", std::chrono::milliseconds delay = {})
      : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 1) != 0)
      throw std::runtime_error("no port is free");
    getsockname(listener, generic, &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/config.json";
    setenv("no_proxy", "127.0.0.1", 1);
    if (!reply.empty()) thread = std::jthread([this, reply, delay] { Serve(reply, delay); });
  }
  ~LoopbackServer() {
    shutdown(listener, SHUT_RDWR);
    if (thread.joinable()) thread.join();
    close(listener);
  }

  static std::string Reply(const std::string& body, const std::string& status = "200 OK") {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }

  const std::string& Url() const { return url; }
  /// Waits until it has been answered.
  const std::string& Request() {
    thread.join();
    return request;
  }

 private:
  bool IsRequestWhole() const {
    const std::size_t headersEnd = request.find("\r\n\r\n");
    if (headersEnd == std::string::npos) return false;
    const std::string_view name = "Content-Length: ";
    const std::size_t length = request.find(name);
    return length > headersEnd ||
           request.size() >= headersEnd + 4 + std::stoul(request.substr(length + name.size()));
  }

  void Serve(const std::string& reply, std::chrono::milliseconds delay) {
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0) return;
    char buffer[4096];
    for (ssize_t count; !IsRequestWhole() && (count = read(client, buffer, sizeof buffer)) > 0;) {
      request.append(buffer, count);
    }
    std::this_thread::sleep_for(delay);
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
  }

  int listener;
  std::string url;
  std::string request;
  std::jthread thread;
};

}  // namespace services
