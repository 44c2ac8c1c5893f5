/*
 * Chooses the backend from the headless flag: the null one is simply constructed, while the SDL
 * one can fail and return nullptr with `error` set.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/null/NullPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/system/Log.h"

namespace engine {

std::unique_ptr<IPlatform> CreatePlatform(const PlatformConfig& config, std::string* error) {
    if (config.headless) {
        Log::Info("running headless (null platform)");
        return std::make_unique<NullPlatform>(config);
    }
    return SdlPlatform::Create(config, error);
}

}  // namespace engine
