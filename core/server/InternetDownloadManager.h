#pragma once
// Fetches a file over HTTP GET into the game's download folder and, when the transfer succeeds, hands control to
// whoever asked for it. The product-table download is kept for the makers' use; no part of the game starts it.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/routine/Behaviour.h"
#include "engine/routine/Routine.h"

class InternetDownloadManager final : public engine::Behaviour {
public:
    static constexpr std::string_view DOWNLOAD_DIR_NAME = "downloadQEV";
    static constexpr std::string_view FONT_MAP = "FontMap.txt";

    static constexpr std::size_t MAX_FILE_NAME_LENGTH = 255;

    // The game's data folder, DOWNLOAD_DIR_NAME and the file name; empty for a name that is not one plain file
    // name in that folder (empty, "." or "..", longer than MAX_FILE_NAME_LENGTH, or holding a path separator or a
    // control byte), so no name can reach outside it.
    static std::filesystem::path FilePath(std::string_view fileName);

    // Replaces FilePath(fileName) with the body of url; runs fileProcessingAction (when given) only after a
    // complete 2xx answer. A failure or a refused file name is logged and the previous file, if any, stays.
    engine::Routine DownloadFileHttp(std::string url, std::string fileName, std::function<void()> fileProcessingAction);
    // The product table (the deployment's orderFileUrl) into FONT_MAP, then onOrderFileDownloaded. Logged and
    // skipped while the deployment names no address.
    void DownloadOrderFile();

    // What to do with a downloaded product table: the product catalogue rebuilds itself from it.
    std::function<void()> onOrderFileDownloaded = ReloadOrderItemRepository;

private:
    // Nothing while the product catalogue is not built.
    static void ReloadOrderItemRepository();
};
