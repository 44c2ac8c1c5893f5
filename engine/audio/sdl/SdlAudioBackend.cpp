/*
 * Plays samples through SDL_mixer. Create starts SDL's audio subsystem, then opens the mixer and
 * allocates channels; the destructor undoes this in reverse. Sample ids are indexes into chunks_,
 * which owns the decoded chunks, and channel numbers are SDL_mixer's own. A chunk is freed only
 * after the channels playing it are halted.
 */
#include "engine/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/system/Log.h"

namespace engine {

namespace {
// Maps 0..1 to SDL_mixer's 0..128, rounding to nearest: 0.7 gives 89.6, and adding 0.5 before the
// cast makes it 90.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create(const AudioConfig& config, std::string* error) {
    // The driver asked for holds for this start only; the process-wide hint is put back.
    const char* before = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    // Copied, because setting the hint can free the string that SDL_GetHint returned.
    const std::string previous = before ? before : "";
    if (!config.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, config.driver.c_str());
    const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    // The hint is read during the init above, so it can be restored whether or not the start
    // worked. nullptr stands for a hint that was not set before.
    if (!config.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, before ? previous.c_str() : nullptr);
    if (started != 0) {
        if (error) *error = std::string("cannot start SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(config.frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = std::string("cannot open the audio device: ") + Mix_GetError();
        // Balances the init above, since no object exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. From here on the destructor
    // closes the device.
    auto b = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
    // Keeps the count SDL_mixer reports, which the range checks below rely on.
    b->channels_ = Mix_AllocateChannels(std::max(1, config.channels));
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("audio opened on the driver ") + (driver ? driver : "?") + " with " + std::to_string(b->channels_) + " channels");
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channel -1 means all of them. They must be silent before their chunks are freed, and the
    // chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::LoadSample(std::string_view wav, const std::string& name, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes SDL_mixer close the stream, on failure as well. The chunk holds its own decoded
    // audio, so the WAV bytes are not needed after this call.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        if (error) *error = "cannot decode '" + name + "': " + Mix_GetError();
        return 0;
    }
    // Freed slots are filled first, so an id can come back for another sample: after freeing 2 of
    // 1..3, the next load gets 2.
    for (size_t i = 1; i < chunks_.size(); ++i)
        if (!chunks_[i]) {
            chunks_[i] = chunk;
            return static_cast<int>(i);
        }
    chunks_.push_back(chunk);
    return static_cast<int>(chunks_.size() - 1);
}

void SdlAudioBackend::FreeSample(int sample) {
    if (sample <= 0 || sample >= static_cast<int>(chunks_.size()) || !chunks_[sample]) return;
    Mix_Chunk* chunk = chunks_[sample];
    // The mixer must never read a freed chunk: halt whatever still plays it.
    for (int ch = 0; ch < channels_; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) Mix_HaltChannel(ch);
    Mix_FreeChunk(chunk);
    chunks_[sample] = nullptr;
}

int SdlAudioBackend::Play(int sample, bool loop, float volume) {
    if (sample <= 0 || sample >= static_cast<int>(chunks_.size()) || !chunks_[sample]) return -1;
    // Volume first, on a channel that is free, so the sound never starts loud.
    for (int ch = 0; ch < channels_; ++ch) {
        if (Mix_Playing(ch)) continue;
        Mix_Volume(ch, MixVolume(volume));
        // SDL_mixer counts extra repeats: -1 loops without end and 0 plays once.
        return Mix_PlayChannel(ch, chunks_[sample], loop ? -1 : 0);
    }
    return -1;
}

void SdlAudioBackend::Stop(int channel) {
    // The range check also keeps out -1, which SDL_mixer would take as every channel; SetVolume
    // and IsPlaying need it for the same reason.
    if (channel >= 0 && channel < channels_) Mix_HaltChannel(channel);
}

void SdlAudioBackend::SetVolume(int channel, float volume) {
    if (channel >= 0 && channel < channels_) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudioBackend::IsPlaying(int channel) const { return channel >= 0 && channel < channels_ && Mix_Playing(channel) != 0; }

}  // namespace engine
