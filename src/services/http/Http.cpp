/*
 * Performs a request with a curl easy handle on a thread started for it. Exchange owns the handle
 * and what the handle points to; Perform sets the options, runs the transfer and turns the outcome
 * into a body or a problem. Curl's callbacks are static and get the Exchange back through the data
 * pointers set beside them.
 */
#include "services/http/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace services {
namespace {

constexpr long MAX_REDIRECTS = 5;

/// One request and its response, on the thread that performs it.
class Exchange {
 public:
  explicit Exchange(HttpRequest request) : request(std::move(request)) {}

  HttpResponse Perform() {
    if (!curl) return {.problem = "no request can be made"};
    Configure();
    if (request.body) AttachBody();

    const CURLcode result = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // Looked at before curl's own result: when a callback stops the transfer, curl reports only a
    // general error, and the reason is here.
    if (!problem.empty()) return {.problem = problem};
    if (result != CURLE_OK) return {.problem = curl_easy_strerror(result)};
    // Whole division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and does not.
    if (status / 100 != 2) return {.problem = fmt::format("the server answered with status {}", status)};
    return {.body = std::move(received)};
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    // curl_easy_setopt is variadic and converts nothing, so a value must already have the type
    // that curl expects. Hence the 1L and the casts.
    curl_easy_setopt(curl.get(), option, value);
  }

  void Configure() {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // A checked connection is never traded for an open one.
    if (request.url.starts_with("https:")) Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Otherwise a name look-up that hangs is waited for beyond the timeout.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // Signals belong to the whole process, and this is only one of its threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
  }

  void AttachBody() {
    for (const auto& [name, value] : request.body->headers) {
      // Appending returns the head of the list, the same one after the first header. Without the
      // release, reset would free the list it is about to keep.
      headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers.get());
    Set(CURLOPT_POST, 1L);
    // -1 is curl's way of saying that the length is unknown.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->Length().value_or(-1)));
    Set(CURLOPT_READFUNCTION, &Send);
    Set(CURLOPT_READDATA, this);
  }

  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    // Checked before appending, so the limit itself is never passed; an answer of exactly that
    // size is accepted. Returning less than `size` makes curl stop.
    if (self.received.size() + size > self.request.maxResponseBytes) {
      self.problem = "the answer is too large";
      return 0;
    }
    self.received.append(data, size);
    return size;
  }

  static std::size_t Send(char* buffer, std::size_t, std::size_t size, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    // An exception must not travel through curl's C code, so it is kept as text and the transfer
    // is aborted.
    try {
      return self.request.body->Read({buffer, size});
    } catch (const std::exception& error) {
      self.problem = error.what();
      return CURL_READFUNC_ABORT;
    }
  }

  HttpRequest request;
  std::string received;
  std::string problem;
  // Declared before the handle and so destroyed after it, since the handle points to this list.
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> curl{curl_easy_init(), &curl_easy_cleanup};
};

}  // namespace

std::future<HttpResponse> SendHttp(HttpRequest request) {
  return std::async(
      std::launch::async, [](HttpRequest moved) { return Exchange(std::move(moved)).Perform(); },
      std::move(request));
}

}  // namespace services
