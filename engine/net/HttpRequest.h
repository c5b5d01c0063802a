#pragma once
// What to send: a form POST whose answer is kept in memory, or a GET whose body goes into a file.
#include <filesystem>
#include <string>

#include "engine/net/HttpForm.h"

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpForm form;
    // When set, the body is written to this file instead of being kept; the file is replaced only by a transfer
    // that succeeds, so a failed download leaves the previous one in place.
    std::filesystem::path destination;

    static HttpRequest PostForm(std::string url, HttpForm form) {
        return {HttpMethod::Post, std::move(url), std::move(form), {}};
    }
    static HttpRequest GetToFile(std::string url, std::filesystem::path destination) {
        return {HttpMethod::Get, std::move(url), {}, std::move(destination)};
    }
};

}  // namespace engine
