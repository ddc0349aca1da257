/*
 * Keeps four parallel lists of templates, two shells and two models for each pet, and builds
 * figures from them on request. The shells are loaded from resources, while models come from
 * resources or from downloaded bundles, depending on isLoadLocal and the pet. Downloads run as
 * routines that fill the slots when they finish, so a request made earlier finds an empty slot and
 * gets null or an egg. Initialize has to run first, after the pet configs are loaded, because it
 * sizes the lists.
 */
#include "systems/pets/PetModelManager.h"

#include "engine/net/Bundle.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Settings.h"
#include "systems/common/Models.h"
#include "systems/pets/PetAnimsCtrl.h"
#include "systems/pets/PetManager.h"

namespace lumenar {

namespace {

const Register<PetModelManager> kRegistered;

constexpr std::string_view kLoadOne = "LoadPetAsset", kLoadAll = "InitAllPetPrefab_Cor";
constexpr int kLoadingOne = 1, kLoadingAll = 2;

// Accepts either form of id by turning it into an item id first: index 2 and item id Pet1 + 2 both
// give 2. The result is not checked against the slots, so callers that index a list test HasSlot
// first.
int IndexOf(int id) { return PetManager::GetPetItemId(id) - ItemID::Pet1; }

/// Resources number the pets from 1.
std::string Numbered(std::string_view folder, std::string_view name, int index) {
    return fmt::format("{}{}{}", folder, name, index + 1);
}

Ref<Node> Named(Ref<Node> figure, std::string_view name) {
    if (figure) figure->SetName(name);
    return figure;
}

/// A new egg from a loaded template; what loading it left unused is let go.
Ref<Node> Hatch(Ref<Template> egg) {
    const Ref<Node> copy = Named(PlaceModel(egg), "PetEgg");
    engine::Resources::ReleaseUnused();
    return copy;
}

}  // namespace

void PetModelManager::Describe(Type<PetModelManager>& type) {
    type.Field("isLoadLocal", &PetModelManager::isLoadLocal)
        .Field("m_PetSpines", &PetModelManager::m_PetSpines)
        .Method("LoadPetAsset", &PetModelManager::LoadPetAsset)
        .Method("CancelDownLoadPetAsset", &PetModelManager::CancelDownLoadPetAsset);
}

void PetModelManager::OnCreated() { m_Instance = this; }
void PetModelManager::OnStarted() { node->KeepAcrossScenes(); }

void PetModelManager::Initialize() {
    const PetConfigs& configs = PetManager::SharedPetManager()->m_PetConfigs;
    // A "pet-server" setting takes precedence over the configured address. Nothing is put between
    // the address and VERSION, so the address has to end with its own slash.
    m_ServerURL = engine::Settings::Get("pet-server", configs.ServerURL) + VERSION + "/";
    if (m_PetModels.empty()) {
        // All four lists get the same length, which lets HasSlot test m_PetModels alone. Sizing
        // happens only while that list is empty.
        for (auto* slots : {&m_PetModels, &m_PetGameModels, &m_PetPrefabs, &gamePetPrefabs})
            slots->resize(configs.m_TotalPetCount());
    }
    if (!isLoadLocal) {
        StartRoutine(InitPetPrefab_Cor());
        return;
    }
    for (int index = 0; HasSlot(index); ++index) {
        LoadShells(index);
        LoadLocalModels(index);
    }
}

// Pets are handled one after another, and each download is awaited before the next pet's shells
// are loaded. A later pet can therefore still lack its shells for a while, which GetPetModel
// answers with null. The first pet takes its models from resources and needs no download; the
// others are fetched here only if their age is above 0 or the load-all flag is set.
Routine PetModelManager::InitPetPrefab_Cor() {
    const Ref<PetManager> manager = PetManager::SharedPetManager();
    for (int index = 0; HasSlot(index); ++index) {
        curLoadId = index + ItemID::Pet1;
        LoadShells(index);
        const auto pet = manager->GetPetAttribute(index);
        if (index == 0) {
            LoadLocalModels(index);
            engine::Resources::ReleaseUnused();
        } else if ((pet && pet->m_Age > 0) || manager->IsPetAtlasLoad()) {
            co_await Download(index);
        }
    }
}

void PetModelManager::LoadShells(int index) {
    m_PetPrefabs[index] = Templates::Load(Numbered(Pet_PREFAB_PATH, "Pet_UI_", index));
    gamePetPrefabs[index] = Templates::Load(Numbered(Pet_PREFAB_PATH, "Pet_Game_", index));
}

// One template serves both slots here, whereas a bundle brings a separate one for each.
void PetModelManager::LoadLocalModels(int index) {
    m_PetModels[index] = m_PetGameModels[index] = Templates::Load(Numbered(Model_PATH, "Pet_Game_", index));
}

std::string PetModelManager::GetPetAssetBundleFileName(int petId) {
    return Numbered("", "pet", IndexOf(petId)) + engine::Bundle::kExtension;
}

// Returns quietly for a pet without a config or a slot. A failed download is logged and leaves the
// model slots as they were, so InitAllPetPrefab_Cor tries an empty one again on its next pass.
Routine PetModelManager::Download(int index) {
    const auto config = PetManager::SharedPetManager()->GetPetConfig(index);
    if (!config || !HasSlot(index)) co_return;
    const std::string address = m_ServerURL + GetPetAssetBundleFileName(index);
    // The local copy keeps this bundle alive if another download replaces m_PetAssetFromWWW during
    // the wait. The comparison at the end then fails, so an older download cannot mark the newer
    // one as settled.
    const auto bundle = m_PetAssetFromWWW = engine::Bundle::Load(address, config->m_Version);
    co_await bundle->Finished();
    if (bundle->Failed()) {
        engine::Log::Error(fmt::format("LoadFromCache ----->{} Error. {}", address, bundle->Error()));
    } else {
        m_PetModels[index] = bundle->LoadTemplate(Numbered("", "Pet_UI_", index));
        m_PetGameModels[index] = bundle->LoadTemplate(Numbered("", "Pet_Game_", index));
    }
    // Whoever waits on the download finds the models in place.
    if (bundle == m_PetAssetFromWWW) settledDownload = bundle;
}

// The routine is started under a name because CancelDownLoadPetAsset stops it by that name.
RoutineHandle PetModelManager::StartLoadPetAsset(int petID) { return StartRoutine(kLoadOne, LoadPetAsset(petID)); }

Routine PetModelManager::LoadPetAsset(int petID) {
    coroutineId = kLoadingOne;
    co_await Download(IndexOf(petID));
}

void PetModelManager::InitAllPetPrefabs(LoadModelCallBack callBack) {
    m_LoadModelcb = std::move(callBack);
    StartRoutine(kLoadAll, InitAllPetPrefab_Cor());
}

Routine PetModelManager::InitAllPetPrefab_Cor() {
    loadIndex = 0;
    for (int index = 0; HasSlot(index); ++index) {
        if (m_PetModels[index]) continue;
        coroutineId = kLoadingAll;
        co_await Download(index);
        // Failed downloads count too, so this shows progress through the pass and not the number
        // of models gained.
        ++loadIndex;
    }
    // Runs at the end of a full pass, even if nothing had to be fetched or some downloads failed;
    // IsAllPetLoaded tells whether the models are there. The copy keeps the function alive if it
    // calls InitAllPetPrefabs and so replaces the member.
    if (const LoadModelCallBack callback = m_LoadModelcb) callback();
}

void PetModelManager::CancelDownLoadPetAsset() {
    if (m_PetAssetFromWWW) m_PetAssetFromWWW->Cancel();
    // A stopped routine never reaches the end of Download, so the download is marked as settled
    // here. Otherwise IsDownloadSettled would stay false.
    settledDownload = m_PetAssetFromWWW;
    if (coroutineId == kLoadingAll || coroutineId == kLoadingOne) {
        StopRoutine(coroutineId == kLoadingAll ? kLoadAll : kLoadOne);
        coroutineId = 0;
    }
}

bool PetModelManager::IsLoadPetModel(int petId) const {
    const int index = petId - ItemID::Pet1;
    return HasSlot(index) && m_PetGameModels[index];
}

int PetModelManager::GetNullModelCount() const {
    return static_cast<int>(std::ranges::count(m_PetModels, nullptr));
}

// Only the game model is instantiated, for either type; the UI slot is tested merely as a sign
// that the pet's models have arrived. The type decides which shell is used and how it is prepared.
Ref<Node> PetModelManager::GetPetModel(int id, ModelType type) {
    const int index = IndexOf(id);
    // A bundle may lack its game model, or the pet its shell; there is then nothing to build.
    if (!HasSlot(index) || !m_PetModels[index] || !m_PetGameModels[index]) return nullptr;
    const Ref<Node> shell = PlaceModel(type == ModelType::UI ? m_PetPrefabs[index] : gamePetPrefabs[index]);
    if (!shell) return nullptr;
    const Ref<Node> model = Instantiate(m_PetGameModels[index], shell);
    // Whatever works on the model looks for it as the shell's first child, and the run's shell has trails of its own.
    model->SetAsFirstSibling();
    InitChildModelTransform(model);
    if (type == ModelType::GAME) {
        // Reaches PetModelCtrl::AutoFit, which searches the shell's first child for the stages, so
        // the model must already be in first place.
        shell->Send("AutoFit");
        return shell;
    }
    if (const auto animations = shell->Get<PetAnimsCtrl>()) animations->Init();
    InitUIModel(shell);
    return shell;
}

Ref<Node> PetModelManager::GetCurPetModel() {
    return GetUIPetModel(PetManager::SharedPetManager()->GetSelectedPetId());
}

Ref<Node> PetModelManager::GetPetModelInLevel(int id, ModelType type) {
    // IsLoadPetModel knows item ids only, hence the conversion. The substitute is the UI egg for
    // both types.
    return IsLoadPetModel(PetManager::GetPetItemId(id)) ? GetPetModel(id, type) : GetUIPetShadow(id);
}

void PetModelManager::InitChildModelTransform(Ref<Node> model) { model->SetLocalPose({}, {}, Vec3::One()); }

void PetModelManager::InitUIModel(Ref<Node> model) {
    if (const Ref<Node> cushion = model->Child(0)->FindChild("cushion")) {
        if (const auto renderer = cushion->Get<engine::Renderer>()) renderer->SetEnabled(true);
    }
    model->SetLayerWithChildren(Layers::Index("UI"));
}

// The template stays in the caller's member, so later eggs skip the load. The overload without
// that member loads its template on each call.
Ref<Node> PetModelManager::MakeEgg(Ref<Template>& held, std::string_view name) {
    if (!held) held = Templates::Load(fmt::format("{}{}", PREFAB_PATH, name));
    return Hatch(held);
}

Ref<Node> PetModelManager::MakeEgg(std::string_view name) { return Hatch(Templates::Load(fmt::format("{}{}", PREFAB_PATH, name))); }

Ref<Node> PetModelManager::GetPetShadowModel(int id) { return MakeEgg(Numbered("", "PetEgg", IndexOf(id))); }
Ref<Node> PetModelManager::GetUIPetShadow(int id) { return MakeEgg(Numbered("", "Pet_UI_Egg_", IndexOf(id))); }

Ref<Node> PetModelManager::getPetSpine(int id) {
    const int index = id > ItemID::Pet1 ? id - ItemID::Pet1 : id;
    // A figure from m_PetSpines comes first; without one, the resource numbered from 1 is loaded,
    // so index 1 gives "pet2".
    if (const Ref<Template> authored = EntryOr(m_PetSpines, index, {})) return Named(PlaceModel(authored), "PetSpine");
    const Ref<Node> figure = PlaceModel(Numbered(PetSpine_PATH, "pet", index));
    engine::Resources::ReleaseUnused();
    return Named(figure, "PetSpine");
}

}  // namespace lumenar
