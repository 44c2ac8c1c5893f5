/*
 * Chooses the backend by the platform's runtime type; when the SDL backend cannot be made on a
 * window, its result goes back to the caller unchanged and the null one does not step in.
 */
#include "engine/render/RenderBackend.h"

#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/system/Log.h"

namespace engine {

std::unique_ptr<IRenderBackend> CreateRenderBackend(IPlatform& platform, const RenderConfig& config, std::string* error) {
    if (auto* sdl = dynamic_cast<SdlPlatform*>(&platform)) return SdlRenderBackend::Create(sdl->Window(), config, error);
    Log::Info(std::string("drawing nothing: the ") + platform.Name() + " platform has no window (null renderer)");
    // Each side falls back separately: a platform reporting 800 x 0 with the default config gives
    // 800 x 960.
    return std::make_unique<NullRenderBackend>(platform.Width() > 0 ? platform.Width() : config.width,
                                               platform.Height() > 0 ? platform.Height() : config.height);
}

}  // namespace engine
