#pragma once
#include <memory>

#include "platform/sdk/Listeners.h"
#include "platform/sdk/UIInf.h"

namespace lumenar {

class LanguageInf;
class LogSender;
class TarnvikSDK;

/// The root of the SDK layer. It starts the SDK when it is created and then outlives the scenes; its node also carries
/// `TarnvikSDK` and `LogSender`, and receives the Java side's answers.
class TarnvikManager : public Component {
public:
    static void Describe(Type<TarnvikManager>& type);

    static inline Ref<TarnvikManager> instance;
    static std::shared_ptr<LanguageInf> mLanguageInf;
    /// A dialog of the Java side has opened or closed; the second also tells how many are open.
    static inline Listeners<bool> OnSDKDialogShowEvent;
    static inline Listeners<bool, int> OnSDKDialogShowEvent2;

    Ref<TarnvikSDK> tarnvikSDK;
    Ref<LogSender> logSender;

    /// `instance`, or else the first in the scene.
    static Ref<TarnvikManager> Instance();
    static void RegisterLanguageInf(std::shared_ptr<LanguageInf> inf);
    static bool isLandscape();
    /// The registered interface, or an `EmptyGameDataInf` while there is none.
    static UIInf& UI();

    /// `inf` serves only if no interface has been registered yet.
    void InitTarnvikManager(UIInf& inf);
    /// An interface that goes before the manager does registers null.
    void RegisterUIInf(UIInf* inf) { mUIInf = inf; }
    /// From the Java side: "1" when a dialog opens, anything else when one closes.
    void SDKDialogShow(const std::string& s);

private:
    void OnCreated() override;

    static inline int _dialogCount = 0;

    UIInf* mUIInf = nullptr;
};

}  // namespace lumenar
