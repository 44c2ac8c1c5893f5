#pragma once
// The hero's scene objects (one for the board, one for screens) and the sword skin he wears: the
// skin of the sword equipped or used last, kept in the setting "PlayerManager_latestSword" (0 =
// none, "skin_normal").
//
// Two engine services are reached through one small function each, installed at start-up by the
// subsystems that own them: the instancing of the hero templates (the resource system's object
// manager) and the skin of a skeletal animation (the skeletal-clip player on the hero or one of its
// children). Without an instancer SpawnPlayerObj gives nothing (logged); without a skin applier
// skins are decided and stored but not drawn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/PrefsInt.h"
#include "framework/Singleton.h"

namespace engine {
class Transform;
}

enum class EPlayerShowType : uint8_t { Scene = 0, UI = 1 };

class PlayerManager : public Singleton<PlayerManager> {
public:
    static constexpr const char* LatestSwordKey = "PlayerManager_latestSword";
    static constexpr const char* NormalSkin = "skin_normal";
    // The hero templates (the asset paths of the board hero and the screen hero).
    static constexpr const char* PlayerPath = "Assets/ABResource/Prefab/Monster/Player.prefab";
    static constexpr const char* UIPlayerPath = "Assets/ABResource/Prefab/UI/Player.prefab";

    // Makes a copy of the template at `path` under `parent`, keeping local placement, allocation
    // class Persistent; nullptr when it cannot.
    using Instancer = std::function<engine::GameObject*(const std::string& path, engine::GameObject* parent)>;
    // Gives the skeletal animation on `go` or its children the named skin.
    using SkinApplier = std::function<void(engine::GameObject& go, const std::string& skin)>;
    static void SetInstancer(Instancer instancer);
    static void SetSkinApplier(SkinApplier applier);

    // Binds the stored latest sword.
    void Initialize() override;

    // The hero object of that kind, made under `parent` on the first request (or after it was
    // destroyed); an existing one is returned as it is. Either way it gets the latest sword's skin.
    engine::GameObject* SpawnPlayerObj(engine::Transform* parent, EPlayerShowType showType);
    // Hands a hero object back for destruction and forgets it.
    void RecyclePlayerObj(engine::GameObject* obj, EPlayerShowType showType);

    // The named skin, "skin_normal" for an empty name; nothing when go is null.
    void SetSkin(engine::GameObject* go, const std::string& skinName);
    // The weapon's skin (HeroSkin of its row); "skin_normal" for 0; nothing for an id without a row.
    void SetSkin(engine::GameObject* go, uint32_t id);

    // A sword becomes the stored latest sword and the board hero's skin; other ids change nothing.
    void UpdateLatestEquipment(uint32_t id);
    // When id is the stored latest sword: the first sword still in a slot takes its place, or the
    // hero goes back to "skin_normal".
    void UnloadEquipment(uint32_t id);

    int LatestSword();
    engine::GameObject* PlayerObj() const { return Live(_playerObj); }

private:
    friend class Singleton<PlayerManager>;
    PlayerManager() = default;

    Extend::PlayerPrefsValues::PrefsInt& LatestSwordValue();
    static engine::GameObject* Live(const engine::Ref<engine::GameObject>& ref);

    engine::Ref<engine::GameObject> _playerObj;
    engine::Ref<engine::GameObject> _playerUIObj;
    std::unique_ptr<Extend::PlayerPrefsValues::PrefsInt> _latestSword;
};
