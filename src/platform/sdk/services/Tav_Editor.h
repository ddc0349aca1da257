#pragma once
#include "core/Vocabulary.h"
#include "engine/net/Download.h"
#include "platform/sdk/services/ITav.h"

namespace lumenar {

/// The SDK in the editor: fixed answers, and form posts to the `EditorServers`.
class Tav_Editor : public ITav {
public:
    void doInitTav(int) override { engine::Log::Info("运维初始化"); }
    void getPackageListData() override;
    std::string getUid() override;
    void getGameRank(CallBack_Void_S callBack) override;
    void getBeatRat(int score, CallBack_Void_S callBack) override;
    std::string getChannelID() override;
    std::optional<std::string> getNickName() override { return "nickname-pc"; }
    bool UpdateNickName(const std::string& nickName, const std::string& phoneNum, CallBack_Void_S callback) override;
    int getUnReadMailNum() override { return 1; }
    void showMailDialogT() override { engine::Log::Info("显示邮箱"); }

    engine::Form GetBasicForm();
    Routine GetPackageListDataByUrl();
    Routine GetRankInfoByUrl(CallBack_Void_S callBack);
    /// Downloads a sample activity icon and tells `callback` its path.
    static Routine TestActivityIconPath(CallBack_Void_S callback);
};

}  // namespace lumenar
