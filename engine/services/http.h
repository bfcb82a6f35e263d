#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"

/// One download. A routine can `co_await` it, and dropping the last pointer to it cancels it.
class Download : public Job {
public:
    bool IsDone() override { return done; }
    /// Done, with neither a network error nor a status of 400 or above.
    bool Succeeded() const { return done && error.empty(); }
    /// Why it failed, or empty.
    const std::string& Error() const { return error; }
    /// 0 when no answer came.
    int Status() const { return status; }
    /// Text or binary. Empty unless it succeeded.
    const std::string& Body() const { return body; }

private:
    friend class HttpClient;

    std::string body;
    std::string error;
    int status = 0;
    bool done = false;
};

/// Fetches over http and https only, redirects included, without ever blocking a frame.
class Http {
public:
    static constexpr float kTimeLimit = 30;  // real seconds, as the frames count them
    static constexpr size_t kSizeLimit = 8 * 1024 * 1024;

    /// An empty address, or one of another scheme, has failed on return and makes no request.
    static std::shared_ptr<Download> Get(const std::string& url);
    /// How many downloads are under way.
    static int Pending();

    /// Percent-encodes all but letters, digits and "-._~"; a space becomes "%20".
    static std::string Escape(std::string_view text);
};
