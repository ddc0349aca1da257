#pragma once
#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/net/Download.h"

namespace engine {

/// One HTTP exchange in libcurl, moved along by `Poll` without ever waiting. Only `Download` uses it.
class Transfer {
public:
    struct Outcome {
        std::string body;
        std::string error;
        int status = 0;
    };

    Transfer(const std::string& url, const Form* form, const DownloadLimits& limits);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// Nothing while the exchange goes on.
    std::optional<Outcome> Poll();
    float Progress() const;

private:
    template <auto Release>
    struct Releaser {
        void operator()(auto* handle) const { Release(handle); }
    };

    static std::size_t Receive(const char* data, std::size_t size, std::size_t count, void* self);
    void AttachEncoded(const Form& form);
    void AttachMultipart(const Form& form);
    Outcome Conclude(CURLcode code);

    std::unique_ptr<curl_mime, Releaser<curl_mime_free>> parts;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy;
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi;
    std::size_t maxBytes;
    std::string body;
};

}  // namespace engine
