/*
 * Defines the carrier, WeChat and store classes, so that the game's calls to them find something
 * to answer. Quitting is passed on to the platform, and the about and help texts come from content
 * files. The other methods do nothing or give a fixed result.
 */
#include "engine/app/Platform.h"
#include "engine/bridge/JavaBridge.h"
#include "platform/local/LocalPlatform.h"
#include "platform/sdk/JavaNames.h"

namespace lumenar::local {

void DefineStoreApis() {
    using engine::JavaActivity, engine::JavaBridge;

    JavaBridge::Define(java::kCarrierApi)
        .Method("onCreate", [](JavaActivity) {})
        .Method("exitGame", [](JavaActivity) { engine::Platform::RequestQuit(); })
        .Method("haveMoreGame", [] { return false; })
        .Method("startMoreGame", [](JavaActivity) {})
        .Method("isMusicon", [] { return true; })
        .Method("getaboutstr", [] { return ReadContent("About"); })
        // A television has a remote control and no touch screen, so its help speaks of keys.
        .Method("gethelpstr", [] { return ReadContent(engine::Platform::IsTv() ? "HelpTv" : "Help"); });

    JavaBridge::Define(java::kWeChatApi)
        .Method("checkWXShare", [](JavaActivity) { return false; })
        .Method("shareWeiXin", [](JavaActivity, int /*score*/, const std::string& method) {
            // Answers "0" whatever the score, so a caller that waits for its method to be called
            // is not left hanging.
            JavaBridge::Answer(java::kSdkNode, method, "0");
        });

    JavaBridge::Define(java::kQihooApi).Method("init", [](JavaActivity) {});
    JavaBridge::Define(java::kBaiduApi).Method("init", [](JavaActivity, bool /*landscape*/) {});
    JavaBridge::Define(java::kAnZhiApi).Method("init", [](JavaActivity) {});
    // This class and the next are defined by name only and have no methods to call.
    JavaBridge::Define(java::kMomoApi);
    JavaBridge::Define(java::kLeTvApi);
}

}  // namespace lumenar::local
