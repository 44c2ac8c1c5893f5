/*
 * Builds an immutable skeleton from a JSON document and answers lookups on it by name. The parse
 * goes through parts, events, skins and animations in that order, because skins and animations
 * refer to parts by list index and animations point at event objects. A bad value raises a
 * DataError that is caught once at the end, so a caller gets a whole skeleton or nullptr, not a
 * half-filled one. At play time, part attachments are turned into sprite names through the skin
 * tables filled here.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/anim/JsonRead.h"

namespace engine {

using namespace animjson;

const SkeletalClip* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

// The pointer leads into an object the skeleton owns, so it is valid only while the skeleton
// lives.
const SkeletalEventData* SkeletonData::FindEvent(std::string_view name) const {
    for (const auto& e : events_)
        if (e->name == name) return e.get();
    return nullptr;
}

// The index found here is what skins and timelines store in place of the name, so it must match
// the order of Parts(). Returns -1 when no part has the name.
int SkeletonData::FindPart(std::string_view name) const {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> SkeletonData::SkinNames() const {
    std::vector<std::string> out;
    for (const auto& [name, map] : skins_) out.push_back(name);
    return out;
}

// May return a reference to the attachment argument itself, so the caller must keep that string
// alive while using the result. With the header's sample data and skin "skin_normal", part 1 with
// "sword" gives "sword_0". Part 0 with "body" is not in that skin and gives "goblin_body" from
// "default", and "body_hit" is in neither and comes back as it is.
const std::string& SkeletonData::ResolveSprite(std::string_view skin, int part, const std::string& attachment) const {
    // Empty means hidden, and returning before the lookup keeps a skin from mapping it to a
    // sprite.
    if (attachment.empty()) return attachment;
    const auto key = std::make_pair(part, attachment);
    for (std::string_view s : {skin, std::string_view("default")}) {
        auto it = skins_.find(s);
        // An unknown skin is no error here; the search goes on with "default".
        if (it == skins_.end()) continue;
        if (auto a = it->second.find(key); a != it->second.end()) return a->second;
    }
    return attachment;
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(std::string name, const nlohmann::json& json, std::string* error) {
    auto d = std::make_shared<SkeletonData>();
    // Copied rather than moved, because the catch block still needs the name for its message.
    d->name_ = name;
    try {
        Object(json, "");
        if (auto it = json.find("parts"); it != json.end()) {
            Array(*it, "/parts");
            for (size_t i = 0; i < it->size(); ++i) {
                const std::string at = "/parts/" + std::to_string(i);
                const auto& pj = Object((*it)[i], at);
                SkeletalPart p;
                p.name = RequiredText(pj, "name", at);
                // Checked before the part is added, since FindPart returns the first match and a
                // second part of that name could not be reached.
                if (d->FindPart(p.name) >= 0) Fail(Join(at, "name"), "part '" + p.name + "' is defined twice");
                // The contains test must come first, as operator[] on a const JSON object needs
                // the key to exist. Null and missing both leave the attachment empty.
                if (pj.contains("attachment") && !pj["attachment"].is_null()) p.attachment = Text(pj["attachment"], Join(at, "attachment"));
                d->parts_.push_back(std::move(p));
            }
        }
        if (auto it = json.find("events"); it != json.end()) {
            Array(*it, "/events");
            for (size_t i = 0; i < it->size(); ++i) {
                std::string ename = Text((*it)[i], "/events/" + std::to_string(i));
                // A repeated name is kept once. Each event sits in its own heap object, so the
                // pointers clips hold stay valid when the vector grows.
                if (!d->FindEvent(ename)) d->events_.push_back(std::make_unique<SkeletalEventData>(SkeletalEventData{std::move(ename)}));
            }
        }
        auto partIndex = [&](const std::string& pname, const std::string& at) {
            const int p = d->FindPart(pname);
            if (p < 0) Fail(at, "no part '" + pname + "'");
            return p;
        };
        if (auto it = json.find("skins"); it != json.end()) {
            Object(*it, "/skins");
            for (auto& [skin, sj] : it->items()) {
                const std::string at = "/skins/" + skin;
                Object(sj, at);
                // Creates the entry even when the skin lists nothing, so HasSkin is true for an
                // empty skin.
                SkinMap& map = d->skins_[skin];
                for (auto& [pname, attachments] : sj.items()) {
                    const std::string pat = Join(at, pname);
                    const int p = partIndex(pname, pat);
                    Object(attachments, pat);
                    // The part index belongs to the key, so two parts may use the same attachment
                    // name for different sprites.
                    for (auto& [aname, sprite] : attachments.items()) map[{p, aname}] = Text(sprite, Join(pat, aname));
                }
            }
        }
        if (auto it = json.find("animations"); it != json.end()) {
            Object(*it, "/animations");
            for (auto& [aname, aj] : it->items()) {
                const std::string at = "/animations/" + aname;
                Object(aj, at);
                SkeletalClip clip;
                clip.name = aname;
                // The latest key time over all timelines and events of this clip, used when no
                // duration is given.
                float last = 0.0f;
                // Checks a key against the previous one of its own list and raises the clip's last
                // time. Each list brings its own prev, so lists need not agree with one another.
                // Times 0, 0.3, 0.3 pass, while 0.3 followed by 0.2 fails.
                auto keyTime = [&](const nlohmann::json& v, const std::string& kat, float& prev) {
                    const float t = Time(v, kat);
                    if (t < prev) Fail(kat, "keys must be in time order");
                    prev = t;
                    last = std::max(last, t);
                    return t;
                };
                if (auto pit = aj.find("parts"); pit != aj.end()) {
                    Object(*pit, Join(at, "parts"));
                    for (auto& [pname, tj] : pit->items()) {
                        const std::string pat = Join(Join(at, "parts"), pname);
                        Object(tj, pat);
                        PartTimeline tl;
                        tl.part = partIndex(pname, pat);
                        if (auto k = tj.find("attachments"); k != tj.end()) {
                            const std::string kat = Join(pat, "attachments");
                            Array(*k, kat);
                            float prev = 0.0f;
                            for (size_t i = 0; i < k->size(); ++i) {
                                const std::string iat = Join(kat, std::to_string(i));
                                const auto& key = Array((*k)[i], iat);
                                if (key.size() != 2) Fail(iat, "a key is [time, attachment or null]");
                                const float t = keyTime(key[0], Join(iat, "0"), prev);
                                // A null attachment is stored as an empty string, the form
                                // ResolveSprite passes through as hidden.
                                tl.attachments.emplace_back(t, key[1].is_null() ? std::string() : Text(key[1], Join(iat, "1")));
                            }
                        }
                        if (auto k = tj.find("moves"); k != tj.end()) {
                            const std::string kat = Join(pat, "moves");
                            Array(*k, kat);
                            float prev = 0.0f;
                            for (size_t i = 0; i < k->size(); ++i) {
                                const std::string iat = Join(kat, std::to_string(i));
                                const auto& key = Object((*k)[i], iat);
                                PartMoveKey m;
                                if (!key.contains("time")) Fail(Join(iat, "time"), "missing");
                                m.time = keyTime(key["time"], Join(iat, "time"), prev);
                                m.x = NumberOr(key, "x", 0.0f, iat);
                                m.y = NumberOr(key, "y", 0.0f, iat);
                                m.rotation = NumberOr(key, "rotation", 0.0f, iat);
                                // Without this field the key keeps the 1, 1 scale that PartMoveKey
                                // starts with.
                                if (auto s = key.find("scale"); s != key.end()) {
                                    const auto& sa = Array(*s, Join(iat, "scale"));
                                    if (sa.size() != 2) Fail(Join(iat, "scale"), "a scale is [x, y]");
                                    m.scaleX = Number(sa[0], Join(iat, "scale/0"));
                                    m.scaleY = Number(sa[1], Join(iat, "scale/1"));
                                }
                                tl.moves.push_back(m);
                            }
                        }
                        clip.parts.push_back(std::move(tl));
                    }
                }
                if (auto eit = aj.find("events"); eit != aj.end()) {
                    const std::string eat = Join(at, "events");
                    Array(*eit, eat);
                    float prev = 0.0f;
                    for (size_t i = 0; i < eit->size(); ++i) {
                        const std::string iat = Join(eat, std::to_string(i));
                        const auto& key = Array((*eit)[i], iat);
                        if (key.size() != 2) Fail(iat, "an event key is [time, name]");
                        const float t = keyTime(key[0], Join(iat, "0"), prev);
                        const std::string ename = Text(key[1], Join(iat, "1"));
                        const SkeletalEventData* e = d->FindEvent(ename);
                        if (!e) Fail(Join(iat, "1"), "no event '" + ename + "' in \"events\"");
                        // Points into the skeleton's own event list, so the clip must not outlive
                        // the skeleton.
                        clip.events.emplace_back(t, e);
                    }
                }
                // A given duration wins, even when it is shorter than the last key. In the
                // header's sample the keys end at 0.5 but the clip lasts 0.6; without the field it
                // would last 0.5.
                clip.duration = aj.contains("duration") ? Time(aj["duration"], Join(at, "duration")) : last;
                d->clips_.emplace(aname, std::move(clip));
            }
        }
    } catch (const DataError& e) {
        if (error) *error = "skeleton '" + name + "': " + e.what();
        return nullptr;
    }
    return d;
}

}  // namespace engine
