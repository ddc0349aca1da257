#pragma once
#include <filesystem>
#include <optional>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// Listens to the engine's log. It passes on the lines that name a fatal error and, on test channels and in the
/// editor, appends errors to "log.txt" below the save folder.
class ErrorLogCollector : public Component {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };

    void ParseLog(std::string_view condition, std::string_view stackTrace, LogType type);
    /// A line that cannot be written is dropped.
    void WriteToFile(std::string_view message);

    /// The fatal errors, by the lower-case names that a line must contain.
    std::vector<std::string> listeners{"stackoverflowexception", "outofmemoryexception",
                                       "platformnotsupportedexception", "androidjavaexception"};

protected:
    void OnStarted() override;

private:
    void OnDestroyed() override;

    virtual void ReportFatal(const std::string& line) = 0;
    virtual bool IsCollecting() const = 0;
    /// Names the log's folder; without one nothing is written.
    virtual std::optional<int> AppId() const = 0;
    /// Whether an installation's first write has moved an older log aside.
    virtual bool IsRotated() const = 0;
    virtual void MarkRotated() = 0;

    std::optional<int> subscription;
};

class UILogCollect : public ErrorLogCollector {
public:
    static inline Ref<UILogCollect> Instance;

    void SetSender(CallBack_Void_S callback) { Send = std::move(callback); }

private:
    void OnCreated() override { Instance = this; }
    void OnStarted() override;
    void ReportFatal(const std::string& line) override;
    bool IsCollecting() const override { return needCollect; }
    std::optional<int> AppId() const override;
    bool IsRotated() const override;
    void MarkRotated() override;

    std::string channel;
    bool needCollect = false;
    CallBack_Void_S Send;
};

/// The tool library's collector.
class UUILogCollect : public ErrorLogCollector {
public:
    static void Describe(Type<UUILogCollect>& type);

    static inline Ref<UUILogCollect> Instance;

    bool NeedSendToServer = true;

private:
    void OnCreated() override { Instance = this; }
    void ReportFatal(const std::string& line) override;
    bool IsCollecting() const override;
    std::optional<int> AppId() const override;
    bool IsRotated() const override;
    void MarkRotated() override;
};

}  // namespace lumenar
