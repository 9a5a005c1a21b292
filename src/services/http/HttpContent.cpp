/*
 * Supplies request bodies piece by piece. TextContent copies from its text and remembers how far
 * it got; ProgressableHttpContent passes reads on to the body it wraps, adds up the bytes and
 * reports the sum. Neither can go back to its start.
 */
#include "services/http/HttpContent.h"

#include <algorithm>

namespace services {

TextContent::TextContent(std::string text, std::string contentType) : text(std::move(text)) {
  headers.emplace_back("Content-Type", std::move(contentType));
}

std::optional<std::int64_t> TextContent::Length() const { return text.size(); }

std::size_t TextContent::Read(std::span<char> buffer) {
  // At the end of the text copy gives 0, which is also the sign for the end of the body.
  const std::size_t count = text.copy(buffer.data(), buffer.size(), position);
  position += count;
  return count;
}

ProgressableHttpContent::ProgressableHttpContent(std::unique_ptr<HttpContent> content, Progress progress)
    : ProgressableHttpContent(std::move(content), DEFAULT_BUFFER_SIZE, std::move(progress)) {}

ProgressableHttpContent::ProgressableHttpContent(std::unique_ptr<HttpContent> wrapped, int bufferSize,
                                                 Progress progressCallback)
    : content(std::move(wrapped)),
      bufferSize(std::max(bufferSize, 1)),
      progressCallback(std::move(progressCallback)) {
  headers = content->headers;
}

std::size_t ProgressableHttpContent::Read(std::span<char> buffer) {
  // With the default size, a buffer of 65536 bytes gets at most 20480 at a time, so reports come
  // more often. The size is at least 1, as an empty piece would look like the end.
  const std::size_t count = content->Read(buffer.first(std::min<std::size_t>(buffer.size(), bufferSize)));
  sent += static_cast<std::int64_t>(count);
  if (count > 0 && progressCallback) progressCallback(sent, Length().value_or(0));
  return count;
}

}  // namespace services
