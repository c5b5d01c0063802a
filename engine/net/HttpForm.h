#pragma once
// Form fields of a POST, kept in the order they were added, as servers that read fields by position expect.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpForm {
public:
    using Field = std::pair<std::string, std::string>;

    HttpForm& Add(std::string name, std::string value);
    HttpForm& Add(std::string name, int value) { return Add(std::move(name), std::to_string(value)); }

    const std::vector<Field>& Fields() const { return fields_; }

    // application/x-www-form-urlencoded: letters, digits and "-_.~" stay, a blank becomes "+", every other byte
    // "%XX".
    std::string Encode() const;
    static std::string EscapeComponent(std::string_view text);

private:
    std::vector<Field> fields_;
};

}  // namespace engine
