/*
 * Plays sounds by looking a key up in a text table, loading the chosen clip and handing it to the
 * game's source, the interface's source or a short-lived one in the world. The static calls reach
 * the table, the music switch and the game's source through the shared instance; the interface's
 * source sits on UIManager's node. One switch, `isMusic`, gates both effects and music. Muting
 * sets the volumes to 0 and leaves the sources running, so any code that raises a volume has to
 * respect the switch.
 */
#include "ui/framework/sound/MusicManager.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/net/Bundle.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ContentCheck.h"
#include "engine/storage/Preferences.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

using engine::Preferences, engine::SoundClip, engine::SoundSource;
using SoundTable = engine::StringMap<std::vector<std::string>>;

const Register<MusicManager, UIMusicManager> kRegistered;

constexpr std::string_view kMenuMusic = "主界面背景音乐";
constexpr std::string_view kRunMusic = "游戏内背景音乐";
constexpr std::string_view kFadeRoutine = "FadeOffAndInVolume";
constexpr std::string_view kFirstPlayKey = "LumenarFirstPlay";
constexpr float kRunMusicVolume = 0.3f;
constexpr float kHearingDistance = 20;

// Reads one key per line: "door:a|b" gives door the clips a and b, and "door:" gives it an empty
// list, which means silence. A line without a colon or with a repeated key is reported and
// skipped, so the first entry stands. A missing file gives an empty table.
SoundTable ReadSoundTable() {
    SoundTable table;
    const std::string text = engine::Assets::ReadText("Audios/MusicData").value_or("");
    for (const std::string& line : engine::Split(engine::ReplaceAll(text, "\r", ""), '\n')) {
        if (line.empty()) continue;
        const std::vector<std::string> pieces = engine::Split(line, ':');
        if (pieces.size() < 2 || table.contains(pieces[0])) {
            engine::Faults::Report(fmt::format("Audios/MusicData: expected a new key, \":\" and clips, found \"{}\"", line));
            continue;
        }
        table[pieces[0]] = pieces[1].empty() ? std::vector<std::string>{} : engine::Split(pieces[1], '|');
    }
    return table;
}

std::shared_ptr<SoundClip> LoadClip(const std::string& name) { return name.empty() ? nullptr : engine::Resources::Require<SoundClip>("Audios/" + name); }

void SetVolume(Ref<SoundSource> source, float volume) {
    if (source) source->volume = volume;
}

// Loads every clip that the table names, whereas playing loads just the one asked for.
const engine::ContentCheck kEveryClipExists([] {
    for (const auto& [key, clips] : ReadSoundTable()) std::ranges::for_each(clips, LoadClip);
});

}  // namespace

void MusicManager::Describe(Type<MusicManager>& type) {
    // Created before everything else, so that the first start's wipe cannot take what that same start saves.
    type.Field("musicDownPercent", &MusicManager::musicDownPercent).StepOrder(-900);
}

void MusicManager::OnCreated() {
    instance = this;
    m_dictText = ReadSoundTable();
    TestFirst();
}

// The volumes are set here and not in OnCreated, because this component is created before
// UIManager, whose node holds the interface's source.
void MusicManager::OnStarted() {
    node->KeepAcrossScenes();
    Initialize();
}

void MusicManager::TestFirst() {
    if (Preferences::GetInt(kFirstPlayKey) != 0) return;
    // The wipe must come before the two values below, or it would take them too. Once the
    // first-play key is stored, later starts return above.
    Preferences::DeleteAll();
    Preferences::SetInt("IsTutorial", 1);
    // Saved with the wipe, so that a game closed before its next save is not wiped again at the next start.
    Preferences::SetInt(kFirstPlayKey, 1);
    Preferences::Flush();
    engine::Bundle::ClearCache();
}

void MusicManager::Initialize() {
    // Without the bridge the music counts as on.
    isMusic = !NXUIInterface::instance || !NXUIInterface::instance->IsMute();
    engine::Log::Info("isMusic :" + engine::ToText(isMusic));
    isMusic ? TurnVolumeOn() : TurnVolumeOff();
}

Ref<SoundSource> MusicManager::audioGame() { return instance ? instance->Get<SoundSource>() : nullptr; }

Ref<SoundSource> MusicManager::audioUI() { return instance && UIManager::instance ? UIManager::instance->Get<SoundSource>() : nullptr; }

std::shared_ptr<SoundClip> MusicManager::getAudioClip(std::string_view key, int index) {
    if (!instance) return nullptr;
    const auto found = instance->m_dictText.find(key);
    const bool isKnown = found != instance->m_dictText.end();
    // With three clips, index 7 is clamped to 2 and index -1 to 0.
    if (isKnown && !found->second.empty()) return LoadClip(found->second[engine::ClampInt(index, 0, std::ssize(found->second) - 1)]);

    // A key without clips is silent on purpose.
    const std::string line = fmt::format("MusicData key:{} index:{}", key, index);
    isKnown ? engine::Log::Error(line) : engine::Faults::Report(line);
    return nullptr;
}

void MusicManager::PlayOneShot(Ref<SoundSource> source, std::string_view key, bool isClear, int index) {
    // A negative index plays nothing here, although getAudioClip would clamp it to the first clip.
    if (!source || index < 0 || key.empty() || !IsMusicOn()) return;
    const std::shared_ptr<SoundClip> clip = getAudioClip(key, index);
    if (!clip) return;
    // Stops the source only after the clip is found, so a key without one does not cut off what is
    // playing.
    if (isClear) source->Stop();
    source->PlayOneShot(clip);
}

