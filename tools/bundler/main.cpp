// The content build: packs the asset folders into bundle files and writes the bundle index.
//
//   pb_bundler --config BuildABConfig.json --root DIR [--root DIR ...] --out DATA_DIR [--stamp FILE]
//
// Every --root is an "ABResource" folder (the checked-in content and the generated placeholder
// art); a file at ROOT/Prefab/UI/MainUI.prefab is the asset "Assets/ABResource/Prefab/UI/MainUI.prefab".
// Bundles go to DATA_DIR/AssetBundles/, with the index "AssetBundleConfig" in the bundle
// "assetbundleconfig". The grouping comes from the config's AtlasList and ABList (see
// docs/resources.md): OneToAB packs the listed file or folder into one bundle, DirChildToAB packs
// each direct child of the listed folder into a bundle of its own; the deepest listed path that
// holds an asset decides. Any problem fails the build with a message naming the file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFile.h"
#include "engine/system/Crc32.h"
#include "engine/system/FileSystem.h"

namespace {

namespace stdfs = std::filesystem;
using nlohmann::json;

const std::string kPrefix = "Assets/ABResource";
const std::string kIndexBundle = "assetbundleconfig";
const std::string kIndexAsset = "AssetBundleConfig";

// Doesn't derive from std::exception, so main needs a handler of its own for it. `where` names the
// file, list entry or option at fault, and is printed in front of `what`.
struct BuildError {
    std::string where;
    std::string what;
};

// Being [[noreturn]], this lets KindOf end without a return value and lets callers go on after a
// failed check as if it had passed.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw BuildError{where, what}; }

struct ListEntry {
    std::string rel;  // below ABResource ("" for all of it)
    int mode = 0;     // 0 OneToAB, 1 DirChildToAB
    std::string where;
};

// Filled completely in step 4 of Run and not changed afterwards. Later steps keep plain pointers
// to the entries in the `assets` map, which stay valid because map nodes don't move and none is
// erased.
struct Asset {
    std::string rel;  // below ABResource
    stdfs::path file;
    engine::AssetKind kind = engine::AssetKind::Text;
    std::string bundle;
    std::string blob;
    std::vector<std::string> refs;  // asset paths it refers to
    std::string atlas;              // for a packed sprite: the atlas's asset path
    std::string Path() const { return kPrefix + "/" + rel; }
};

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 127 become where char is signed.
std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Turns a content path into a flat file name: "Prefab/UI" becomes "prefab_ui". The mapping isn't
// one-to-one: "Prefab/UI" and "prefab_ui" give the same name, and since assets are grouped by this
// name, both would land in one bundle.
std::string BundleName(const std::string& rel) {
    std::string out;
    for (char c : Lower(rel)) out.push_back(std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_');
    return out.empty() ? "abresource" : out;
}

// The extension alone decides, without regard to case, so "A.PNG" is a sprite. An extension
// missing from this list stops the build, so a new file type has to be added here before such
// files can go in the content folder.
engine::AssetKind KindOf(const std::string& rel) {
    const std::string ext = Lower(stdfs::path(rel).extension().string());
    if (ext == ".prefab") return engine::AssetKind::Template;
    if (ext == ".asset" || ext == ".mat" || ext == ".json") return engine::AssetKind::Data;
    if (ext == ".txt" || ext == ".bytes" || ext == ".xml" || ext == ".csv") return engine::AssetKind::Text;
    if (ext == ".png") return engine::AssetKind::Sprite;
    if (ext == ".spriteatlas") return engine::AssetKind::SpriteAtlas;
    if (ext == ".wav") return engine::AssetKind::Audio;
    if (ext == ".fontsettings") return engine::AssetKind::Font;
    Fail(rel, "unsupported asset type '" + ext + "'");
}

// Checks one entry of AtlasList or ABList and turns its path into the form that file paths have in
// Run, without the prefix. The content folder itself becomes the empty string, which matches every
// asset.
ListEntry ReadListEntry(const json& e, const std::string& where) {
    if (!e.is_object() || !e.contains("Path") || !e["Path"].is_string()) Fail(where, "needs a 'Path' text");
    ListEntry le;
    le.where = where;
    const std::string path = e["Path"].get<std::string>();
    if (path == kPrefix) le.rel.clear();
    else if (path.rfind(kPrefix + "/", 0) == 0 && engine::fs::IsSafeRelativePath(path.substr(kPrefix.size() + 1)))
        le.rel = path.substr(kPrefix.size() + 1);
    else
        Fail(where, "path '" + path + "' lies outside the content folder (it must be below " + kPrefix + "/ and may not use '..')");
    // A missing Mode counts as 0. The value stays a json object here so that it can be compared
    // with both the text and the number form.
    const json mode = e.value("Mode", json(0));
    if (mode == "OneToAB" || mode == 0) le.mode = 0;
    else if (mode == "DirChildToAB" || mode == 1) le.mode = 1;
    else Fail(where, "Mode must be OneToAB (0) or DirChildToAB (1)");
    return le;
}

// Walks a parsed document to any depth. Only a text that begins with the prefix and a slash counts
// as a reference; a path in the middle of a longer text is not found, and object keys are not
// looked at. Repeats are kept, and the walk in step 6 tolerates them.
void CollectRefs(const json& v, std::vector<std::string>& out) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s.rfind(kPrefix + "/", 0) == 0) out.push_back(s);
    } else if (v.is_array() || v.is_object()) {
        for (const auto& c : v) CollectRefs(c, out);
    }
}

