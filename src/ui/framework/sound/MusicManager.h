#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Vocabulary.h"

namespace engine {
class SoundClip;
class SoundSource;
}  // namespace engine

namespace lumenar {

/// Plays every sound by its key in "Audios/MusicData", on one of two sources: the game's (music and the run) or the
/// interface's. It lives as long as the game; without it, the static functions do nothing.
class MusicManager : public Component {
public:
    static void Describe(Type<MusicManager>& type);

    /// A fade of the game's source: down to `volume` in `outTime`, then back up to full in `inTime`.
    struct FadeVolume {
        float volume = 0;
        float outTime = 0;
        float inTime = 0;
    };

    static inline Ref<MusicManager> instance;

    float musicDownPercent = 0.7f;
    float hurtTimeSnap = 2;
    bool hasHurt = false;

    /// An index past the key's last clip gives that last one. An unknown key is a fault.
    static std::shared_ptr<engine::SoundClip> getAudioClip(std::string_view key, int index);
    /// `isClear` stops the source first.
    static void PlayOneShot(Ref<engine::SoundSource> source, std::string_view key, bool isClear, int index);
    static void PlayOneShotGame(std::string_view key, bool isClear = false, int index = 0);
    static void PlayOneShotUI(std::string_view key, bool isClear = false, int index = 0);
    /// Without `isForce` a source that is playing keeps its music.
    static void PlayBackgroundMusic(Ref<engine::SoundSource> source, std::string_view key, bool isLoop, bool isForce);
    static void PlayBackgroundMusicGame(std::string_view key, bool isLoop, bool isForce);
    static void PlayBackgroundMusicUI(std::string_view key, bool isLoop, bool isForce);
    static void PlayAudioClip(std::string_view clipName, Vec3 position, float volume);

    static bool isPlayingUI();
    static void PauseUI();
    static void PauseGame();
    static void StopUI();
    static void StopGame();

    static void PlayMenuBGM();
    static void PlayBGM();
    static void PlayBGM1() { PlayBGM(); }
    static void PauseBGM();
    static void StopBGM() { StopGame(); }
    static void StopUIMusic() { StopUI(); }

    /// Takes the switch from the save.
    void Initialize();
    static bool IsMusicOn() { return instance && instance->isMusic; }
    void Toogle();
    void TurnOff() { isMusic = false; }
    void TurnOn() { isMusic = true; }
    static void TurnVolumeOff();
    static void TurnVolumeOn();
    static void TurnVolumeDown();
    static void TurnUIVolumeDown();
    /// Fades the game's source down to `volume`, then up to full.
    void FadeOffAndIn(float outTime, float inTime, float volume);
    Routine PlaySlogenDelay(float duration);
    Routine PlayResurrectDelay(float duration);
    void InitHurt() { hasHurt = false; }
    /// On the very first start: empties the save and marks the tutorial as due.
    static void TestFirst();

