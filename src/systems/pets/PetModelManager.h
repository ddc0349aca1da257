#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace engine {
class Bundle;
}

namespace lumenar {

enum class ModelType { UI = 1, GAME = 2 };

/// Makes the pets' models, and fetches those that do not come with the game. An id is an item id or an index; a model
/// that is not there is none. It outlives the scenes.
class PetModelManager : public Component {
public:
    using LoadModelCallBack = CallBack_Void;

    static constexpr const char* PREFAB_PATH = "Pets/";
    static constexpr const char* Pet_PREFAB_PATH = "Pets/Prefab/";
    static constexpr const char* Model_PATH = "Pets/Model/";
    static constexpr const char* PetSpine_PATH = "Pets/PetSpine/";
    static constexpr const char* VERSION = "V1";

    static void Describe(Type<PetModelManager>& type);

    static Ref<PetModelManager> SharedPetModelManager() { return m_Instance; }

    bool isLoadLocal = false;                ///< every pet comes with the game
    std::vector<Ref<Template>> m_PetSpines;  ///< the download panel's figures, from the second pet on
    int curLoadId = 0;
    /// The download that may be cancelled: 0 none, 1 `LoadPetAsset`, 2 `InitAllPetPrefab_Cor`.
    int coroutineId = 0;
    std::shared_ptr<engine::Bundle> m_PetAssetFromWWW;  ///< the latest download, or null

    // One slot per pet. A filled UI model slot means that the pet's models are there.
    std::vector<Ref<Template>> m_PetModels;      ///< the UI model
    std::vector<Ref<Template>> m_PetGameModels;  ///< the model put inside either shell
    std::vector<Ref<Template>> m_PetPrefabs;     ///< the menu's shell
    std::vector<Ref<Template>> gamePetPrefabs;   ///< the run's shell

    void Initialize();

    /// A new shell with the model inside.
    Ref<Node> GetPetModel(int id, ModelType type);
    Ref<Node> GetUIPetModel(int id) { return GetPetModel(id, ModelType::UI); }
    Ref<Node> GetCurPetModel();
    Ref<Node> GetCurUIPetModel() { return GetCurPetModel(); }
    /// The pet's egg while its model is not there.
    Ref<Node> GetPetModelInLevel(int id, ModelType type);
    static void InitChildModelTransform(Ref<Node> model);
    static void InitUIModel(Ref<Node> model);

    Ref<Node> GetPetEggModel(int /*id*/) { return MakeEgg(m_EggPrefab, "PetEgg"); }
    Ref<Node> GetSuperPetEggModel(int /*id*/) { return MakeEgg(m_SuperEggPrefab, "SuperEgg"); }
    Ref<Node> GetPetEggShadowModel(int /*id*/) { return MakeEgg(m_EggShadowPrefab, "PetEggShadow"); }
    Ref<Node> GetPetShadowModel(int id);
    Ref<Node> GetUIPetShadow(int id);
    Ref<Node> getPetSpine(int id);

    /// Starts `LoadPetAsset` so that it can be cancelled; await the handle.
    RoutineHandle StartLoadPetAsset(int petID);
    Routine LoadPetAsset(int petID);
    /// Fetches every pet that is not there. A cancelled pass does not call back.
    void InitAllPetPrefabs(LoadModelCallBack callBack);
    void CancelDownLoadPetAsset();
    /// The latest download has been installed, has failed or was cancelled; its done flag comes earlier.
    bool IsDownloadSettled() const { return m_PetAssetFromWWW == settledDownload; }
    static std::string GetPetAssetBundleFileName(int petId);

    /// Downloads finished in the current pass.
    int GetLoadIndex() const { return loadIndex; }
    /// By item id only.
    bool IsLoadPetModel(int petId) const;
    bool IsAllPetLoaded() const { return GetNullModelCount() == 0; }
    int GetNullModelCount() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    bool HasSlot(int index) const { return index >= 0 && index < std::ssize(m_PetModels); }
    void LoadShells(int index);
    void LoadLocalModels(int index);
    Routine InitPetPrefab_Cor();
    Routine InitAllPetPrefab_Cor();
    Routine Download(int index);
    /// The egg kept in `held`, loaded on first use.
    static Ref<Node> MakeEgg(Ref<Template>& held, std::string_view name);
    static Ref<Node> MakeEgg(std::string_view name);

    static inline Ref<PetModelManager> m_Instance;

    Ref<Template> m_EggPrefab, m_SuperEggPrefab, m_EggShadowPrefab;
    /// The download panel closes on this rather than on the bundle's done flag, which comes before the models are in
    /// place.
    std::shared_ptr<engine::Bundle> settledDownload;
    std::string m_ServerURL;
    LoadModelCallBack m_LoadModelcb;
    int loadIndex = 0;
};

}  // namespace lumenar
