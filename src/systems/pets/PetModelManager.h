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
    std::shared_ptr<engine::Bundle> m_PetAssetFromWWW;  ///< the latest download, or null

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

    Ref<Node> GetPetEggModel(int /*id*/) { return MakeEgg("PetEgg"); }
    Ref<Node> GetSuperPetEggModel(int /*id*/) { return MakeEgg("SuperEgg"); }
    Ref<Node> GetPetEggShadowModel(int /*id*/) { return MakeEgg("PetEggShadow"); }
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
    struct PetTemplates {
        Ref<Template> uiShell, gameShell, uiModel, gameModel;
    };

    void OnCreated() override;
    bool HasSlot(int index) const { return index >= 0 && index < std::ssize(pets); }
    void LoadShells(int index);
    void LoadLocalModels(int index);
    Routine InitPetPrefab_Cor();
    Routine InitAllPetPrefab_Cor();
    Routine Download(int index);
    static Ref<Node> MakeEgg(std::string_view name);

    static inline Ref<PetModelManager> m_Instance;

    std::vector<PetTemplates> pets;
    std::shared_ptr<engine::Bundle> settledDownload;
    std::string m_ServerURL;
    std::string_view cancellableRoutine;
    LoadModelCallBack m_LoadModelcb;
    int loadIndex = 0;
};

}  // namespace lumenar
