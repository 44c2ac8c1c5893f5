#pragma once
// Engine load requests spread over frames. The queue advances every pending request once per
// Tick (the frame loop calls it once per frame; tests call it by hand): a bundle read takes up to
// kChunkBytes of the file per tick, an asset decode takes one tick. Requests are done in a fixed
// number of ticks for a given file, so frame counts do not depend on the machine.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class AssetBundle;

class AsyncRequest {
public:
    virtual ~AsyncRequest() = default;
    bool IsDone() const { return done_; }
    // 0 to 1.
    float Progress() const { return done_ ? 1.0f : progress_; }

protected:
    friend class AssetLoadQueue;
    // One tick of work; sets done_ when finished.
    virtual void Step() = 0;
    bool done_ = false;
    float progress_ = 0.0f;
};

class AssetBundleCreateRequest final : public AsyncRequest {
public:
    explicit AssetBundleCreateRequest(std::filesystem::path file) : file_(std::move(file)) {}
    // The bundle once done; nullptr when the file was missing or malformed (logged).
    std::shared_ptr<AssetBundle> Bundle() const { return bundle_; }

private:
    void Step() override;
    std::filesystem::path file_;
    std::ifstream in_;
    bool opened_ = false;
    uint64_t size_ = 0;
    std::string bytes_;
    std::shared_ptr<AssetBundle> bundle_;
};

class AssetBundleRequest final : public AsyncRequest {
public:
    AssetBundleRequest(std::weak_ptr<AssetBundle> bundle, std::string name, AssetKind kind)
        : bundle_(std::move(bundle)), name_(std::move(name)), kind_(kind) {}
    // The asset once done; nullptr when missing, of another kind, or the bundle went away.
    AssetPtr GetAsset() const { return asset_; }

private:
    void Step() override;
    std::weak_ptr<AssetBundle> bundle_;
    std::string name_;
    AssetKind kind_;
    AssetPtr asset_;
};

class AssetLoadQueue {
public:
    static constexpr size_t kChunkBytes = 256 * 1024;

    static void Add(std::shared_ptr<AsyncRequest> request);
    // Advances every pending request once. Requests added during the tick wait for the next one.
    static void Tick();
    static size_t Pending();
    // Bytes read from bundle files by the last Tick (for figures).
    static size_t LastTickBytes();
    // Drops every pending request (tests, shutdown).
    static void Clear();

private:
    friend class AssetBundleCreateRequest;
    static void CountBytes(size_t n);
};

}  // namespace engine
