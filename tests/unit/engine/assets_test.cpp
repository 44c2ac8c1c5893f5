/*
 * Exercises asset storage from raw bytes up to typed objects: checksums, the PNG and WAV encoders,
 * the bundle format, queued loading, object templates and named built-in resources. Bundles are
 * either written in memory by BundleWriter, and for the failure cases damaged at known offsets, or
 * read from fixtures in the build directory. Failures are checked by their message as well as by
 * the empty result, so the wording of errors is part of what is tested. The load queue and the
 * resource root are static state, which tests clear or restore.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLoadQueue.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/PngEncoder.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/WavEncoder.h"
#include "engine/system/Crc32.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The fixture bundles must already exist in the build tree when the tests that load from this path
// run.
const std::filesystem::path kFixture = std::filesystem::path(PB_BINARY_DIR) / "testdata/abfixture/AssetBundles";

// The byte offsets used by the damage tests depend on this content: the first name is 12 bytes
// long, and the JSON text is the last blob. Changing either entry means working those offsets out
// again.
std::string TwoAssetBundle() {
    BundleWriter w;
    w.Add("Config/a.txt", AssetKind::Text, "hello");
    w.Add("Config/b.asset", AssetKind::Data, R"({"x": 1})");
    return w.Finish();
}

}  // namespace

TEST(Crc32, KnownAnswers) {
    EXPECT_EQ(Crc32(""), 0u);
    // This is the standard check value of CRC-32 for the digits 1 to 9.
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    // Over the UTF-8 bytes of the text: "测" is E6 B5 8B.
    EXPECT_EQ(Crc32("Assets/ABResource/测试.prefab"), Crc32(std::string("Assets/ABResource/\xE6\xB5\x8B\xE8\xAF\x95.prefab")));
    // Crc32Update continues from a finished checksum, so splitting the input after "1234" must
    // give the same value as one pass over the nine digits.
    EXPECT_EQ(Crc32Update(Crc32("1234"), "56789"), 0xCBF43926u);
}

// The shared encoders make files the engine's readers take back as they were written: SDL_image
// for PNG (every pixel, alpha included, odd sizes), ParseWav for WAV (clamped 16-bit samples).
TEST(Encoders, PngAndWavReadBackAsWritten) {
    const int w = 3, h = 2;
    std::string rgba;
    // Six pixels whose four channels change at different rates, so swapped channels or rows would
    // show. Alpha runs from 255 down to 5, which also catches a reader or writer that multiplies
    // colour by alpha or drops it.
    for (int i = 0; i < w * h; ++i) rgba += {static_cast<char>(40 * i), static_cast<char>(255 - 30 * i), static_cast<char>(7 * i), static_cast<char>(255 - 50 * i)};
    const std::string png = EncodePng(w, h, rgba);
    EXPECT_EQ(png, EncodePng(w, h, rgba)) << "the same pixels give the same bytes";
    // SDL reads straight from the string's memory, so png has to stay alive during the load; the
    // argument 1 makes SDL_image close the stream itself.
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG");
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader may choose another pixel layout. RGBA32 means the bytes lie in the order R, G, B,
    // A on either endianness, which matches the input string.
    SDL_Surface* bytes = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(bytes, nullptr);
    ASSERT_EQ(bytes->w, w);
    ASSERT_EQ(bytes->h, h);
    std::string back;
    // Rows are copied one at a time because the surface's pitch may be larger than the 12 bytes
    // that three pixels need.
    for (int y = 0; y < h; ++y) back.append(static_cast<const char*>(bytes->pixels) + y * bytes->pitch, w * 4);
    SDL_FreeSurface(bytes);
    EXPECT_EQ(back, rgba);

    const std::string wav = EncodeWav({-1.0f, 0.0f, 0.5f, 2.0f}, 22050);
    auto info = ParseWav(wav);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->bitsPerSample, 16);
    // Four mono samples of two bytes each.
    ASSERT_EQ(info->dataSize, 8u);
    int16_t samples[4];
    // Copied out because the data offset in the string need not be aligned for int16_t.
    std::memcpy(samples, wav.data() + info->dataOffset, sizeof samples);
    // Full scale is 32767 in both directions, so -1.0 gives -32767 and not -32768. By the same
    // factor 0.5 gives 16383.5, which is rounded up to 16384.
    EXPECT_EQ(samples[0], -32767);
    EXPECT_EQ(samples[1], 0);
    EXPECT_EQ(samples[2], 16384);
    EXPECT_EQ(samples[3], 32767) << "clamped";
}

TEST(BundleFile, RoundTripAndTypedLoads) {
    std::string error;
    auto b = AssetBundle::LoadFromMemory(TwoAssetBundle(), "config", &error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(b->AssetNames().size(), 2u);
    auto text = b->LoadAsset<TextAsset>("Config/a.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "hello");
    EXPECT_EQ(text->Name(), "a");
    // The same object on every load; another kind gives nothing.
    EXPECT_EQ(b->LoadAsset("Config/a.txt"), text);
    EXPECT_FALSE(b->LoadAsset<DataAsset>("Config/a.txt"));
    EXPECT_FALSE(b->LoadAsset("nope"));
    auto data = b->LoadAsset<DataAsset>("Config/b.asset");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Data()["x"], 1);
    // Kind checks follow the class hierarchy: a DataAsset counts as an Asset but not as its
    // sibling TextAsset.
    EXPECT_TRUE(IsA<Asset>(data.get()));
    EXPECT_FALSE(IsA<TextAsset>(data.get()));
}

TEST(BundleFile, UnloadWithObjectsEmptiesHeldAssets) {
    auto b = AssetBundle::LoadFromMemory(TwoAssetBundle(), "config", nullptr);
    // Taken after the bundle was loaded, so it includes this one and whatever other tests still
    // hold.
    const int before = AssetBundle::LoadedCount();
    auto text = b->LoadAsset<TextAsset>("Config/a.txt");
    // Passing true also empties assets that callers still hold. The pointer in text stays valid,
    // but the object reports itself unloaded and has no text; the bundle leaves the loaded count
    // although b still refers to it.
    b->Unload(true);
    EXPECT_EQ(AssetBundle::LoadedCount(), before - 1);
    EXPECT_FALSE(b->IsLoaded());
    EXPECT_FALSE(text->IsLoaded());
    EXPECT_TRUE(text->Text().empty());
    EXPECT_FALSE(b->LoadAsset("Config/a.txt"));
}

TEST(BundleFile, MalformedBytesAreRefusedWithAReason) {
    const std::string good = TwoAssetBundle();
    struct Case {
        const char* what;
        std::string bytes;
        const char* expect;
    };
    std::string badVersion = good;
    // The version follows the four magic bytes.
    badVersion[4] = 9;
    std::string badKind = good;
    // The first entry starts after the 16-byte header with a two-byte name length and the 12 bytes
    // of "Config/a.txt", which puts its kind at offset 30.
    badKind[16 + 2 + 12] = 42;  // kind byte of the first entry
    std::string hugeCount = good;
    // Offset 11 is the high byte of the little-endian entry count, so 2 becomes 0x7F000002, over
    // two billion entries. The reader has to refuse that against the file's size instead of
    // trusting the number.
    hugeCount[11] = 0x7F;
    std::string duplicate;
    {
        // A hand-made table with a repeated name: the magic and version are kept, the count at
        // offset 8 becomes 2, the table size at offset 12 is doubled, and the single entry from
        // offset 16 is written twice before the one-byte blob. The size is read as one char, which
        // holds because this table is tiny.
        BundleWriter w;
        w.Add("a", AssetKind::Text, "1");
        std::string one = w.Finish();
        // Two copies of the same entry in the table.
        duplicate = one.substr(0, 8) + std::string("\x02\0\0\0", 4) + std::string(1, char((one[12]) * 2)) + std::string("\0\0\0", 3) +
                    one.substr(16, static_cast<size_t>(one[12])) + one.substr(16, static_cast<size_t>(one[12])) + "1";
    }
    // Keeping 24 bytes leaves the header and 8 bytes of table, which ends inside the first name.
    // Dropping the last 3 bytes leaves the table whole and cuts the last blob instead.
    const Case cases[] = {
        {"empty", "", "bad magic"},
        {"not a bundle", "hello world, not a bundle", "bad magic"},
        {"wrong version", badVersion, "version"},
        {"truncated in the table", good.substr(0, 24), "past the end"},
        {"truncated in the blobs", good.substr(0, good.size() - 3), "past the end"},
        {"unknown kind", badKind, "kind"},
        {"absurd entry count", hugeCount, "past the end"},
        {"duplicate names", duplicate, "twice"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, "x", &error)) << c.what;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.what << ": " << error;
    }
}

TEST(BundleFile, DamagedBlobIsLoggedAndGivesNothing) {
    std::string bytes = TwoAssetBundle();
    // The second byte from the end is the digit 1 of {"x": 1}. Flipping its bits leaves the header
    // and table intact, so the bundle itself still opens.
    bytes[bytes.size() - 2] ^= 0x55;  // inside the JSON blob
    auto b = AssetBundle::LoadFromMemory(bytes, "config", nullptr);
    ASSERT_TRUE(b);
    LogCapture log;
    EXPECT_FALSE(b->LoadAsset("Config/b.asset"));
    EXPECT_TRUE(log.Contains("bundle config: asset 'Config/b.asset': 'Config/b.asset' is damaged (checksum mismatch)"));
    // The checksum belongs to one asset and is tested when that asset is loaded, so damage to one
    // blob does not cost the others.
    EXPECT_TRUE(b->LoadAsset("Config/a.txt"));
}

TEST(BundleFile, MissingOrCorruptFileIsLoggedByName) {
    test::TempDir dir;
    LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile(dir.path() / "nothere"));
    EXPECT_TRUE(log.Contains("nothere: cannot be read"));
    // 30 bytes are the header plus the first entry's length and name, so the file ends just before
    // the kind byte.
    fs::WriteFileAtomic(dir.path() / "broken", TwoAssetBundle().substr(0, 30));
    EXPECT_FALSE(AssetBundle::LoadFromFile(dir.path() / "broken"));
    EXPECT_TRUE(log.Contains("broken: table of contents runs past the end of the file"));
}

TEST(AssetLoadQueue, BundleReadTakesChunkedTicksThenAssetDecodeOneTick) {
    test::TempDir dir;
    BundleWriter w;
    // Just over two chunks of content: two ticks read the full chunks and the third reads what is
    // left, together with the bytes the header and table add.
    w.Add("big.txt", AssetKind::Text, std::string(AssetLoadQueue::kChunkBytes * 2 + 10, 'x'));
    ASSERT_TRUE(w.WriteTo(dir.path() / "big", nullptr));
    // Work left in the queue by an earlier test would be counted by the Pending check at the end.
    AssetLoadQueue::Clear();
    auto req = AssetBundle::LoadFromFileAsync(dir.path() / "big");
    EXPECT_FALSE(req->IsDone());
    AssetLoadQueue::Tick();
    AssetLoadQueue::Tick();
    EXPECT_FALSE(req->IsDone());
    // Two of the three reads are done by now, and progress must show that while the request is
    // still open.
    EXPECT_GT(req->Progress(), 0.5f);
    AssetLoadQueue::Tick();
    ASSERT_TRUE(req->IsDone());
    ASSERT_TRUE(req->Bundle());
    // Loading the asset is a separate job, so it is not done on return even though the bundle's
    // bytes are already in memory; it takes one more tick.
    auto areq = req->Bundle()->LoadAssetAsync("big.txt", AssetKind::Text);
    EXPECT_FALSE(areq->IsDone());
    AssetLoadQueue::Tick();
    ASSERT_TRUE(areq->IsDone());
    EXPECT_TRUE(AssetCast<TextAsset>(areq->GetAsset()));
    EXPECT_EQ(AssetLoadQueue::Pending(), 0u);
}

// A failed read still completes its request, so code waiting on IsDone does not wait for good; it
// has to test Bundle afterwards.
TEST(AssetLoadQueue, MissingFileIsDoneWithNoBundle) {
    LogCapture log;
    auto req = AssetBundle::LoadFromFileAsync("/definitely/not/here");
    AssetLoadQueue::Tick();
    EXPECT_TRUE(req->IsDone());
    EXPECT_FALSE(req->Bundle());
    EXPECT_TRUE(log.Contains("cannot be read"));
}

TEST(FixtureBundles, PackedAssetsDecodeByKind) {
    auto ui = AssetBundle::LoadFromFile(kFixture / "texture_sprite_ui");
    ASSERT_TRUE(ui);
    auto sprite = ui->LoadAsset<Sprite>("Texture/Sprite/UI/btn_blue.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->AtlasName(), "UIAtlas");
    EXPECT_EQ(sprite->Rect().w, 160);
    auto atlasBundle = AssetBundle::LoadFromFile(kFixture / "texture_atlas_uiatlas");
    ASSERT_TRUE(atlasBundle);
    auto atlas = atlasBundle->LoadAsset<SpriteAtlas>("Texture/Atlas/UIAtlas.spriteatlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Name(), "UIAtlas");
    ASSERT_TRUE(atlas->FindFrame("btn_blue"));
    // The sprite and the atlas come from different bundles, so their rectangles are stored
    // separately and must agree.
    EXPECT_EQ(atlas->FindFrame("btn_blue")->rect, sprite->Rect());
    // The bundle pointer is a temporary here; the caller keeps just the clip and goes on using it.
    auto sound = AssetBundle::LoadFromFile(kFixture / "sound")->LoadAsset<AudioClip>("Sound/btn_click.wav");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Name(), "btn_click");
    EXPECT_NEAR(sound->Length(), 0.06, 0.001);
    auto font = AssetBundle::LoadFromFile(kFixture / "font")->LoadAsset<Font>("Font/Num.fontsettings");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Settings()["lineHeight"], 32);
}

TEST(ObjectTemplate, ParsesTreeTransformsAndReferences) {
    auto panel = AssetBundle::LoadFromFile(kFixture / "prefab_ui_testpanel")->LoadAsset<ObjectTemplate>("Prefab/UI/TestPanel.prefab");
    ASSERT_TRUE(panel);
    const TemplateNode& root = panel->Root();
    EXPECT_EQ(root.name, "TestPanel");
    EXPECT_TRUE(root.isRect);
    EXPECT_EQ(root.layer, 5);
    EXPECT_EQ(root.anchorMax, Vector2(1, 1));
    // The path starts below the root and leaves out its name. Inactive nodes are found too, as
    // this label shows.
    const TemplateNode* label = ObjectTemplate::FindNode(root, "Content/Ok/Label");
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->active);
    TemplateRef ref;
    // A reference in a field is kept as a path and a component name; it is read as data here, with
    // no scene object involved.
    ASSERT_TRUE(ReadTemplateRef(root.components[1].fields["target"], &ref));
    EXPECT_EQ(ref.path, "Content/Ok");
    EXPECT_EQ(ref.component, "TestImage");
    EXPECT_EQ(panel->NodeCount(), 4);
}

TEST(ObjectTemplate, BadTemplatesNameTheTemplateAndThePlace) {
    struct Case {
        const char* json;
        const char* expect;
    };
    // The expected texts are searched for as parts of the message. Most give the path of the
    // faulty member, counting array elements from 0, so /children/0/layer is the layer of the
    // first child.
    const Case cases[] = {
        {"not json", "template 'T': /: not valid JSON"},
        {"[]", "template 'T': /: an object node must be a JSON object"},
        {R"({"active": true})", "template 'T': /name: every object needs a name"},
        {R"({"name": "a/b"})", "/name: an object name may not contain '/'"},
        {R"({"name": "R", "children": [{"name": "A", "layer": 99}]})", "template 'T': /children/0/layer: must be between 0 and 31"},
        {R"({"name": "R", "wat": 1})", "/wat: unknown member"},
        {R"({"name": "R", "components": [{"fields": {}}]})", "/components/0/type: every component needs a type name"},
        {R"({"name": "R", "transform": {"position": [1, "x"]}})", "/transform/position/1: must be a number"},
        {R"({"name": "R", "transform": {}, "rectTransform": {}})", "has both a transform and a rect transform"},
        {R"({"name": "R", "components": [{"type": "X", "fields": {"t": {"$ref": "Missing/Child"}}}]})",
         "template 'T': /components/0/fields/t: reference 'Missing/Child' names no object in the template"},
        {R"({"name": "R", "children": [{"name": "A", "components": [{"type": "X", "fields": {"l": [{"$ref": 5}]}}]}]})",
         "/children/0/components/0/fields/l/0: a reference is"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ObjectTemplate::Parse("T", c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.json << " -> " << error;
    }
    // Builds a root with 100 descendants, each the single child of the one before. The JSON itself
    // is well formed, so the refusal comes from the depth limit of 64.
    std::string deep = R"({"name":"n")";
    for (int i = 0; i < 100; ++i) deep += R"(,"children":[{"name":"n")";
    for (int i = 0; i < 100; ++i) deep += "}]";
    deep += "}";
    std::string error;
    EXPECT_FALSE(ObjectTemplate::Parse("T", deep, &error));
    EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
}

TEST(BuiltinResources, LoadsByNameAndRefusesUnsafeNames) {
    test::TempDir dir;
    fs::WriteFileAtomic(dir.path() / "Config/ChestData.json", "[1]");
    fs::WriteFileAtomic(dir.path() / "Config/Other.txt", "t");
    // This file really exists next to the root directory, so a load that followed "../outside"
    // would succeed. The empty result therefore shows that the name was refused.
    fs::WriteFileAtomic(dir.path().parent_path() / "outside.json", "secret");
    BuiltinResources::SetRoot(dir.path());
    // Names are given without an extension; both a .json and a .txt file are found that way.
    EXPECT_EQ(BuiltinResources::LoadText("Config/ChestData"), "[1]");
    EXPECT_EQ(BuiltinResources::LoadText("Config/Other"), "t");
    EXPECT_FALSE(BuiltinResources::LoadText("Config/Missing"));
    LogCapture log;
    EXPECT_FALSE(BuiltinResources::LoadText("../outside"));
    EXPECT_FALSE(BuiltinResources::LoadText("/etc/passwd"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "unsafe name"), 2);
    // The root is shared by the whole process, and an empty path brings back the default that
    // ShippedDataDirectoryIsTheDefaultRoot expects.
    BuiltinResources::SetRoot({});
    std::filesystem::remove(dir.path().parent_path() / "outside.json");
}

TEST(BuiltinResources, ShippedDataDirectoryIsTheDefaultRoot) {
    EXPECT_EQ(BuiltinResources::Root(), Paths::ContentPath() / "Resources");
}

TEST(WavAndPng, HeadersAreChecked) {
    std::string error;
    EXPECT_FALSE(ParseWav("RIFF\x10\0\0\0WAVEdata", &error));
    EXPECT_FALSE(ParseWav("", &error));
    EXPECT_EQ(error, "not a RIFF/WAVE file");
    // A correct PNG signature with too few bytes after it to hold the image's width and height.
    EXPECT_FALSE(PngSize("\x89PNG\r\n\x1a\n short"));
}
