/*
 * Spawns and releases the hero's scene and UI objects and keeps the skin in step with the latest
 * equipped sword. The sword's id lives in a stored preference, with 0 for none. Equipping and
 * unequipping update that value first and then reskin the current hero object, while spawning
 * applies the stored value, so a hero created later still gets the right look.
 */
#include "progress/PlayerManager.h"

#include "Config/ConfigManger.h"
#include "Config/EquipData.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Transform.h"
#include "progress/PlayerData.h"
#include "resources/ABSourcePath.h"
#include "resources/ObjectManager.h"

namespace {

// A function-local static is built on first use, so SetInstancer works however early it is called.
// Until one is set, InstantiateHero goes through ObjectManager.
PlayerManager::Instancer& TheInstancer() {
    static PlayerManager::Instancer instancer;
    return instancer;
}

// Local placement, kept for the whole run.
engine::GameObject* InstantiateHero(const std::string& path, engine::GameObject* parent) {
    if (auto& instancer = TheInstancer()) return instancer(path, parent);
    return ABSystem::ObjectManager::Instance().Instantiate(path, parent, false, EAllocType::Persistent);
}

// The skeletal-clip player on the hero or one of its children takes the skin (it logs a skin its
// skeleton does not have).
void ApplySkin(engine::GameObject& go, const std::string& skin) {
    if (auto* player = go.GetComponentInChildren<engine::SkeletalAnimation>(true)) player->SetSkin(skin);
}

// Null for an unknown id as well as for equipment that is not a sword, so neither can change the
// stored sword or the skin.
const Config::EquipData* SwordRow(uint32_t id) {
    const auto* row = Config::ConfigManger::Instance().GetData<Config::EquipData>(id);
    return row && row->EquipType == EEquipType::Sword ? row : nullptr;
}

}  // namespace

void PlayerManager::SetInstancer(Instancer instancer) { TheInstancer() = std::move(instancer); }

void PlayerManager::Initialize() { _latestSword = std::make_unique<Extend::PlayerPrefsValues::PrefsInt>(LatestSwordKey, 0); }

// Creates the preference on demand, so the other methods work even if Initialize has not been
// called.
Extend::PlayerPrefsValues::PrefsInt& PlayerManager::LatestSwordValue() {
    if (!_latestSword) Initialize();
    return *_latestSword;
}

int PlayerManager::LatestSword() { return LatestSwordValue().GetValue(); }

// An object already being destroyed counts as gone even though the reference still reaches it;
// otherwise a spawn could hand out a dying hero.
engine::GameObject* PlayerManager::Live(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* obj = ref.Get();
    return obj && !obj->IsDestroying() ? obj : nullptr;
}

// A live hero is reused and only reskinned; parent matters only when a new one is made.
engine::GameObject* PlayerManager::SpawnPlayerObj(engine::Transform* parent, EPlayerShowType showType) {
    engine::Ref<engine::GameObject>& slot = showType == EPlayerShowType::Scene ? _playerObj : _playerUIObj;
    engine::GameObject* obj = Live(slot);
    if (!obj) {
        const std::string path = showType == EPlayerShowType::Scene ? ABSourcePath::GetPlayerPath() : ABSourcePath::GetUIPlayerPath();
        obj = InstantiateHero(path, parent ? parent->GetGameObject() : nullptr);
        // The slot is left alone on failure, so the next call tries again.
        if (!obj) return nullptr;
        slot = obj;
    }
    SetSkin(obj, static_cast<uint32_t>(LatestSword()));
    return obj;
}

// The slot for showType is emptied even when obj is null, so the next spawn creates a new object.
void PlayerManager::RecyclePlayerObj(engine::GameObject* obj, EPlayerShowType showType) {
    if (obj) ABSystem::ObjectManager::Instance().ReleaseObj(obj, true);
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
    // An id without a config row leaves the current skin as it is.
    if (const auto* row = Config::ConfigManger::Instance().GetData<Config::EquipData>(id)) SetSkin(go, row->HeroSkin);
}

void PlayerManager::UpdateLatestEquipment(uint32_t id) {
    const auto* row = SwordRow(id);
    if (!row) return;
    // Stored before the skin is applied: with no hero object SetSkin does nothing, and the next
    // spawn picks the value up.
    LatestSwordValue().SetValue(static_cast<int>(id));
    SetSkin(PlayerObj(), row->HeroSkin);
}

// The caller must have cleared the weapon's slot already, or the loop could choose the same sword
// again. Removing anything but the shown sword changes nothing.
void PlayerManager::UnloadEquipment(uint32_t id) {
    if (static_cast<int>(id) != LatestSword()) return;
    LatestSwordValue().SetValue(0);
    if (const PlayerData* player = PlayerData::Instance()) {
        // The first sword in slot order wins, not the one equipped last: with slots 0, 12, 7 and
        // both of them swords, 12 is shown.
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
