#pragma once
// Breaks styled text into lines: at every line feed, and, when a width is given, greedily between words. Spaces
// at a wrap are dropped, spaces before a line feed or the end kept where they fit; a word wider than a whole line
// is split between code points, at least one per line. Text written without spaces (Chinese, Japanese) also
// breaks between its characters, by the rules of CjkBreaks.h.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/text/FontMetrics.h"

namespace engine {

struct StyledText {
    std::string_view text;
    Font font;
};

// Consecutive text of one source span on one line.
struct LineRun {
    std::string text;
    std::size_t span = 0;  // index into the input
    float width = 0.0f;
};

struct TextLine {
    std::vector<LineRun> runs;
    float width = 0.0f;
    // The span in force where the line ends; gives a line without runs its height.
    std::size_t lastSpan = 0;
};

class LineBreaker {
public:
    // Sums of float widths may miss an exact fit by a rounding error.
    static constexpr float Tolerance = 0.01f;

    // Without `maxWidth` lines end only at line feeds.
    LineBreaker(FontMetrics& metrics, std::optional<float> maxWidth) : metrics_(metrics), maxWidth_(maxWidth) {}

    // No text gives no lines; a text ending in a line feed ends with an empty line.
    std::vector<TextLine> Break(const std::vector<StyledText>& spans);

private:
    struct Piece {
        std::string_view text;
        std::size_t span;
        float width;
    };

    // A run of non-space text: one word, or several where CJK text may break inside it.
    void AddLetters(std::string_view letters, std::size_t span);
    void AddSegment(std::string_view segment, std::size_t span);
    void PlaceWord();
    void SplitWord();
    void Commit(const Piece& piece);
    void EndParagraph(std::size_t span);
    void EndLine(std::size_t span);
    bool Fits(float extra) const;

    FontMetrics& metrics_;
    std::optional<float> maxWidth_;
    const std::vector<StyledText>* spans_ = nullptr;
    std::vector<TextLine> lines_;
    TextLine line_;
    std::vector<Piece> spaces_;  // waiting for the next word: kept before it, dropped at a wrap
    float spacesWidth_ = 0.0f;
    std::vector<Piece> word_;    // one word may cross spans
    float wordWidth_ = 0.0f;
};

}  // namespace engine
