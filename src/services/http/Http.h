#pragma once

// One HTTP request and its answer, off the main thread.

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "services/http/HttpContent.h"

namespace services {

struct HttpRequest {
  std::string url;
  /// With a body the request is a POST, and otherwise a GET.
  std::unique_ptr<HttpContent> body;
  /// For the whole exchange, the name look-up included.
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  std::size_t maxResponseBytes = 4 << 20;
};

struct HttpResponse {
  bool IsOk() const { return problem.empty(); }

  std::string body;
  /// Why there is no good answer. It never holds the address, which may carry a secret.
  std::string problem;
};

/// Sends a request on a thread of its own: http and https only, with certificates checked. It never
/// throws, and any status but 2xx is a problem. Dropping the future waits for the request to end.
std::future<HttpResponse> SendHttp(HttpRequest request);

}  // namespace services