void MusicManager::PlayOneShotGame(std::string_view key, bool isClear, int index) { PlayOneShot(audioGame(), key, isClear, index); }

void MusicManager::PlayOneShotUI(std::string_view key, bool isClear, int index) { PlayOneShot(audioUI(), key, isClear, index); }

void MusicManager::PlayBackgroundMusic(Ref<SoundSource> source, std::string_view key, bool isLoop, bool isForce) {
    if (!source || key.empty() || !IsMusicOn() || (source->IsPlaying() && !isForce)) return;
    const std::shared_ptr<SoundClip> clip = getAudioClip(key, 0);
    if (!clip) return;
    source->Stop();
    source->clip = clip;
    source->loop = isLoop;
    // Starting music sets the volume afresh, which ends any earlier TurnVolumeDown on this source.
    source->volume = key == kRunMusic ? kRunMusicVolume : 1;
    source->Play();
}

void MusicManager::PlayBackgroundMusicGame(std::string_view key, bool isLoop, bool isForce) { PlayBackgroundMusic(audioGame(), key, isLoop, isForce); }

void MusicManager::PlayBackgroundMusicUI(std::string_view key, bool isLoop, bool isForce) { PlayBackgroundMusic(audioUI(), key, isLoop, isForce); }

// Gives the sound a node and source of its own, so it can overlap others and keep its position;
// the node is removed once the clip's length has passed. The music switch is not checked here, so
// callers such as PlayCoin do it.
void MusicManager::PlayAudioClip(std::string_view clipName, Vec3 position, float volume) {
    const std::shared_ptr<SoundClip> clip = getAudioClip(clipName, 0);
    if (!clip) return;
    const Ref<SoundSource> source = Node::Create("One shot audio")->Add<SoundSource>();
    source->node->SetPosition(position);
    source->clip = clip;
    source->volume = volume;
    source->maxDistance = kHearingDistance;
    source->Play();
    source->node->Destroy(clip->Length());
}

void MusicManager::PlayCoin(Vec3 position) {
    // A volume of 0 on the game's source silences coins too; any other value leaves them at full
    // volume.
    if (IsMusicOn() && audioGame()->volume > 0) PlayAudioClip("收集金币音效", position, 1);
}

bool MusicManager::isPlayingUI() { return audioUI() && audioUI()->IsPlaying(); }

void MusicManager::PauseUI() {
    if (audioUI()) audioUI()->Pause();
}

void MusicManager::PauseGame() {
    if (audioGame()) audioGame()->Pause();
}

void MusicManager::StopUI() {
    if (audioUI()) audioUI()->Stop();
}

void MusicManager::StopGame() {
    if (audioGame()) audioGame()->Stop();
}

void MusicManager::PlayMenuBGM() { PlayBackgroundMusicGame(kMenuMusic, true, true); }

void MusicManager::PlayBGM() { PlayBackgroundMusicGame(kRunMusic, true, true); }

void MusicManager::PauseBGM() {
    PauseGame();
    PauseUI();
}

void MusicManager::Toogle() {
    isMusic = !isMusic;
    if (!isMusic) {
        // A running fade would go on raising the volume after the mute.
        StopAllRoutines();
        return TurnVolumeOff();
    }
    TurnVolumeOn();
    // Music that kept running while muted is simply heard again; the menu music starts only if
    // nothing is playing.
    if (!audioGame()->IsPlaying()) PlayMenuBGM();
}

void MusicManager::TurnVolumeOff() {
    engine::Log::Info("关闭音乐");
    SetVolume(audioGame(), 0);
    SetVolume(audioUI(), 0);
}

void MusicManager::TurnVolumeOn() {
    if (!IsMusicOn()) return;
    engine::Log::Info("开启音乐");
    SetVolume(audioGame(), 1);
    SetVolume(audioUI(), 1);
}

// Sets the volume to the fraction itself and does not multiply, so repeated calls do not make it
// quieter.
void MusicManager::TurnVolumeDown() {
    if (IsMusicOn()) SetVolume(audioGame(), instance->musicDownPercent);
}

void MusicManager::TurnUIVolumeDown() {
    if (IsMusicOn()) SetVolume(audioUI(), instance->musicDownPercent);
}

void MusicManager::FadeOffAndIn(float outTime, float inTime, float volume) {
    // Two fades at once would both add their steps to the same volume.
    StopRoutine(kFadeRoutine);
    // A fade ends at full volume, which would undo the mute.
    if (isMusic) StartRoutine(kFadeRoutine, FadeOffAndInVolume({volume, outTime, inTime}));
}

Routine MusicManager::FadeOffAndInVolume(FadeVolume fade) {
    co_await FadeTo(fade.volume, fade.outTime);
    co_await FadeTo(1, fade.inTime);
    // Fifty added float steps can miss 1 by a rounding error, so the end value is set exactly.
    audioGame()->volume = 1;
}

// Moves the volume in 50 equal steps: from 1 to 0.5 in one second is -0.01 every 0.02 seconds. The
// step is fixed at the start, so a volume set by other code meanwhile shifts the end value by the
// same amount.
Routine MusicManager::FadeTo(float volume, float seconds) {
    constexpr int kSteps = 50;
    const float step = (volume - audioGame()->volume) / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        audioGame()->volume += step;
        co_await Seconds(seconds / kSteps);
    }
}

// PlayMenuBGM checks the switch after the wait, so music turned off in the meantime does not
// start.
Routine MusicManager::PlaySlogenDelay(float duration) {
    co_await Seconds(duration);
    PlayMenuBGM();
}

Routine MusicManager::PlayResurrectDelay(float duration) {
    co_await Seconds(duration);
    PlayBGM();
}

}  // namespace lumenar
