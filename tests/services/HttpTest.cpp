/*
 * Sends requests to a one-shot server on this machine to check an upload with progress reports,
 * and the refusal of file addresses, whether given directly or by a redirect.
 */
#include "services/http/Http.h"

#include <gmock/gmock.h>

#include "services/LoopbackServer.h"

namespace services {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Pair;

TEST(HttpTest, AnUploadKeepsItsHeadersAndReportsEachPiece) {
  LoopbackServer server(LoopbackServer::Reply("thanks"));
  // The closing z makes a lost tail visible.
  const std::string text = std::string(49'999, 'a') + 'z';
  std::vector<std::pair<std::int64_t, std::int64_t>> reports;
  auto body = std::make_unique<ProgressableHttpContent>(
      std::make_unique<TextContent>(text, "text/plain"),
      [&](std::int64_t sent, std::int64_t total) { reports.emplace_back(sent, total); });

  const HttpResponse response = SendHttp({.url = server.Url(), .body = std::move(body)}).get();

  EXPECT_EQ(response.body, "thanks") << response.problem;
  EXPECT_THAT(server.Request(), AllOf(HasSubstr("Content-Type: text/plain"), EndsWith("\r\n\r\n" + text)));
  // The counts are running totals: two pieces of 20,480 bytes, then the remaining 9,040.
  EXPECT_THAT(reports, ElementsAre(Pair(20'480, 50'000), Pair(40'960, 50'000), Pair(50'000, 50'000)));
}

TEST(HttpTest, NeitherAnAddressNorARedirectReachesALocalFile) {
  EXPECT_FALSE(SendHttp({.url = "file:///etc/passwd"}).get().IsOk());

  // Reply puts the status straight before its own header, so a Location header can ride along in
  // it.
  const LoopbackServer server(LoopbackServer::Reply("", "302 Found\r\nLocation: file:///etc/passwd"));
  EXPECT_FALSE(SendHttp({.url = server.Url()}).get().IsOk());
}

}  // namespace
}  // namespace services
