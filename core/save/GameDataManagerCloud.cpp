// Reading a cloud-save string back into a new GameDataManager.
#include <stdexcept>
#include <string_view>

#include "core/save/DataCompressor.h"
#include "core/save/GameDataFromStr.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveFrame.h"
#include "engine/platform/Base64.h"
#include "engine/serial/FieldCopy.h"
#include "engine/serial/Reader.h"
#include "match3/meta/Match3DataManager.h"

GameDataFromStr GameDataManager::ResotreFromStr(std::string_view strData, bool decompresse) {
    GameDataFromStr result(Create(), nullptr);
    if (strData.empty()) return result;

    std::string_view saveText = strData;
    bool hasMatch3Part = false;
    if (strData.starts_with(SAVED_INCLUDE_MATCH3_PREFIX)) {
        const std::string_view body = strData.substr(SAVED_INCLUDE_MATCH3_PREFIX.size());
        // Only the first delimiter splits; the match-3 part is kept whole.
        const std::size_t delimiter = body.find(SAVED_INCLUDE_MATCH3_DELIMITER);
        if (delimiter != std::string_view::npos) {
            saveText = body.substr(0, delimiter);
            result.match3Str = std::string(body.substr(delimiter + SAVED_INCLUDE_MATCH3_DELIMITER.size()));
            hasMatch3Part = true;
        }
    }

    if (saveText.size() / 4 * 3 > DataCompressor::MAX_UNZIPPED_BYTES)
        throw std::length_error("the cloud save is larger than the game accepts");
    engine::Bytes bytes = engine::Base64::Decode(saveText);
    if (decompresse) bytes = DataCompressor::UnZipByte2Byte(bytes);

    const engine::serial::Registry& registry = ConstructBinaryFormatter();
    engine::serial::ReadOptions options;
    options.limits.maxBytes = DataCompressor::MAX_UNZIPPED_BYTES;
    // A string made before frames is a bare graph, read unchecked.
    const SaveFrame::Unwrapped unwrapped = SaveFrame::Unwrap(bytes, DataCompressor::MAX_UNZIPPED_BYTES);
    const std::shared_ptr<GameDataManager> loaded =
        engine::serial::Read<GameDataManager>(registry, unwrapped.state, options);
    if (!loaded) throw std::runtime_error("the cloud save holds no game state");
    engine::serial::CopyFields(registry, *loaded, *result.gameDataManager);
    // An empty part gives the device's own progress; one that cannot be read gives none, so the device's stays.
    if (hasMatch3Part) result.match3DataManager = Match3DataManager::LoadCloudPart(result.match3Str);
    return result;
}
