#pragma once
// Where asset packages come from, by file name: the game's own packages (GamePackages) unless a binding puts
// another opener in force, as tests do to count loads.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "core/assets/AssetPackage.h"
#include "engine/object/ScopedBinding.h"

class AssetPackages {
public:
    using Opener = std::function<std::unique_ptr<AssetPackage>(std::string_view fileName)>;
    using Binding = engine::ScopedBinding<AssetPackages, Opener>;

    // No package file name of ours is longer; a longer one is refused before any look-up.
    static constexpr std::size_t MAX_FILE_NAME_LENGTH = 64;

    // nullptr (logged) when there is no package of that name.
    static std::unique_ptr<AssetPackage> Load(std::string_view fileName);
    [[nodiscard]] static Binding Use(Opener opener);

private:
    friend Binding;
    static void Set(Opener opener);
};
