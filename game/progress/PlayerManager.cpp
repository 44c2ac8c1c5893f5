#include "progress/PlayerManager.h"

#include "Config/ConfigManger.h"
#include "Config/EquipData.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/MDebug.h"
#include "progress/PlayerData.h"

namespace {

PlayerManager::Instancer& TheInstancer() {
    static PlayerManager::Instancer instancer;
    return instancer;
}

PlayerManager::SkinApplier& TheSkinApplier() {
    static PlayerManager::SkinApplier applier;
    return applier;
}

// The one call into the skeletal-clip player.
void ApplySkin(engine::GameObject& go, const std::string& skin) {
    if (auto& applier = TheSkinApplier()) applier(go, skin);
}

const Config::EquipData* SwordRow(uint32_t id) {
    const auto* row = Config::ConfigManger::Instance().GetData<Config::EquipData>(id);
    return row && row->EquipType == EEquipType::Sword ? row : nullptr;
}

}  // namespace

void PlayerManager::SetInstancer(Instancer instancer) { TheInstancer() = std::move(instancer); }
void PlayerManager::SetSkinApplier(SkinApplier applier) { TheSkinApplier() = std::move(applier); }

void PlayerManager::Initialize() { _latestSword = std::make_unique<Extend::PlayerPrefsValues::PrefsInt>(LatestSwordKey, 0); }

Extend::PlayerPrefsValues::PrefsInt& PlayerManager::LatestSwordValue() {
    if (!_latestSword) Initialize();
    return *_latestSword;
}

int PlayerManager::LatestSword() { return LatestSwordValue().GetValue(); }

engine::GameObject* PlayerManager::Live(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* obj = ref.Get();
    return obj && !obj->IsDestroying() ? obj : nullptr;
}

engine::GameObject* PlayerManager::SpawnPlayerObj(engine::Transform* parent, EPlayerShowType showType) {
    engine::Ref<engine::GameObject>& slot = showType == EPlayerShowType::Scene ? _playerObj : _playerUIObj;
    engine::GameObject* obj = Live(slot);
    if (!obj) {
        const char* path = showType == EPlayerShowType::Scene ? PlayerPath : UIPlayerPath;
        if (!TheInstancer()) {
            MDebug::LogError(std::string("hero object not made: nothing instances templates yet (") + path + ")");
            return nullptr;
        }
        obj = TheInstancer()(path, parent ? parent->GetGameObject() : nullptr);
        if (!obj) return nullptr;
        slot = obj;
    }
    SetSkin(obj, static_cast<uint32_t>(LatestSword()));
    return obj;
}

void PlayerManager::RecyclePlayerObj(engine::GameObject* obj, EPlayerShowType showType) {
    if (obj && obj->GetScene()) obj->GetScene()->Destroy(obj);
    (showType == EPlayerShowType::Scene ? _playerObj : _playerUIObj).Reset();
}

void PlayerManager::SetSkin(engine::GameObject* go, const std::string& skinName) {
    if (!go) return;
    ApplySkin(*go, skinName.empty() ? NormalSkin : skinName);
}

void PlayerManager::SetSkin(engine::GameObject* go, uint32_t id) {
    if (id == 0) {
        SetSkin(go, std::string(NormalSkin));
        return;
    }
    if (const auto* row = Config::ConfigManger::Instance().GetData<Config::EquipData>(id)) SetSkin(go, row->HeroSkin);
}

void PlayerManager::UpdateLatestEquipment(uint32_t id) {
    const auto* row = SwordRow(id);
    if (!row) return;
    LatestSwordValue().SetValue(static_cast<int>(id));
    SetSkin(PlayerObj(), row->HeroSkin);
}

void PlayerManager::UnloadEquipment(uint32_t id) {
    if (static_cast<int>(id) != LatestSword()) return;
    LatestSwordValue().SetValue(0);
    if (const PlayerData* player = PlayerData::Instance()) {
        for (uint32_t slot : player->CurUsedWeapon()) {
            if (slot == 0) continue;
            if (const auto* row = SwordRow(slot)) {
                LatestSwordValue().SetValue(static_cast<int>(slot));
                SetSkin(PlayerObj(), row->HeroSkin);
                return;
            }
        }
    }
    SetSkin(PlayerObj(), std::string(NormalSkin));
}
