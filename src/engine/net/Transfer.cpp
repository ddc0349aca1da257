#include "engine/net/Transfer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kConnectSeconds = 10;
constexpr long kFirstErrorStatus = 300;

}  // namespace

Transfer::Transfer(const std::string& url, const Form* form, const DownloadLimits& limits)
    : easy(curl_easy_init()), multi(curl_multi_init()), maxBytes(limits.maxBytes) {
    if (!easy || !multi) throw std::runtime_error("libcurl could not start");
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
    // Otherwise giving up waits for a name look-up that is still under way.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    if (form) form->HasFiles() ? AttachMultipart(*form) : AttachEncoded(*form);
    curl_multi_add_handle(multi.get(), handle);
}

Transfer::~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

std::optional<Transfer::Outcome> Transfer::Poll() {
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(multi.get(), &count); code != CURLM_OK) {
        return Outcome{.error = curl_multi_strerror(code)};
    }
    const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
    if (!message || message->msg != CURLMSG_DONE) return std::nullopt;
    return Conclude(message->data.result);
}

float Transfer::Progress() const {
    curl_off_t total = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    return total > 0 ? std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(total)) : 0;
}

std::size_t Transfer::Receive(const char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    if (transfer.body.size() + length > transfer.maxBytes) return 0;
    transfer.body.append(data, length);
    return length;
}

void Transfer::AttachEncoded(const Form& form) {
    const auto escape = [this](const std::string& text) {
        const std::unique_ptr<char, Releaser<curl_free>> escaped(
            curl_easy_escape(easy.get(), text.c_str(), static_cast<int>(text.size())));
        return std::string(escaped.get());
    };
    std::string encoded;
    for (const Form::Field& field : form.fields) {
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", escape(field.name), escape(field.value));
    }
    curl_easy_setopt(easy.get(), CURLOPT_COPYPOSTFIELDS, encoded.c_str());
}

void Transfer::AttachMultipart(const Form& form) {
    parts.reset(curl_mime_init(easy.get()));
    for (const Form::Field& field : form.fields) {
        curl_mimepart* part = curl_mime_addpart(parts.get());
        curl_mime_name(part, field.name.c_str());
        curl_mime_data(part, field.value.data(), field.value.size());
        if (field.fileName.empty()) continue;
        curl_mime_filename(part, field.fileName.c_str());
        curl_mime_type(part, field.mimeType.c_str());
    }
    curl_easy_setopt(easy.get(), CURLOPT_MIMEPOST, parts.get());
}

Transfer::Outcome Transfer::Conclude(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    Outcome outcome{.status = static_cast<int>(status)};
    if (code == CURLE_WRITE_ERROR) {
        outcome.error = fmt::format("The answer is larger than {} bytes", maxBytes);
    } else if (code != CURLE_OK) {
        outcome.error = curl_easy_strerror(code);
    } else if (status >= kFirstErrorStatus) {
        outcome.error = fmt::format("HTTP {}", status);
    } else {
        outcome.body = std::move(body);
    }
    return outcome;
}

}  // namespace engine