std::string ReadOrFail(const stdfs::path& file, const std::string& rel) {
    auto bytes = engine::fs::ReadFile(file);
    if (!bytes) Fail(rel, "cannot be read");
    return *bytes;
}

// Steps 1 to 6 only read and check; the first write comes in step 7. Bad content therefore fails
// the build while the output of an earlier run is still untouched.
int Run(int argc, char** argv) {
    stdfs::path config, out, stamp;
    std::vector<stdfs::path> roots;
    // Options come in pairs of name and value. --root adds to the list each time; for the others
    // the last one given counts.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--config") config = argv[i + 1];
        else if (a == "--root") roots.emplace_back(argv[i + 1]);
        else if (a == "--out") out = argv[i + 1];
        else if (a == "--stamp") stamp = argv[i + 1];
        else Fail("command line", "unknown option " + a);
    }
    if (config.empty() || roots.empty() || out.empty()) Fail("command line", "usage: pb_bundler --config FILE --root DIR... --out DIR");

    // 1. The grouping.
    const std::string cfgName = config.string();
    // With exceptions turned off, broken JSON yields a discarded value, which is not an object, so
    // the check below reports syntax errors together with the file's name.
    json cfg = json::parse(ReadOrFail(config, cfgName), nullptr, false);
    if (!cfg.is_object()) Fail(cfgName, "not a JSON object");
    std::vector<ListEntry> lists;
    std::set<std::string> atlasFolders;
    // The order matters when both lists name the same path: step 4 replaces its choice only for a
    // longer path, so the AtlasList entry wins.
    for (const char* key : {"AtlasList", "ABList"}) {
        if (!cfg.contains(key)) continue;
        if (!cfg[key].is_array()) Fail(cfgName, std::string(key) + " must be a list");
        for (size_t i = 0; i < cfg[key].size(); ++i)
            lists.push_back(ReadListEntry(cfg[key][i], cfgName + ": " + key + "[" + std::to_string(i) + "]"));
    }

    // 2. The files, from every root; symbolic links may not lead out of their root.
    std::map<std::string, stdfs::path> files;
    // A root that isn't an existing folder is skipped without an error.
    for (const auto& root : roots) {
        std::error_code ec;
        if (!stdfs::is_directory(root, ec)) continue;
        const auto canonRoot = stdfs::canonical(root);
        for (auto it = stdfs::recursive_directory_iterator(root); it != stdfs::recursive_directory_iterator(); ++it) {
            const auto name = it->path().filename().string();
            // Hidden files are left out. For a hidden folder, `continue` alone would still descend
            // into it, so recursion has to be switched off as well.
            if (!name.empty() && name[0] == '.') {
                if (it->is_directory()) it.disable_recursion_pending();
                continue;
            }
            // is_directory follows links but the iterator does not descend through them by
            // default, so a link to a folder adds no files.
            if (it->is_directory()) continue;
            // generic_string gives forward slashes on every platform, which the prefix tests, the
            // config paths and the references in the content rely on.
            std::string rel = stdfs::relative(it->path(), root).generic_string();
            const auto canon = stdfs::weakly_canonical(it->path());
            const auto inside = stdfs::relative(canon, canonRoot).generic_string();
            if (inside.empty() || inside.rfind("..", 0) == 0) Fail(it->path().string(), "lies outside the content folder (a link leads out of it)");
            if (!it->is_regular_file()) continue;
            // emplace keeps the first entry, so `pos` points at the earlier file when two roots
            // supply the same asset. One root can't override another.
            auto [pos, added] = files.emplace(rel, it->path());
            if (!added) Fail(it->path().string(), "the asset " + kPrefix + "/" + rel + " is also given by " + pos->second.string());
        }
    }

    // 3. Atlases: their sheet names a texture beside it (not an asset of its own) and the sprites packed in it.
    std::map<std::string, std::string> spriteAtlas;  // sprite rel -> atlas asset path
    // Atlas textures, which step 4 skips. Without this each would be treated as a separate sprite
    // and would need a bundle too.
    std::set<std::string> consumed;
    std::map<std::string, std::string> atlasBlobs;  // atlas rel -> blob
    for (const auto& [rel, file] : files) {
        if (Lower(stdfs::path(rel).extension().string()) != ".spriteatlas") continue;
        json sheet = json::parse(ReadOrFail(file, rel), nullptr, false);
        if (!sheet.is_object() || !sheet.contains("texture") || !sheet["texture"].is_string() || !sheet.contains("sprites") || !sheet["sprites"].is_array())
            Fail(file.string(), "an atlas sheet needs 'texture' (a PNG beside it) and 'sprites'");
        const std::string dir = stdfs::path(rel).parent_path().generic_string();
        // For "UI/Main.spriteatlas" with texture "Main.png" this gives "UI/Main.png". At the top
        // level no slash may be added, or the lookup in `files` would miss.
        const std::string texRel = (dir.empty() ? "" : dir + "/") + sheet["texture"].get<std::string>();
        auto tex = files.find(texRel);
        if (tex == files.end()) Fail(file.string(), "its texture '" + texRel + "' does not exist");
        consumed.insert(texRel);
        if (!sheet.contains("name")) sheet["name"] = stdfs::path(rel).stem().string();
        // The sheet stored in the bundle carries just the name and each sprite's name and
        // rectangle; `source` and `texture` serve the build alone.
        json runtime = {{"name", sheet["name"]}, {"sprites", json::array()}};
        for (const auto& s : sheet["sprites"]) {
            if (!s.is_object() || !s.contains("name") || !s.contains("rect")) Fail(file.string(), "every sprite needs 'name' and 'rect'");
            runtime["sprites"].push_back({{"name", s["name"]}, {"rect", s["rect"]}});
            // `source` is relative to the content folder, the same form as the keys of `files`. A
            // sprite without it stays in the atlas but is linked to no separate sprite asset.
            if (s.contains("source") && s["source"].is_string()) spriteAtlas[s["source"].get<std::string>()] = kPrefix + "/" + rel;
        }
        atlasBlobs[rel] = engine::BundleWriter::ImageBlob(runtime.dump(), ReadOrFail(tex->second, texRel));
    }
    // The rectangle of each packed sprite inside its atlas.
    std::map<std::string, json> spriteRects;
    // Visits the sheets in the same order as the pass above, so if two atlases name one source,
    // the later wins in both maps and the rectangle belongs to the recorded atlas. The sheets'
    // structure was already checked there.
    for (const auto& [rel, file] : files) {
        if (Lower(stdfs::path(rel).extension().string()) != ".spriteatlas") continue;
        json sheet = json::parse(*engine::fs::ReadFile(file));
        for (const auto& s : sheet["sprites"])
            if (s.contains("source") && s["source"].is_string()) spriteRects[s["source"].get<std::string>()] = s["rect"];
    }

    // 4. Every asset: its kind, bundle, blob (checked by the runtime decoder) and references.
    std::map<std::string, Asset> assets;
    for (const auto& [rel, file] : files) {
        if (consumed.count(rel)) continue;
        Asset a;
        a.rel = rel;
        a.file = file;
        a.kind = KindOf(rel);
        const ListEntry* best = nullptr;
        // With "Prefab" and "Prefab/UI" listed, "Prefab/UI/MainUI.prefab" matches both and the
        // longer path wins, 9 characters against 6. The added slash keeps "Prefab/UIOld/A.prefab"
        // out of "Prefab/UI".
        for (const auto& le : lists) {
            const bool under = le.rel.empty() || rel == le.rel || rel.rfind(le.rel + "/", 0) == 0;
            if (under && (!best || le.rel.size() > best->rel.size())) best = &le;
        }
        if (!best) Fail(file.string(), "is in no bundle: list its folder in " + cfgName);
        // An entry that names a file directly gives it a bundle of its own in either mode. The
        // extension is dropped: "Prefab/UI/MainUI.prefab" becomes "prefab_ui_mainui".
        if (best->mode == 0 || rel == best->rel) {
            a.bundle = BundleName(stdfs::path(best->rel).replace_extension().generic_string());
        } else {
            // With "Prefab" listed, "Prefab/UI/MainUI.prefab" leaves "UI/MainUI.prefab", child
            // "UI" and bundle "prefab_ui". For "Prefab/Root.prefab" no slash is found, so the
            // whole file name is the child and the bundle is "prefab_root", shared with a folder
            // "Prefab/Root" if there is one.
            const std::string rest = best->rel.empty() ? rel : rel.substr(best->rel.size() + 1);
            const std::string child = rest.substr(0, rest.find('/'));
            const std::string childRel = (best->rel.empty() ? "" : best->rel + "/") + stdfs::path(child).replace_extension().generic_string();
            a.bundle = BundleName(childRel);
        }
        // The index is written last under this name and would replace the bundle's file.
        if (a.bundle == kIndexBundle) Fail(file.string(), "its bundle name '" + a.bundle + "' is reserved for the index");
        const std::string raw = a.kind == engine::AssetKind::SpriteAtlas ? atlasBlobs[rel] : ReadOrFail(file, rel);
        // A packed sprite keeps its own image and also records its atlas and rectangle; an
        // unpacked one gets an empty object.
        if (a.kind == engine::AssetKind::Sprite) {
            json meta = json::object();
            if (auto at = spriteAtlas.find(rel); at != spriteAtlas.end()) {
                a.atlas = at->second;
                meta["atlas"] = stdfs::path(at->second).stem().string();
                meta["rect"] = spriteRects[rel];
            }
            a.blob = engine::BundleWriter::ImageBlob(meta.dump(), raw);
        } else {
            a.blob = raw;
        }
        std::string error;
        if (!engine::DecodeAsset(rel, a.kind, a.blob, &error)) Fail(file.string(), error);
        // Only these kinds can refer to other assets; the rest keep an empty `refs` and end the
        // walk in step 6.
        if (a.kind == engine::AssetKind::Template || a.kind == engine::AssetKind::Data || a.kind == engine::AssetKind::Font)
            CollectRefs(json::parse(raw), a.refs);
        // std::move is only a cast, so Path() has built the key before emplace moves the asset's
        // contents out.
        assets.emplace(a.Path(), std::move(a));
    }

    // 5. Keys: no two assets and no two bundles may share one.
    std::map<uint32_t, std::string> keys;
    for (const auto& [path, a] : assets) {
        auto [pos, added] = keys.emplace(engine::Crc32(path), path);
        if (!added) Fail(a.file.string(), "its key " + std::to_string(pos->first) + " equals the key of " + pos->second);
    }
    std::map<std::string, std::vector<const Asset*>> bundles;
    for (const auto& [path, a] : assets) bundles[a.bundle].push_back(&a);
    // Starts with the index bundle so that a clash with its key is caught too. Asset and bundle
    // keys are kept in separate maps, so an asset and a bundle may share one.
    std::map<uint32_t, std::string> bundleKeys{{engine::Crc32(kIndexBundle), kIndexBundle}};
    for (const auto& [name, list] : bundles) {
        auto [pos, added] = bundleKeys.emplace(engine::Crc32(name), name);
        if (!added) Fail(list.front()->file.string(), "its bundle '" + name + "' has the same key as the bundle '" + pos->second + "'");
    }

    // 6. Dependencies: every reference must name an asset; bundles and atlases are collected over
    // the whole chain of references.
    for (const auto& [path, a] : assets)
        for (const auto& r : a.refs)
            if (!assets.count(r)) Fail(a.file.string(), "refers to the missing asset '" + r + "'");
    // ordered_json keeps the fields in the order written below, and `assets` is sorted by path, so
    // the same content gives the same index text.
    nlohmann::ordered_json index = {{"ABList", nlohmann::ordered_json::array()}};
    for (const auto& [path, a] : assets) {
        // Starting `seen` with the asset itself makes the walk end when references form a circle.
        std::set<std::string> deps, atlases, seen{path};
        std::vector<const Asset*> todo{&a};
        while (!todo.empty()) {
            const Asset* cur = todo.back();
            todo.pop_back();
            for (const auto& r : cur->refs) {
                const Asset& d = assets.at(r);
                // An atlas referred to directly goes in the atlas list only; its bundle isn't
                // added to `deps`. A packed sprite, handled below, adds both its atlas and its own
                // bundle.
                if (d.kind == engine::AssetKind::SpriteAtlas) {
                    atlases.insert(d.Path());
                    continue;
                }
                if (!d.atlas.empty()) atlases.insert(d.atlas);
                // Compared with the bundle of the asset the walk began at, not of `cur`. If A in
                // bundle x refers to B in y, and B to C in x, A depends on y alone.
                if (d.bundle != a.bundle) deps.insert(d.bundle);
                if (seen.insert(r).second) todo.push_back(&d);
            }
        }
        atlases.erase(path);
        index["ABList"].push_back({{"Path", path},
                                   {"Crc", engine::Crc32(path)},
                                   {"ABName", a.bundle},
                                   {"AssetName", a.rel},
                                   {"ABDependce", std::vector<std::string>(deps.begin(), deps.end())},
                                   {"AtalsDependce", std::vector<std::string>(atlases.begin(), atlases.end())}});
    }

    // 7. Write the bundles and the index; bundles left from an earlier build are removed.
    const auto dir = out / "AssetBundles";
    stdfs::create_directories(dir);
    // Names of the files this run produces. Any other regular file in the folder is deleted below,
    // so nothing else may be kept there.
    std::set<std::string> written;
    std::string error;
    for (const auto& [name, list] : bundles) {
        engine::BundleWriter w;
        for (const Asset* a : list) w.Add(a->rel, a->kind, a->blob);
        if (!w.WriteTo(dir / name, &error)) Fail((dir / name).string(), error);
        written.insert(name);
    }
    // Written after all the content bundles, so a failure on one of them leaves the previous index
    // in place.
    engine::BundleWriter iw;
    iw.Add(kIndexAsset, engine::AssetKind::Text, index.dump(1) + "\n");
    if (!iw.WriteTo(dir / kIndexBundle, &error)) Fail((dir / kIndexBundle).string(), error);
    written.insert(kIndexBundle);
    for (const auto& e : stdfs::directory_iterator(dir))
        if (e.is_regular_file() && !written.count(e.path().filename().string())) stdfs::remove(e.path());
    // Comes last, so the stamp is only renewed after the bundles, the index and the removal of old
    // files have succeeded.
    if (!stamp.empty() && !engine::fs::WriteFileAtomic(stamp, std::to_string(assets.size()) + " assets\n", &error)) Fail(stamp.string(), error);
    std::printf("pb_bundler: %zu assets in %zu bundles -> %s\n", assets.size(), bundles.size(), dir.c_str());
    return 0;
}

}  // namespace

// Every failure ends in exit code 1. Errors thrown by the filesystem and JSON libraries, such as
// an unreadable folder, reach the second handler and are printed with the library's own text.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const BuildError& e) {
        std::fprintf(stderr, "content build: %s: %s\n", e.where.c_str(), e.what.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content build: %s\n", e.what());
    }
    return 1;
}
