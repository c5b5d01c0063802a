/*
 * Turns a markup string into styled spans. Parse walks from one '<' to the next, hands the plain
 * text between them to a SpanBuilder and asks ParseTag to read what the brackets hold. The builder
 * gathers text under the style in force and cuts a span when a tag is accepted, so gathered text
 * must be flushed before the style changes. A bracket that is refused goes back in as text, so bad
 * markup loses no characters and raises no error.
 */
#include "engine/text/RichText.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace engine {
namespace {

enum class TagKind { Bold, Color, Size };

// `color` counts only for an opening Color tag and `size` only for an opening Size tag; closing
// tags leave both at their defaults.
struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    float size = 0.0f;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::optional<Color> ParseHexColor(std::string_view value) {
    if (value.empty() || value.front() != '#') return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    // Starting at 1 makes six digits opaque: "#FF8000" gives 1, 128/255, 0 and alpha 1.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); i += 2) {
        unsigned byte = 0;
        const char* first = value.data() + i;
        const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
        // from_chars stops quietly at the first character that is not a hex digit, so without the
        // end check "1G" would pass as 1.
        if (error != std::errc() || end != first + 2) return std::nullopt;
        channels[i / 2] = static_cast<float>(byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> ParseSize(std::string_view value) {
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must use up the whole value: "12px" and "1.5" are refused, as are zero, negatives
    // and numbers too large for an int.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
    return static_cast<float>(size);
}

// `body` is what stands between '<' and '>'.
std::optional<Tag> ParseTag(std::string_view body) {
    if (EqualsIgnoringCase(body, "b")) return Tag{TagKind::Bold, false, {}, {}};
    if (EqualsIgnoringCase(body, "/b")) return Tag{TagKind::Bold, true, {}, {}};
    if (EqualsIgnoringCase(body, "/color")) return Tag{TagKind::Color, true, {}, {}};
    if (EqualsIgnoringCase(body, "/size")) return Tag{TagKind::Size, true, {}, {}};
    if (StartsWithIgnoringCase(body, "color=")) {
        if (auto color = ParseHexColor(body.substr(6))) return Tag{TagKind::Color, false, *color, {}};
    } else if (StartsWithIgnoringCase(body, "size=")) {
        if (auto size = ParseSize(body.substr(5))) return Tag{TagKind::Size, false, {}, *size};
    }
    // A known name with a bad value ends here too, so "<size=0>" is shown as written.
    return std::nullopt;
}

class SpanBuilder {
public:
    void AddText(std::string_view text) { pending_ += text; }

    // False when the tag closes something that is not open; such a tag is text.
    bool Apply(const Tag& tag) {
        // Checked before Flush, so a refused tag neither splits the gathered text nor touches the
        // style.
        if (tag.closing && !IsOpen(tag.kind)) return false;
        Flush();
        // Each kind has its own stack or count, so tags need not close in order: after
        // "<b><color=#FF0000>x</b>y" the y is red but not bold.
        switch (tag.kind) {
            case TagKind::Bold: boldDepth_ += tag.closing ? -1 : 1; break;
            case TagKind::Color: tag.closing ? colors_.pop_back() : colors_.push_back(tag.color); break;
            case TagKind::Size: tag.closing ? sizes_.pop_back() : sizes_.push_back(tag.size); break;
        }
        return true;
    }

    std::vector<RichSpan> Finish() {
        Flush();
        return std::move(spans_);
    }

private:
    bool IsOpen(TagKind kind) const {
        switch (kind) {
            case TagKind::Bold: return boldDepth_ > 0;
            case TagKind::Color: return !colors_.empty();
            case TagKind::Size: return !sizes_.empty();
        }
        return false;
    }

    void Flush() {
        if (pending_.empty()) return;
        RichSpan span;
        if (!colors_.empty()) span.color = colors_.back();
        if (!sizes_.empty()) span.size = sizes_.back();
        span.bold = boldDepth_ > 0;
        // Tags that enclose nothing would leave equal neighbours: "a<b></b>c" flushes "a" and then
        // "c" in the same style, and they join as "ac".
        if (!spans_.empty() && spans_.back().color == span.color && spans_.back().size == span.size &&
            spans_.back().bold == span.bold) {
            spans_.back().text += pending_;
        } else {
            span.text = std::move(pending_);
            spans_.push_back(std::move(span));
        }
        // Needed after the move as well, since a moved-from string may hold anything.
        pending_.clear();
    }

    std::vector<RichSpan> spans_;
    std::string pending_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int boldDepth_ = 0;
};

}  // namespace

std::vector<RichSpan> RichText::Parse(std::string_view markup) {
    SpanBuilder builder;
    std::size_t position = 0;
    while (position < markup.size()) {
        const std::size_t open = markup.find('<', position);
        if (open == std::string_view::npos) {
            builder.AddText(markup.substr(position));
            break;
        }
        builder.AddText(markup.substr(position, open - position));
        const std::size_t close = markup.find('>', open + 1);
        // The body runs to the nearest '>'. In "<<b>x" the first try reads "<b" and fails, one '<'
        // becomes text, and the next round finds the real tag. With no '>' ahead the bracket is
        // text.
        const std::optional<Tag> tag =
            close == std::string_view::npos ? std::nullopt : ParseTag(markup.substr(open + 1, close - open - 1));
        if (tag && builder.Apply(*tag)) {
            position = close + 1;
        } else {
            // Only the '<' is taken as text: a real tag may start right after it, as in "<<b>".
            builder.AddText("<");
            position = open + 1;
        }
    }
    return builder.Finish();
}

std::vector<RichSpan> RichText::Plain(std::string_view text) {
    // Gives no spans for empty text, as Parse does, so callers never meet an empty span.
    if (text.empty()) return {};
    return {RichSpan{std::string(text), std::nullopt, std::nullopt}};
}

}  // namespace engine
