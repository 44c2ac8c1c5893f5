/*
 * Runs a self-sustaining idle loop: PlayIdle starts one play, its completion calls PlayIdle again,
 * and each round either repeats the current entry or moves to another. _playTime counts the plays
 * left for _infoIndex, and _indexList holds the other indices. StopIdle breaks the loop by
 * clearing _autoPlay and detaching the completion.
 */
#include "units/anim/IdleAnimRandom.h"

#include "Config/Const.h"
#include "engine/assets/ComponentRegistry.h"
#include "board/EffectsRandom.h"

namespace GameLogic {

namespace {
constexpr int kTrack = 0;
// The idle picks only show: they draw from the effects' stream, so how many pieces idle, and for
// how long, never moves a number the play draws (a level plays the same alone or after others).
int Pick(int minInclusive, int maxExclusive) { return EffectsRandom().Next(minInclusive, maxExclusive); }
}

int IdleAnimRandom::DrawPlayCount(const IdleInfo& info) { return Pick(info.minPlayCount, info.maxPlayCount); }

void IdleAnimRandom::SetUp() {
    // Repeated calls keep the running cycle. Only the length is compared, so changing entries in
    // place does not start a new setup.
    if (setUp_ && setUpCount_ == _idleInfos.size()) return;
    setUp_ = true;
    setUpCount_ = _idleInfos.size();
    _infoIndex = -1;
    _playTime = 0;
    if (engine::GameObject* obj = GetGameObject()) _skeletalAnimation = obj->GetComponentInChildren<engine::SkeletalAnimation>(true);
    _indexList.clear();
    if (_idleInfos.empty()) return;
    _infoIndex = Pick(0, static_cast<int>(_idleInfos.size()));
    _playTime = DrawPlayCount(_idleInfos[_infoIndex]);
    // The current index stays out of _indexList, so a draw from it can't repeat the entry just
    // played; RandomNext keeps this true.
    for (int i = 0; i < static_cast<int>(_idleInfos.size()); ++i)
        if (i != _infoIndex) _indexList.push_back(i);
}

void IdleAnimRandom::PlayIdle() {
    SetUp();
    engine::SkeletalAnimation* anim = _skeletalAnimation.Get();
    if (!anim) return;
    if (_idleInfos.empty()) {
        // The old completion must go before the looped clip is set, and no new one is needed since
        // the loop carries on by itself.
        Detach();
        anim->SetAnimation(kTrack, Const::AnimName::Idle, true);
        return;
    }
    _autoPlay = true;
    // With a count of 2, two plays bring _playTime to 0 and the next call switches entry.
    if (_playTime <= 0) RandomNext();
    else PlayAnim();
}

void IdleAnimRandom::PlayAnim() {
    engine::SkeletalAnimation* anim = _skeletalAnimation.Get();
    if (!anim) return;
    Detach();
    engine::TrackEntry* entry = anim->SetAnimation(kTrack, _idleInfos[_infoIndex].name, false);
    _trackEntry = entry;
    if (entry) completeId_ = entry->AddComplete([this](engine::TrackEntry&) { IdleComplete(); }, Life());
    // Counted at the start of a play. RandomNext plays without testing the count, so an entry with
    // count 0 still plays once and leaves -1.
    _playTime -= 1;
}

void IdleAnimRandom::RandomNext() {
    if (!_indexList.empty()) {
        const int pick = Pick(0, static_cast<int>(_indexList.size()));
        const int next = _indexList[pick];
        // The chosen index leaves the list and the current one takes its place. With current 0 and
        // list {1, 2}, picking 2 gives current 2 and list {1, 0}.
        _indexList.erase(_indexList.begin() + pick);
        _indexList.push_back(_infoIndex);
        _infoIndex = next;
    }  // a single entry follows itself
    _playTime = DrawPlayCount(_idleInfos[_infoIndex]);
    PlayAnim();
}

void IdleAnimRandom::IdleComplete() {
    Detach();
    if (_autoPlay) PlayIdle();
}

void IdleAnimRandom::StopIdle() {
    _autoPlay = false;
    Detach();
}

void IdleAnimRandom::Detach() {
    // Removing the completion by id leaves the entry playing and other completions on it
    // untouched.
    if (engine::TrackEntry* entry = _trackEntry.Get(); entry && completeId_) entry->RemoveComplete(completeId_);
    _trackEntry.Reset();
    completeId_ = 0;
}

void IdleAnimRandom::ReadFields(const engine::TemplateFields& fields) {
    static const std::string kKey = "_idleInfos";
    if (!fields.Has(kKey)) return;
    const nlohmann::json& list = fields.Json()[kKey];
    if (!list.is_array()) {
        fields.Error(kKey, "must be a list of {name, minPlayCount, maxPlayCount}");
        return;
    }
    // Entries are gathered apart and moved in at the end, so a bad one leaves the component's list
    // as it was.
    std::vector<IdleInfo> infos;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& e = list[i];
        const std::string where = kKey + "[" + std::to_string(i) + "]";
        // The order matters: presence and type are tested before a value is read, because get
        // would throw on the wrong type. A minimum above the maximum is accepted.
        const bool ok = e.is_object() && e.contains("name") && e["name"].is_string() && !e["name"].get<std::string>().empty() &&
                        e.contains("minPlayCount") && e["minPlayCount"].is_number_integer() && e["minPlayCount"].get<int>() >= 0 &&
                        e.contains("maxPlayCount") && e["maxPlayCount"].is_number_integer() && e["maxPlayCount"].get<int>() >= 0;
        if (!ok) {
            fields.Error(where, "needs a name and whole, non-negative minPlayCount and maxPlayCount");
            return;
        }
        infos.push_back({e["name"].get<std::string>(), e["minPlayCount"].get<int>(), e["maxPlayCount"].get<int>()});
    }
    _idleInfos = std::move(infos);
}

}  // namespace GameLogic
