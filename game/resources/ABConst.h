#pragma once
// Constants of the resource library.
#include <string>

#include "resources/EAllocType.h"

namespace ABSystem {

struct ABConst {
    // Folder of every bundle file, with a trailing "/": the installed data's "AssetBundles".
    static std::string LoadABPath();
    static constexpr const char* ABConfigName = "AssetBundleConfig";
    // The bundle file holding the index: ABConfigName in lower case.
    static constexpr const char* ABConfigBundleName = "assetbundleconfig";
    static constexpr bool LoadFormAssetBundle = true;
    static constexpr EAllocType DEFAULT_ALLOC_TYPE = EAllocType::Persistent;
};

}  // namespace ABSystem
