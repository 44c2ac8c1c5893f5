/*
 * Advances asynchronous load requests one step per tick and holds the list they wait in. Tick
 * calls Step on the requests that are not done: a bundle read adds one chunk until the file is
 * complete and then parses it, while an asset decode finishes in a single step. Finished requests
 * leave the list, so a caller needs its own pointer to reach the result.
 */
#include "engine/assets/AssetLoadQueue.h"

#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/system/Log.h"

namespace engine {

namespace {

struct QueueState {
    std::vector<std::shared_ptr<AsyncRequest>> pending;
    size_t tickBytes = 0;
    size_t lastTickBytes = 0;
};

QueueState& State() {
    static QueueState s;
    return s;
}

}  // namespace

// Opens, reads and parses across ticks. With 256 KiB chunks, a 600 KiB file is read as 256, 256
// and 88 KiB, and the third tick also builds the bundle.
void AssetBundleCreateRequest::Step() {
    if (!opened_) {
        opened_ = true;
        in_.open(file_, std::ios::binary | std::ios::ate);
        if (!in_) {
            Log::Error("bundle " + file_.string() + ": cannot be read");
            done_ = true;
            return;
        }
        size_ = static_cast<uint64_t>(in_.tellg());
        in_.seekg(0);
        bytes_.reserve(size_);
    }
    const uint64_t want = std::min<uint64_t>(AssetLoadQueue::kChunkBytes, size_ - bytes_.size());
    if (want > 0) {
        const size_t old = bytes_.size();
        bytes_.resize(old + want);
        in_.read(bytes_.data() + old, static_cast<std::streamsize>(want));
        AssetLoadQueue::CountBytes(want);
        if (!in_) {
            Log::Error("bundle " + file_.string() + ": read failed");
            bytes_.clear();
            done_ = true;
            return;
        }
    }
    progress_ = size_ ? static_cast<float>(bytes_.size()) / static_cast<float>(size_) : 1.0f;
    if (bytes_.size() < size_) return;
    in_.close();
    std::string error;
    bundle_ = AssetBundle::LoadFromMemory(std::move(bytes_), file_.filename().string(), &error);
    if (!bundle_) Log::Error("bundle " + file_.string() + ": " + error);
    done_ = true;
}

void AssetBundleRequest::Step() {
    // The request holds the bundle weakly and does not keep it alive. If the bundle is gone, the
    // request still finishes, with a null asset.
    if (auto b = bundle_.lock()) asset_ = b->LoadAsset(name_, kind_);
    done_ = true;
}

void AssetLoadQueue::Add(std::shared_ptr<AsyncRequest> request) {
    if (request && !request->IsDone()) State().pending.push_back(std::move(request));
}

void AssetLoadQueue::Tick() {
    auto& s = State();
    s.tickBytes = 0;
    // Snapshot: requests added while stepping wait for the next tick.
    auto work = s.pending;
    for (auto& r : work)
        if (!r->IsDone()) r->Step();
    std::erase_if(s.pending, [](const std::shared_ptr<AsyncRequest>& r) { return r->IsDone(); });
    s.lastTickBytes = s.tickBytes;
}

size_t AssetLoadQueue::Pending() { return State().pending.size(); }
size_t AssetLoadQueue::LastTickBytes() { return State().lastTickBytes; }
// Dropped requests are not marked done, so a holder that polls IsDone keeps getting false.
void AssetLoadQueue::Clear() { State().pending.clear(); }
void AssetLoadQueue::CountBytes(size_t n) { State().tickBytes += n; }

}  // namespace engine
