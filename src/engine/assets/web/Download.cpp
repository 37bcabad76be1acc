/*
 * Fetches an http or https URL with libcurl into a Transfer. Configure ties the handle to the
 * Transfer, and Perform drives it while Receive appends to bytes and ReportProgress updates
 * progress. Perform also watches cancelled. Whatever does not end in a 2xx status becomes an
 * exception.
 */
#include <curl/curl.h>

#include "engine/assets/BadData.h"
#include "engine/assets/web/Transfer.h"

namespace lark {
namespace {

constexpr long kConnectSeconds = 15, kSilenceSeconds = 30, kWholeSeconds = 900, kMaxRedirects = 5;
constexpr int kCancelCheckMs = 50;

// The unnamed size is always 1 in libcurl. Returning less than was given makes libcurl end the
// transfer with an error, which also limits a body whose length was not announced.
size_t Receive(char* data, size_t, size_t size, Transfer* transfer) {
    if (transfer->bytes.size() + size > Transfer::kMaxBytes) return 0;
    transfer->bytes.append(data, size);
    return size;
}

int ReportProgress(Transfer* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    // The total is 0 while the length is unknown, and progress then stays as it was.
    if (total > 0) transfer->progress = Clamp01(float(received) / float(total));
    return 0;
}

void Configure(CURL* easy, Transfer& transfer) {
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // Timeouts must not use signals, as this runs on a worker thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together with the next line: under 1 byte a second for 30 seconds ends the transfer.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kWholeSeconds);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(Transfer::kMaxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, ReportProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

// The multi interface lets a cancelled transfer end at once, however silent its server.
CURLcode Perform(CURL* easy, const Transfer& transfer) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), easy);
    int running = 0, queued = 0;
    while (!transfer.cancelled && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, kCancelCheckMs, nullptr);
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    // No message means that the loop ended early, by a cancel or a failure of the multi handle.
    // The result is copied because the message does not outlive curl_multi_remove_handle.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

void Download(Transfer& transfer) {
    static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    Demand(kStarted == CURLE_OK && easy, "The network cannot be used");
    Configure(easy.get(), transfer);
    const CURLcode result = Perform(easy.get(), transfer);

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // CURLOPT_FAILONERROR reports from 400 up; the division also refuses a final 304, as 304 / 100
    // is 3.
    if (result == CURLE_HTTP_RETURNED_ERROR || (result == CURLE_OK && status / 100 != 2))
        throw BadData("HTTP status " + std::to_string(status));
    Demand(result == CURLE_OK, curl_easy_strerror(result));
}

}  // namespace lark
