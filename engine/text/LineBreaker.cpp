/*
 * Text waits in two places before it reaches a line: spaces_ and word_ collect measured pieces,
 * and PlaceWord decides where they go once the word is complete. Break cuts the spans into runs of
 * spaces, runs of letters and line feeds, and finished lines gather in lines_. A word can continue
 * into the next span, so the end of a span places nothing.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Utf.h"
#include "engine/text/CjkBreaks.h"

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' '; }

}  // namespace

std::vector<TextLine> LineBreaker::Break(const std::vector<StyledText>& spans) {
    spans_ = &spans;
    lines_.clear();
    line_ = {};
    spaces_.clear();
    spacesWidth_ = 0.0f;
    word_.clear();
    wordWidth_ = 0.0f;
    // With no spans at all all_of is true as well, so spans.size() - 1 below cannot wrap around.
    if (std::all_of(spans.begin(), spans.end(), [](const StyledText& span) { return span.text.empty(); })) return {};

    for (std::size_t span = 0; span < spans.size(); ++span) {
        const std::string_view text = spans[span].text;
        std::size_t start = 0;
        while (start < text.size()) {
            if (text[start] == '\n') {
                PlaceWord();
                EndParagraph(span);
                ++start;
                continue;
            }
            const bool space = IsSpace(text[start]);
            std::size_t end = start + 1;
            while (end < text.size() && text[end] != '\n' && IsSpace(text[end]) == space) ++end;
            if (space)
                AddSegment(text.substr(start, end - start), span);
            else
                AddLetters(text.substr(start, end - start), span);
            start = end;
        }
    }
    PlaceWord();
    EndParagraph(spans.size() - 1);
    return std::move(lines_);
}

void LineBreaker::AddLetters(std::string_view letters, std::size_t span) {
    std::size_t wordStart = 0, offset = 0;
    char32_t before = 0;
    while (offset < letters.size()) {
        const std::size_t at = offset;
        const char32_t next = Utf::DecodeNext(letters, offset);
        // The first code point has nothing before it; cutting there would pass an empty segment to
        // AddSegment, which reads its front.
        if (at > wordStart && CjkBreaks::MayBreakBetween(before, next)) {
            AddSegment(letters.substr(wordStart, at - wordStart), span);
            PlaceWord();
            wordStart = at;
        }
        before = next;
    }
    AddSegment(letters.substr(wordStart), span);
}

void LineBreaker::AddSegment(std::string_view segment, std::size_t span) {
    const Piece piece{segment, span, metrics_.Width(segment, (*spans_)[span].font)};
    if (IsSpace(segment.front())) {
        // The word before these spaces must be placed first, because PlaceWord clears spaces_.
        PlaceWord();
        spaces_.push_back(piece);
        spacesWidth_ += piece.width;
    } else {
        word_.push_back(piece);
        wordWidth_ += piece.width;
    }
}

void LineBreaker::PlaceWord() {
    if (word_.empty()) return;
    if (!maxWidth_ || Fits(spacesWidth_ + wordWidth_)) {
        for (const Piece& space : spaces_) Commit(space);
        for (const Piece& part : word_) Commit(part);
    } else {
        // With a limit of 100, a line of 60, spaces of 5 and a word of 40 make 105, so the line
        // ends at 60 and the word opens the next one. A line without runs is not ended, as that
        // would add an empty line.
        if (!line_.runs.empty()) EndLine(line_.runs.back().span);
        if (Fits(wordWidth_)) {
            for (const Piece& part : word_) Commit(part);
        } else {
            SplitWord();
        }
    }
    spaces_.clear();
    spacesWidth_ = 0.0f;
    word_.clear();
    wordWidth_ = 0.0f;
}

void LineBreaker::SplitWord() {
    for (const Piece& part : word_) {
        const Font& font = (*spans_)[part.span].font;
        std::size_t offset = 0;
        while (offset < part.text.size()) {
            const std::size_t start = offset;
            Utf::DecodeNext(part.text, offset);
            const std::string_view codePoint = part.text.substr(start, offset - start);
            const Piece piece{codePoint, part.span, metrics_.Width(codePoint, font)};
            // A line without runs takes a code point of any width, so the loop moves on. At a
            // limit of 25, five code points of 10 give lines of 20, 20 and 10; the last stays open
            // for the next word.
            if (!line_.runs.empty() && !Fits(piece.width)) EndLine(piece.span);
            Commit(piece);
        }
    }
}

void LineBreaker::Commit(const Piece& piece) {
    // Pieces of one span on one line are always adjacent in the text, so they join into one run.
    if (line_.runs.empty() || line_.runs.back().span != piece.span) line_.runs.push_back({{}, piece.span, 0.0f});
    LineRun& run = line_.runs.back();
    run.text += piece.text;
    run.width += piece.width;
    line_.width += piece.width;
}

void LineBreaker::EndParagraph(std::size_t span) {
    // Spaces before a line feed or the end stay where they fit: a text input shows the space just typed.
    if (!maxWidth_ || Fits(spacesWidth_))
        for (const Piece& space : spaces_) Commit(space);
    EndLine(span);
}

void LineBreaker::EndLine(std::size_t span) {
    line_.lastSpan = span;
    lines_.push_back(std::move(line_));
    // Moving leaves the old width in line_, so it is reset before the next line adds to it.
    line_ = {};
    spaces_.clear();
    spacesWidth_ = 0.0f;
}

// Needs maxWidth_ to be set: callers test it first, and SplitWord runs only under a limit.
bool LineBreaker::Fits(float extra) const { return line_.width + extra <= *maxWidth_ + Tolerance; }

}  // namespace engine
