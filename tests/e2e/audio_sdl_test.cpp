// The SDL_mixer backend on SDL's "dummy" audio driver, which mixes without a sound card.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "support/Wav.h"

using namespace engine;

// One test takes AudioSystem through a voice's whole life over a real mixer backend: two clips
// give three voices, and unloading one clip must end both of its voices while the third plays on.
// At the end a name that cannot be decoded is loaded straight through the backend, which must
// answer 0 and put the reason in the error string.
TEST(SdlAudioTest, PlaysOverlappingSoundsAndStopsAChannelBeforeFreeingItsClip) {
    AudioConfig config;
    config.driver = "dummy";
    config.channels = 8;
    std::string error;
    auto backend = SdlAudioBackend::Create(config, &error);
    ASSERT_TRUE(backend) << error;
    EXPECT_EQ(backend->ChannelCount(), 8);
    AudioSystem audio(std::move(backend));

    auto music = testsupport::MakeClip("bgm_inlevel", 3.0);
    auto click = testsupport::MakeClip("btn_click", 3.0);
    const VoiceId m = audio.Play(music, true, 1.0f);
    const VoiceId a = audio.Play(click, false, 0.5f);
    const VoiceId b = audio.Play(click, false, 0.5f);
    ASSERT_NE(m, 0u);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(audio.ChannelOf(a), audio.ChannelOf(b));
    EXPECT_TRUE(audio.IsPlaying(m));
    audio.SetVolume(m, 0.0f);  // muted, still running
    EXPECT_TRUE(audio.IsPlaying(m));

    // Read before the unload, because the backend is asked below about this channel number rather
    // than the voice.
    const int channel = audio.ChannelOf(a);
    audio.Unload(*click);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_FALSE(audio.IsPlaying(b));
    EXPECT_FALSE(audio.Backend().IsPlaying(channel));
    EXPECT_TRUE(audio.IsPlaying(m));
    EXPECT_EQ(audio.LoadedClipCount(), 1);

    std::string bad;
    EXPECT_EQ(audio.Backend().LoadSample("junk", "junk", &bad), 0);
    EXPECT_NE(bad.find("cannot decode 'junk'"), std::string::npos);
}
