/*
 * Tests sound playback without a device: AudioSource components ask the AudioSystem to play, and a
 * NullAudioBackend records each request and moves its channels along as the scene ticks. The
 * fixture wires these together with one source for sounds and one for music, and the tests compare
 * the backend's records, channel states and positions. Scene ticks are the clock, so clip ends and
 * loop positions are exact. A last test covers the choice of backend when no usable device is
 * there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "support/Wav.h"

using namespace engine;
using testsupport::MakeClip;
using Kind = AudioRecord::Kind;

namespace {

// The AudioSystem owns the backend, and the fixture keeps a plain pointer to read it, valid as
// long as audio lives. Members are destroyed in reverse order, so the audio system goes before the
// scene it is attached to.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // Four channels; the tests on channel reuse and on dropped sounds count on this number.
        auto b = std::make_unique<NullAudioBackend>(4);
        backend = b.get();
        audio = std::make_unique<AudioSystem>(std::move(b));
        audio->Attach(scene);
        GameObject* manager = scene.CreateObject("SoundManager");
        sound = scene.CreateObject("_soundSource", manager)->AddComponent<AudioSource>();
        music = scene.CreateObject("_musicSource", manager)->AddComponent<AudioSource>();
    }
    // "Play:btn_click@0 loop=0 vol=1" and the like, for the records of one kind.
    std::vector<std::string> Records(Kind kind) const {
        std::vector<std::string> out;
        // Volumes are cut to three characters, not rounded: 0.5 becomes "0.5", but 0.25 would
        // become "0.2".
        for (const AudioRecord& r : backend->Records())
            if (r.kind == kind)
                out.push_back(r.clip + "@" + std::to_string(r.channel) + (kind == Kind::Play ? (r.loop ? " loop" : " once") : "") +
                              " vol=" + std::to_string(r.volume).substr(0, 3));
        return out;
    }

    Scene scene;
    NullAudioBackend* backend = nullptr;
    std::unique_ptr<AudioSystem> audio;
    AudioSource* sound = nullptr;
    AudioSource* music = nullptr;
};

}  // namespace

TEST_F(AudioTest, OneShotsOverlapOnTheirOwnChannelsAndEndWithTheirClip) {
    auto click = MakeClip("btn_click", 0.2);
    auto hit = MakeClip("hit", 0.5);
    sound->PlayOneShot(click);
    sound->PlayOneShot(click);
    sound->PlayOneShot(hit, 0.5f);
    EXPECT_EQ(Records(Kind::Play), (std::vector<std::string>{"btn_click@0 once vol=1.0", "btn_click@1 once vol=1.0", "hit@2 once vol=0.5"}));
    EXPECT_EQ(Records(Kind::Load).size(), 2u);  // each clip decoded once
    // 0.3 s is past the end of both 0.2 s clicks but not of the 0.5 s hit, so channels 0 and 1 are
    // free and 2 is still busy.
    scene.Tick(0.3);
    EXPECT_EQ(backend->ClipOn(0), "");
    EXPECT_EQ(backend->ClipOn(2), "hit");
    sound->PlayOneShot(click);  // the freed channel is used again
    EXPECT_EQ(backend->ClipOn(0), "btn_click");
}

TEST_F(AudioTest, MutedMusicKeepsPlayingAndKeepsItsPlace) {
    auto bgm = MakeClip("bgm_outlevel", 2.0);
    music->SetLoop(true);
    music->SetClip(bgm);
    music->Play();
    EXPECT_EQ(music->ClipName(), "bgm_outlevel");
    scene.Tick(1.5);
    // Muting sets the volume of the running channel to 0 and leaves its position moving, which is
    // why the records show two volume changes and no stop or second play.
    music->SetMute(true);
    scene.Tick(1.0);
    music->SetMute(false);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(backend->Position(0), 0.5, 1e-9);  // 2.5 s into a 2 s loop
    EXPECT_EQ(Records(Kind::Play).size(), 1u);     // never restarted
    EXPECT_TRUE(Records(Kind::Stop).empty());
    EXPECT_EQ(Records(Kind::Volume), (std::vector<std::string>{"bgm_outlevel@0 vol=0.0", "bgm_outlevel@0 vol=1.0"}));
}

TEST_F(AudioTest, StartingMutedPlaysSilentlyAndVolumeScalesEverySound) {
    sound->SetMute(true);
    // A muted one-shot still takes a channel at volume 0, so unmuting in the middle of the clip
    // makes the rest audible.
    sound->PlayOneShot(MakeClip("a", 1.0));
    EXPECT_FLOAT_EQ(backend->Volume(0), 0.0f);
    sound->SetMute(false);
    sound->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(backend->Volume(0), 0.5f);
    // Volumes above 1 are clamped when they are set.
    sound->SetVolume(7.0f);
    EXPECT_FLOAT_EQ(sound->Volume(), 1.0f);
}

TEST_F(AudioTest, FreeingAPlayingClipStopsItsChannelFirst) {
    // Three ways for a clip to go away during playback. Unload acts at once; the other two are
    // noticed on the next tick, and Tick(0.0) gives the audio system that tick without moving time
    // on.
    for (const char* how : {"unload", "asset unloaded", "last holder gone"}) {
        SCOPED_TRACE(how);
        backend->ClearRecords();
        auto clip = MakeClip("bgm_inlevel", 5.0);
        sound->PlayOneShot(clip);
        const std::string how_(how);
        if (how_ == "unload") {
            audio->Unload(*clip);
        } else if (how_ == "asset unloaded") {
            clip->MarkUnloaded();
            scene.Tick(0.0);
        } else {
            // Dropping the test's pointer is enough: a playing channel does not keep the clip's
            // samples loaded.
            clip.reset();
            scene.Tick(0.0);
        }
        // Load and Play from starting the clip, then Stop and Free. Stop has to come first, since
        // a channel must not go on reading samples that have been freed.
        ASSERT_EQ(backend->Records().size(), 4u);
        EXPECT_EQ(backend->Records()[2].kind, Kind::Stop);
        EXPECT_EQ(backend->Records()[3].kind, Kind::Free);
        EXPECT_EQ(backend->LoadedSamples(), 0);
        EXPECT_EQ(audio->LoadedClipCount(), 0);
    }
}

TEST_F(AudioTest, ANewClipStopsTheOldOneAndAnUnloadedClipPlaysAsNothing) {
    auto first = MakeClip("bgm_outlevel", 2.0);
    auto second = MakeClip("bgm_inlevel", 2.0);
    music->SetClip(first);
    music->Play();
    music->SetClip(second);
    EXPECT_FALSE(music->IsPlaying());
    // A Stop record carries volume 0.0, whatever level the sound was playing at.
    EXPECT_EQ(Records(Kind::Stop), (std::vector<std::string>{"bgm_outlevel@0 vol=0.0"}));
    second->MarkUnloaded();
    // The source keeps its unloaded clip and still reports the name, but Play starts nothing.
    music->Play();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->ClipName(), "bgm_inlevel");
}

TEST_F(AudioTest, StoppingDisablingAndDestroyingTheSourceStopItsSounds) {
    auto clip = MakeClip("loop", 1.0);
    sound->SetClip(clip);
    sound->SetLoop(true);
    sound->Play();
    sound->PlayOneShot(clip);
    // One Stop ends both the source's own clip and the one-shots it started.
    sound->Stop();
    EXPECT_EQ(Records(Kind::Stop).size(), 2u);
    sound->Play();
    sound->SetEnabled(false);
    EXPECT_FALSE(backend->IsPlaying(0));
    {
        LogCapture logs;
        sound->Play();
        EXPECT_EQ(logs.Count(LogLevel::Warning, "cannot play a disabled audio source on /SoundManager/_soundSource"), 1);
    }
    music->SetClip(clip);
    music->Play();
    // The refused Play above took no channel, so the music is on channel 0. The destroyed object's
    // sound is checked after a tick, by which time the removal has been carried out.
    scene.Destroy(music->GetGameObject());
    scene.Tick(0.0);
    EXPECT_FALSE(backend->IsPlaying(0));
}

TEST_F(AudioTest, UndecodableClipIsLoggedOnceAndBusyChannelsDropTheSound) {
    auto bad = std::make_shared<AudioClip>("broken", "not a wav", WavInfo{});
    {
        LogCapture logs;
        sound->PlayOneShot(bad);
        // The failure is remembered for the clip, so a sound triggered again and again does not
        // fill the log.
        sound->PlayOneShot(bad);
        EXPECT_EQ(logs.Count(LogLevel::Error, "audio clip 'broken' cannot be played"), 1);
    }
    auto clip = MakeClip("c", 1.0);
    // Six shots on four channels: the last two are dropped, and none of the running sounds is cut
    // off for them. The broken clip above left no Play record and holds no channel.
    for (int i = 0; i < 6; ++i) sound->PlayOneShot(clip);
    EXPECT_EQ(Records(Kind::Play).size(), 4u);
}

TEST(AudioBackendFactoryTest, FallsBackToSilenceWithOneWarning) {
    {
        LogCapture logs;
        AudioConfig headless;
        // Silence that was asked for is not a failure, so it gives no warning.
        headless.headless = true;
        auto b = CreateAudioBackend(headless);
        EXPECT_STREQ(b->Name(), "null");
        EXPECT_EQ(logs.Count(LogLevel::Warning), 0);
    }
    LogCapture logs;
    AudioConfig bogus;
    bogus.driver = "no_such_driver";
    auto b = CreateAudioBackend(bogus);
    EXPECT_STREQ(b->Name(), "null");
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    // Together with the count above, this shows that the single warning logged is the one about
    // the device.
    EXPECT_EQ(logs.Count(LogLevel::Warning, "no sound device ("), 1);
}
