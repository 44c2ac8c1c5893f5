#pragma once
// The hero's scene objects (one for the board, one for screens) and the sword skin he wears: the
// skin of the sword equipped or used last, kept in the setting "PlayerManager_latestSword" (0 =
// none, "skin_normal").
//
// The hero objects are copies of the hero templates made by the resource system's object manager
// (tests may install another instancer); a skin goes to the skeletal-clip player on the hero or
// one of its children.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/storage/PrefsInt.h"
#include "framework/states/Singleton.h"

namespace engine {
class Transform;
}

enum class EPlayerShowType : uint8_t { Scene = 0, UI = 1 };

class PlayerManager : public Singleton<PlayerManager> {
public:
    static constexpr const char* LatestSwordKey = "PlayerManager_latestSword";
    static constexpr const char* NormalSkin = "skin_normal";
    // Makes a copy of the template at `path` under `parent`, keeping local placement, allocation
    // class Persistent; nullptr when it cannot.
    using Instancer = std::function<engine::GameObject*(const std::string& path, engine::GameObject* parent)>;
    // nullptr: the object manager's (the default).
    static void SetInstancer(Instancer instancer);

    // Binds the stored latest sword.
    void Initialize() override;

    // The hero object of that kind, made under `parent` on the first request (or after it was
    // destroyed); an existing one is returned as it is. Either way it gets the latest sword's skin.
    engine::GameObject* SpawnPlayerObj(engine::Transform* parent, EPlayerShowType showType);
    // Hands a hero object back to the object manager, destroyed, and forgets it.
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
