#pragma once

namespace lumenar {

/// Marks the steps of the game's start. This edition reports none of them.
class DevieceLogManager {
public:
    static DevieceLogManager& instance() {
        static DevieceLogManager logger;
        return logger;
    }

    void SendEnterGameStep() {}
    void SendLoadingStart() {}
    void SendLoadingFinish() {}
    void SendLoadingGameStep() {}
    void SendStartGameStep() {}
    void SendFinish() {}
    void sendStepLog(int /*step*/) {}
    bool NeedSendStep() const { return false; }

    int curFlag = -1;
};

}  // namespace lumenar
