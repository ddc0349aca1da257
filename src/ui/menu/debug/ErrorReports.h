#pragma once
#include <string>

#include "core/Vocabulary.h"
#include "engine/base/Log.h"

/// Aids for chasing a fault on a tester's device. No shipped scene holds them.
namespace lumenar {

/// Posts a report with a screenshot.
class ErrorTest : public Component {
public:
    /// The setting "bug-server".
    static std::string HOST();
    /// Names the screenshot's file.
    static inline std::string currentTime;

    static void OnLog(const std::string& message, const std::string& stackTrace, engine::LogLevel type);
    static std::string getcurrentTime();
    Routine uploadBug(std::string butMsg);
};

/// Echoes log entries, in every scene.
class ErrorUnload : public Component {
public:
    static void OnLog(const std::string& message, const std::string& stackTrace, engine::LogLevel type) {
        ErrorTest::OnLog(message, stackTrace, type);
    }

private:
    void OnCreated() override;
};

class ErrorTestInC {
public:
    static void Main() {}
};

}  // namespace lumenar
