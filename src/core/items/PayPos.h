#pragma once

namespace lumenar {

/// The screen from which a purchase is made.
enum class PayPos {
    UnDefine = -2,
    None = -1,
    AD = 1,
    选人界面 = 2,
    武器界面 = 3,
    宠物界面 = 4,
    坐骑界面 = 5,
    换肤界面 = 6,
    选关界面 = 7,
    关前推送界面 = 8,
    结算推送界面 = 9,
    升级界面 = 10,
    游戏中升级界面 = 11,
    商店界面 = 12,
    十连抽界面 = 13,
    大转盘界面 = 14,
    VIP界面 = 15,
    运行界面 = 16,
    死亡复活界面 = 17,
    提升能力界面 = 18,
    账号升级界面 = 19,
    掉落礼包 = 20,
    大礼包界面 = 21,
    关卡结算界面 = 22,
    翻牌界面 = 23,
    结束重新开始游戏界面 = 24,
    游戏自定义开始 = 30,
};

}  // namespace lumenar
