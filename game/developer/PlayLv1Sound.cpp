#include "developer/PlayLv1Sound.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "resources/Crc32.h"
#include "resources/ResourceManager.h"

namespace {
// The game's sounds ship as wav; there is no mp3 decoder.
std::string SoundPath() { return ABSourcePath::GetSoundPath(PlayLv1Sound::kSound, EMusicType::wav); }
}  // namespace

void PlayLv1Sound::Start() {
    ABSystem::ResourceManager::Instance().LoadResourceAsync<engine::AudioClip>(
        SoundPath(),
        [this](std::shared_ptr<engine::AudioClip> clip) {
            _loaded = true;
            if (!clip) return;
            auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
            source->SetClip(clip);
            source->SetLoop(true);
            source->Play();
            MDebug::Log(std::string("samples: playing ") + kSound + " looping");
        },
        EAllocType::Temp, Life());
}

void PlayLv1Sound::OnDestroy() {
    // At shutdown the cache may already be emptied: then there is nothing left to give back.
    ABSystem::ResourceManager& resources = ABSystem::ResourceManager::Instance();
    if (_loaded && resources.IsCached(ABSystem::Crc32::GetCrc32(SoundPath()))) resources.ReleaseSource(SoundPath(), true);
}
