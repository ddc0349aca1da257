#include "engine/net/Download.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/net/InFlight.h"
#include "engine/net/Transfer.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

const FrameSystem kAdvance(Phase::Begin, InFlight<Download>::Advance);
const FrameSystem kReset(Phase::Reset, InFlight<Download>::CancelAll);

constexpr std::string_view kFileScheme = "file://";

}  // namespace

Form& Form::Add(std::string name, std::string value) {
    fields.push_back({std::move(name), std::move(value)});
    return *this;
}

Form& Form::AddFile(std::string name, std::string bytes, std::string fileName, std::string mimeType) {
    fields.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(mimeType)});
    return *this;
}

bool Form::HasFiles() const {
    return std::ranges::any_of(fields, [](const Field& field) { return !field.fileName.empty(); });
}

std::shared_ptr<Download> Download::Get(std::string url, DownloadLimits limits) {
    return InFlight<Download>::Start(std::move(url), nullptr, limits);
}

std::shared_ptr<Download> Download::Post(std::string url, const Form& form, DownloadLimits limits) {
    return InFlight<Download>::Start(std::move(url), &form, limits);
}

Download::Download(std::string address, const Form* form, DownloadLimits limits)
    : url(std::move(address)), limits(limits) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        transfer = std::make_unique<Transfer>(url, form, limits);
    }
}

Download::~Download() = default;

Wait Download::Finished() {
    return Wait([self = shared_from_this()] { return self->isDone; });
}

float Download::Progress() const {
    if (isDone) return 1;
    return transfer ? transfer->Progress() : 0;
}

void Download::Cancel() {
    if (isDone) return;
    transfer.reset();
    error = "Cancelled";
    isDone = true;
}

void Download::Advance() {
    if (isDone) return;
    if (transfer) {
        auto outcome = transfer->Poll();
        if (!outcome) return;
        body = std::move(outcome->body);
        error = std::move(outcome->error);
        status = outcome->status;
        transfer.reset();
    } else if (url.starts_with(kFileScheme)) {
        ReadLocalFile();
    } else {
        error = fmt::format("\"{}\" is no web or file address", url);
    }
    isDone = true;
}

void Download::ReadLocalFile() {
    const Files::Path path = url.substr(kFileScheme.size());
    std::error_code missing;
    if (std::filesystem::file_size(path, missing) > limits.maxBytes && !missing) {
        error = fmt::format("{} is larger than {} bytes", path.string(), limits.maxBytes);
    } else if (auto bytes = Files::Read(path)) {
        body = std::move(*bytes);
    } else {
        error = path.string() + " cannot be read";
    }
}

}  // namespace engine
