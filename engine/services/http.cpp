/*
 * Downloads web addresses over curl's multi interface without blocking the frame for long.
 * Http::Get either refuses an address with a Download that is already done, or has HttpClient
 * begin a Transfer. BeginFrame then moves all transfers on, and Finish copies each outcome into
 * its Download. The client holds that Download only weakly, so dropping it abandons the request at
 * a later frame.
 */
#include "engine/services/http.h"

#include <curl/curl.h>

#include <chrono>

#include "engine/core/strings.h"
#include "engine/core/world.h"

namespace {

// Applied to redirects as well, so that an answer cannot lead on to another kind of address.
constexpr const char* kSchemes = "http,https";
constexpr long kMostRedirects = 8;
constexpr int kFirstErrorStatus = 400;

/// Without a window, frames outrun the real clock. Once they lead it by this many seconds, each gives the network a
/// moment, or a download would time out before any server could answer.
constexpr float kSimulatedLead = 0.1f;
constexpr int kSimulatedWaitMs = 1;

struct Release {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

/// Moves the downloads on at the start of each frame.
class HttpClient : public System {
public:
    HttpClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~HttpClient() override {
        // Whoever still holds a Download sees it done with an error, and need not wait for ever.
        // Finish also takes each handle out of the multi handle, which must happen before either
        // is cleaned up.
        for (const auto& transfer : transfers) Finish(*transfer, "the app is closing");
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    // A refusal looks like any failed download, except that it is done at once.
    static std::shared_ptr<Download> Refused(std::string reason) {
        auto download = std::make_shared<Download>();
        download->error = std::move(reason);
        download->done = true;
        return download;
    }

    std::shared_ptr<Download> Begin(const std::string& url) {
        auto download = std::make_shared<Download>();
        auto transfer = std::make_unique<Transfer>();
        transfer->download = download;
        transfer->handle.reset(curl_easy_init());
        CURL* handle = transfer->handle.get();
        if (!handle) return Refused("the download could not be started");
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kSchemes);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name lookup that hangs.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        // Curl keeps this raw pointer. It stays valid while the vector grows, because only the
        // unique_ptr moves and not the Transfer.
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(handle, CURLOPT_PRIVATE, transfer.get());
        curl_multi_add_handle(multi, handle);
        transfers.push_back(std::move(transfer));
        return download;
    }

    int Pending() const { return static_cast<int>(transfers.size()); }

private:
    struct Transfer {
        std::unique_ptr<CURL, Release> handle;
        std::weak_ptr<Download> download;
        std::string body;
        // Real time, while the age adds up the frames' deltas. Comparing the two shows how far the
        // frames are ahead: at age 0.5 after 0.3 real seconds, the lead is 0.2 and the network
        // gets its moment.
        std::chrono::steady_clock::time_point beganAt = std::chrono::steady_clock::now();
        float age = 0;
        bool tooLarge = false;
        bool finished = false;

        bool OutrunsRealTime() const {
            return age >
                   std::chrono::duration<float>(std::chrono::steady_clock::now() - beganAt).count() + kSimulatedLead;
        }
    };

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* target) {
        Transfer& transfer = *static_cast<Transfer*>(target);
        transfer.tooLarge = transfer.body.size() + count > Http::kSizeLimit;
        // Taking fewer bytes than offered makes curl end the transfer with a write error. The flag
        // lets BeginFrame give the true reason instead. A body of exactly the limit still passes.
        if (transfer.tooLarge) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    void BeginFrame(float realDelta) override {
        if (transfers.empty()) return;
        // The front transfer began first, and it stands for all of them.
        if (transfers.front()->OutrunsRealTime()) curl_multi_poll(multi, nullptr, 0, kSimulatedWaitMs, nullptr);
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Read before Finish, because removing the handle from the multi handle ends the
            // message's life.
            const CURLcode result = message->data.result;
            Finish(*transfer, transfer->tooLarge   ? "the answer is too large"
                              : result == CURLE_OK ? ""
                                                   : curl_easy_strerror(result));
        }
        // Ages are checked after curl has had its turn, so an answer that arrives in this frame
        // wins over the time limit.
        for (const auto& transfer : transfers) {
            transfer->age += realDelta;
            if (transfer->finished) continue;
            // A dropped Download ends here too, but Finish then finds nobody to give the error to.
            if (transfer->age >= Http::kTimeLimit || transfer->download.expired())
                Finish(*transfer, "the request timed out");
        }
        // Erased only now, since curl's messages and the loop above still point to the transfers.
        std::erase_if(transfers, [](const auto& transfer) { return transfer->finished; });
    }

    // An empty error means that curl succeeded; a status of 400 or more still turns that into a
    // failure, and the body is then not handed over. The status stays 0 if no answer came.
    void Finish(Transfer& transfer, std::string error) {
        long status = 0;
        curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi, transfer.handle.get());
        transfer.finished = true;

        const auto download = transfer.download.lock();
        if (!download) return;
        if (error.empty() && status >= kFirstErrorStatus) error = fmt::format("HTTP status {}", status);
        if (error.empty()) download->body = std::move(transfer.body);
        download->error = std::move(error);
        download->status = static_cast<int>(status);
        download->done = true;
    }

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

std::shared_ptr<Download> Http::Get(const std::string& url) {
    if (url.empty()) return HttpClient::Refused("no address is set");
    const std::string lower = ToLower(url);
    const bool isWeb = lower.starts_with("http://") || lower.starts_with("https://");
    // Curl reads the address only up to a zero byte, so with one inside it would fetch another
    // address than the one checked here.
    if (!isWeb || url.find('\0') != std::string::npos)
        return HttpClient::Refused("only http and https addresses are fetched");
    return World::Use<HttpClient>().Begin(url);
}

int Http::Pending() {
    // Find may give null, which counts as nothing pending.
    const HttpClient* client = World::Find<HttpClient>();
    return client ? client->Pending() : 0;
}

std::string Http::Escape(std::string_view text) {
    // The library takes a length of 0 as a request to measure the text itself.
    if (text.empty()) return {};
    // The text that curl returns must be released by curl_free, and is null on failure.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    Require(escaped != nullptr, "the text is too long for an address");
    return escaped.get();
}
