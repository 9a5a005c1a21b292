#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace services {

/// The body of a request. It is read once, piece by piece, on the thread that sends it; what it throws
/// fails the request.
class HttpContent {
 public:
  using Header = std::pair<std::string, std::string>;

  virtual ~HttpContent() = default;

  /// In bytes; empty when it is not known.
  virtual std::optional<std::int64_t> Length() const = 0;
  /// Fills the start of `buffer` and says how much of it. 0 is the end.
  virtual std::size_t Read(std::span<char> buffer) = 0;

  std::vector<Header> headers;
};

/// A body that is held in memory.
class TextContent final : public HttpContent {
 public:
  TextContent(std::string text, std::string contentType);

  std::optional<std::int64_t> Length() const override;
  std::size_t Read(std::span<char> buffer) override;

 private:
  std::string text;
  std::size_t position = 0;
};

/// Wraps a body, and reports its progress before each piece is sent. The report comes on the sending
/// thread, so it must not touch the scene. A body of unknown length reports a total of 0.
class ProgressableHttpContent final : public HttpContent {
 public:
  static constexpr int DEFAULT_BUFFER_SIZE = 20480;
  using Progress = std::function<void(std::int64_t sent, std::int64_t total)>;

  ProgressableHttpContent(std::unique_ptr<HttpContent> content, Progress progress);
  ProgressableHttpContent(std::unique_ptr<HttpContent> content, int bufferSize, Progress progressCallback);

  std::optional<std::int64_t> Length() const override { return content->Length(); }
  std::size_t Read(std::span<char> buffer) override;

 private:
  std::unique_ptr<HttpContent> content;
  int bufferSize;
  Progress progressCallback;
  std::int64_t sent = 0;
};

}  // namespace services
