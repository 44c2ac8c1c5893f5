/*
 * Builds the bundle folder's path anew from the content folder on each call.
 */
#include "resources/ABConst.h"

#include "engine/system/FileSystem.h"

namespace ABSystem {

std::string ABConst::LoadABPath() { return (engine::Paths::ContentPath() / "AssetBundles").string() + "/"; }

}  // namespace ABSystem
