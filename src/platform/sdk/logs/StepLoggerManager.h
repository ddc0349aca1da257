#pragma once
#include <mutex>

#include "core/Vocabulary.h"

namespace lumenar {

/// Remembers, across restarts, which numbered steps have been reported.
class StepLoggerManager : public Component {
public:
    static void Describe(Type<StepLoggerManager>& type);

    int version = 0;  ///< of the set of steps; a new one starts afresh
    std::string appId = "-1";
    bool printSendData = false;
    std::string channelId = "0";
    std::string imei;

    /// Made on demand.
    static Ref<StepLoggerManager> Instance();

    void SendStep(int step) const;
    void SaveStepSaved(int step) const;
    bool IsStepSend(int step) const;

private:
    void OnCreated() override;
    std::string KeyOf(int step) const { return fmt::format("Step_Logger_{}{}", step, version); }

    static inline Ref<StepLoggerManager> instance;
    static inline std::mutex lockObj;  ///< kept for the step senders; nothing takes it
};

}  // namespace lumenar
