/*
 * Passes a file name to the opener in force and answers a refused name, a missing package or a
 * std::exception with a logged nullptr, so callers test only for null. One static slot holds the
 * bound opener; while it is empty, GamePackages::Open serves.
 */
#include "core/assets/AssetPackages.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/assets/GamePackages.h"
#include "core/utils/DebugQuor.h"

namespace {

AssetPackages::Opener& BoundOpener() {
    static AssetPackages::Opener opener;
    return opener;
}

}  // namespace

std::unique_ptr<AssetPackage> AssetPackages::Load(std::string_view fileName) {
    try {
        if (fileName.empty() || fileName.size() > MAX_FILE_NAME_LENGTH) {
            DebugQuor::LogError(
                fmt::format("AssetPackages.Load() | refused a file name of {0} bytes", fileName.size()));
            return nullptr;
        }
        std::unique_ptr<AssetPackage> package = BoundOpener() ? BoundOpener()(fileName) : GamePackages::Open(fileName);
        if (!package) DebugQuor::LogWarning(fmt::format("AssetPackages.Load() | no package {0}", fileName));
        return package;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AssetPackages.Load() | {0}", error.what()));
        return nullptr;
    }
}

AssetPackages::Binding AssetPackages::Use(Opener opener) {
    // The exchange puts the new opener in the slot and hands the previous one to the binding.
    Binding binding(std::exchange(BoundOpener(), std::move(opener)));
    return binding;
}

void AssetPackages::Set(Opener opener) { BoundOpener() = std::move(opener); }
