#pragma once
// What to send: a form POST whose answer is kept in memory, or a GET whose body goes into a file.
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/net/HttpForm.h"

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    // The game's API replies are a line of text or a saved game; a file download is at most a product table.
    // A body over its request's limit ends the transfer as a failure, so a server cannot fill memory or disk.
    static constexpr std::size_t ReplyLimit = std::size_t{1} << 20;
    static constexpr std::size_t DownloadLimit = std::size_t{64} << 20;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpForm form;
    // When set, the body is written to this file instead of being kept; the file is replaced only by a transfer
    // that succeeds with a body whose end is known, so a failed download leaves the previous one in place.
    std::filesystem::path destination;
    // The most bytes of body accepted.
    std::size_t maxBodyBytes = ReplyLimit;

    static HttpRequest PostForm(std::string url, HttpForm form) {
        return {HttpMethod::Post, std::move(url), std::move(form), {}, ReplyLimit};
    }
    static HttpRequest GetToFile(std::string url, std::filesystem::path destination) {
        return {HttpMethod::Get, std::move(url), {}, std::move(destination), DownloadLimit};
    }
};

}  // namespace engine
