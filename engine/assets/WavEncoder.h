#pragma once
// WAV files made in memory: 16-bit mono PCM. Used by the placeholder sound generator and by tests
// that need real sound files; the engine reads them back with ParseWav.
#include <string>
#include <vector>

namespace engine {

// The WAV file of the samples (in [-1, 1]; values outside are clamped) at the sample rate (Hz).
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace engine
