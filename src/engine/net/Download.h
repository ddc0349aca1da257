#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Transfer;

/// The fields of a form post, in order. With a file among them it is sent as multipart data.
struct Form {
    struct Field {
        std::string name, value, fileName, mimeType;
    };

    Form& Add(std::string name, std::string value);
    Form& Add(std::string name, int value) { return Add(std::move(name), std::to_string(value)); }
    Form& AddFile(std::string name, std::string bytes, std::string fileName, std::string mimeType);
    bool HasFiles() const;

    std::vector<Field> fields;
};

struct DownloadLimits {
    float seconds = 60;  ///< of real time, for the whole exchange
    std::size_t maxBytes = 64 << 20;
};

/// A request that runs beside the frames, to its end even if nobody keeps it, and never ends in the frame it began:
///     const auto download = Download::Get(url);
///     co_await download->Finished();
class Download : public std::enable_shared_from_this<Download> {
public:
    /// An http, https or file:// address. Any other fails without touching the network, so an address that starts
    /// with an empty setting does too.
    static std::shared_ptr<Download> Get(std::string url, DownloadLimits limits = {});
    static std::shared_ptr<Download> Post(std::string url, const Form& form, DownloadLimits limits = {});

    Download(std::string url, const Form* form, DownloadLimits limits);
    ~Download();

    Wait Finished();
    bool IsDone() const { return isDone; }
    /// From 0 to 1.
    float Progress() const;
    /// Ends it at once, with an error.
    void Cancel();

    const std::string& Url() const { return url; }
    /// Also for an HTTP status that is no success.
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }
    /// Empty after a failure.
    const std::string& Body() const { return body; }
    /// 0 when no server answered.
    int Status() const { return status; }

    /// The engine calls this once a frame.
    void Advance();

private:
    void ReadLocalFile();

    std::string url;
    DownloadLimits limits;
    std::unique_ptr<Transfer> transfer;
    std::string body;
    std::string error;
    int status = 0;
    bool isDone = false;
};

}  // namespace engine