    static void PlayBtnClick() { PlayOneShotGame("通用按钮音效"); }
    static void PlayStarReward(int index) { PlayOneShotUI("星星音效组", false, index); }
    static void PlayShootTutorial() { PlayOneShotGame("教学射击"); }
    static void PlayPlayerSkillTutorial() { PlayOneShotGame("Glimrod技能引导"); }
    static void PlayBossFightTutorial() { PlayOneShotGame("击打能量节引导"); }
    static void PlayScrollLeft() { PlayOneShotGame("教学左滑"); }
    static void PlayScrollRight() { PlayOneShotGame("教学右滑"); }
    static void PlayScrollUp() { PlayOneShotGame("教学上滑"); }
    static void PlayScrollDown() { PlayOneShotGame("教学下滑"); }
    static void PlayHurt(int /*roleId*/) { PlayOneShotGame("受伤音效"); }
    static void PlayResurrect(int /*roleId*/) { PlayOneShotUI("复活音效"); }
    static void PlayDie(int /*roleId*/) { PlayOneShotUI("死亡音效"); }
    static void PlayWin(int /*roleId*/) { PlayOneShotUI("胜利音效"); }
    static void PlayFail(int /*roleId*/) { PlayOneShotUI("失败音效"); }
    static void PlayCoin() { PlayOneShotUI("收集金币音效"); }
    static void PlayRobotGiftSound() { PlayOneShotUI("机甲礼包音效"); }
    static void PlayLumenarWuZhuangSound() { PlayOneShotUI("Lumenar武装"); }
    static void PlayFirstEnterDevicePanel() { PlayOneShotUI("第一次进Glimrod界面"); }
    static void PlayVipPushSound() { PlayOneShotUI("VIP推送音效"); }
    static void PlayDanChou() { PlayOneShotUI("单抽音效"); }
    static void PlayTenChou() { PlayOneShotUI("十连抽音效"); }
    static void PlayRoleUpgrade(int /*roleId*/) { PlayOneShotUI("人物升级音效"); }
    static void PlayRoleMax(int /*roleId*/) { PlayOneShotUI("人物满级音效"); }
    static void PlayMissileBoom() { PlayOneShotUI("定位炸弹音效"); }
    static void PlayBombBoom() { PlayOneShotUI("超级炸弹音效"); }
    static void PlayerRoleSound(int roleId) { PlayOneShotUI("选人音效组", true, RoleIndex(roleId)); }
    static void PlayEquipSelect(int equipIndex) { PlayOneShotUI("武器音效组", true, equipIndex); }
    static void PlayDeviceSelect(int deviceIndex) { PlayOneShotUI("Glimrod音效组", true, deviceIndex); }
    static void PlayPetSelect(int petIndex) { PlayOneShotUI("宠物选择音效组", true, petIndex); }
    static void PlayRoleSkill(int index) { PlayOneShotUI("人物技能音效组", false, index); }
    static void PlayDeviceSkill(int roleId) { PlayOneShotGame("Glimrod技能音效组", false, RoleIndex(roleId)); }
    static void PlayWeaponSkill(int roleId) { PlayOneShotGame("武器技能音效组", false, RoleIndex(roleId)); }
    static void PlayPetSkill(int petId) { PlayOneShotGame("宠物技能音效组", false, PetIndex(petId)); }
    static void PlayGameResult(int roleId, bool isWin) { isWin ? PlayWin(roleId) : PlayFail(roleId); }
    static void PlayCoin(Vec3 position);
    static void PlayArmorEvo(int /*armorId*/) { StopUI(); }

    // Moments that have no sound.
    static void PlaySlogen() {}
    static void PlayEndTutorial() {}
    static void PlayDownloadPet() {}
    static void PlayUpgradePet() {}
    static void PlaySelectPet(int /*petId*/) {}
    static void PlayStorySound(int /*soundId*/) {}
    static void PlayArmorSkill(int /*index*/) {}
    static void PlayUseShield() {}
    static void PlayUseMagnet() {}
    static void PlayUseBomb() {}
    static void PlayBuyWeapon(int /*weaponID*/) {}
    static void PlayWeaponUpgrade(int /*weaponID*/) {}
    static void PlayTutorialSound(int /*index*/) {}
    static void PlayFreeUpgrade() {}
    static void PlayNotArmor() {}
    static void ShowMusicManagerWindow() {}

private:
    static constexpr int RoleIndex(int roleId) { return roleId >= 100 ? roleId - 100 : roleId; }
    static constexpr int PetIndex(int petId) { return petId >= 31 ? petId - 31 : petId; }
    static Ref<engine::SoundSource> audioGame();
    static Ref<engine::SoundSource> audioUI();

    void OnCreated() override;
    void OnStarted() override;
    Routine FadeOffAndInVolume(FadeVolume fade);
    Routine FadeTo(float volume, float seconds);

    engine::StringMap<std::vector<std::string>> m_dictText;
    bool isMusic = false;
};

/// Marks the node whose source plays the interface's sounds.
class UIMusicManager : public Component {};

}  // namespace lumenar
