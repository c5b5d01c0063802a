// Every line a keeping sink writes is capped, and a message that comes again and again is written once with its
// count.
#include "engine/log/BoundedSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class KeptLines final : public BoundedSink {
public:
    // Flushes here because by the time the base destructor runs, this class's WriteLine and
    // `lines` are gone, and the count of a run still open could no longer be kept.
    ~KeptLines() override { Flush(); }

    struct Line {
        LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };
    std::vector<Line> lines;

protected:
    // Copies the text, so a kept line doesn't depend on how long the view stays valid.
    void WriteLine(LogLevel level, std::string_view line) override { lines.push_back({level, std::string(line)}); }
};

bool IsValidUtf8Prefix(std::string_view text) {
    // Each lead byte is followed by as many continuation bytes as it announces.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A byte from 0x80 to 0xBF can't start a character and gets length 0, which fails below.
        // The cast above matters: where char is signed, such bytes would be negative and pass as
        // ASCII.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        // The length is checked against the end first, so the loop below never reads past a
        // character that was cut short.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

TEST(BoundedSinkTest, AMessageOverTheCapIsCutAtAWholeCharacterAndSaysHowMuchWasLeftOut) {
    const std::string cyrillic = "\xD0\x96";  // two bytes
    const std::string emoji = "\xF0\x9F\x98\x80";  // four bytes
    // The cap is 10 bytes. Nine letters and a two-byte character would end at byte 11, so the
    // whole character goes and 9 bytes stay; of that 13-byte message the mark reports 4 bytes cut.
    const struct {
        const char* name;
        std::string message;
        std::string kept;
    } cases[] = {
        {"ASCII", std::string(12, 'a'), std::string(10, 'a')},
        {"two-byte character across the cut", std::string(9, 'a') + cyrillic + "bb", std::string(9, 'a')},
        {"four-byte character across the cut", std::string(8, 'a') + emoji, std::string(8, 'a')},
        {"character ending at the cut", std::string(8, 'a') + cyrillic + "b", std::string(8, 'a') + cyrillic},
    };
    for (const auto& c : cases) {
        const std::string cut = BoundedSink::Cut(c.message, 10);
        // The count is in bytes, not characters, and the mark comes on top of the cap.
        const std::string mark =
            "\xE2\x80\xA6 [cut, " + std::to_string(c.message.size() - c.kept.size()) + " bytes]";
        EXPECT_EQ(cut, c.kept + mark) << c.name;
        EXPECT_TRUE(IsValidUtf8Prefix(cut)) << c.name;
    }
    // A message of just the cap's length comes back unchanged, without a mark.
    EXPECT_EQ(BoundedSink::Cut("exactly 10", 10), "exactly 10");
}

TEST(BoundedSinkTest, AHugeMessageBecomesOneLineNoLongerThanTheCapAndItsMark) {
    KeptLines sink;
    sink.Write(LogLevel::Error, std::string(50u << 20, 'x'));
    ASSERT_EQ(sink.lines.size(), 1u);
    // The 40 bytes are room for the mark, which takes at most 25 here: 17 bytes of fixed text and
    // up to eight digits.
    EXPECT_LE(sink.lines[0].text.size(), BoundedSink::MaxLineBytes + 40);
    EXPECT_NE(sink.lines[0].text.find("[cut, " + std::to_string((50u << 20) - BoundedSink::MaxLineBytes) + " bytes]"),
              std::string::npos);
}

TEST(BoundedSinkTest, ARunOfOneMessageIsWrittenOnceWithItsCountWhenAnotherComesOrAtFlush) {
    KeptLines sink;
    // The first message is written at once and the other 1,999,999 are only counted, until "other"
    // ends the run.
    for (int i = 0; i < 2'000'000; ++i) sink.Write(LogLevel::Warning, "duplicate label LBLA");
    sink.Write(LogLevel::Warning, "other");
    sink.Write(LogLevel::Warning, "other");
    sink.Write(LogLevel::Error, "other");  // another level is another message
    sink.Write(LogLevel::Error, "last");
    sink.Write(LogLevel::Error, "last");
    sink.Flush();
    // The first flush has already written the count, so this one must add no line.
    sink.Flush();

    // A message that came once gets no count line, as the Error "other" shows.
    const std::vector<KeptLines::Line> expected{
        {LogLevel::Warning, "duplicate label LBLA"},
        {LogLevel::Warning, "(repeated 1999999 more times)"},
        {LogLevel::Warning, "other"},
        {LogLevel::Warning, "(repeated 1 more time)"},
        {LogLevel::Error, "other"},
        {LogLevel::Error, "last"},
        {LogLevel::Error, "(repeated 1 more time)"},
    };
    EXPECT_EQ(sink.lines, expected);

    // After a flush the same message starts a new run.
    sink.Write(LogLevel::Error, "last");
    ASSERT_EQ(sink.lines.size(), expected.size() + 1);
    EXPECT_EQ(sink.lines.back(), (KeptLines::Line{LogLevel::Error, "last"}));
}

TEST(BoundedSinkTest, ASinkLeavingTheLogIsFlushed) {
    KeptLines sink;
    Log::SetSink(&sink);
    Log::Warning("again");
    Log::Warning("again");
    // Taking the sink off the log must write the count by itself: the lines are checked before the
    // sink's destructor could flush them.
    Log::SetSink(nullptr);
    ASSERT_EQ(sink.lines.size(), 2u);
    EXPECT_EQ(sink.lines[1].text, "(repeated 1 more time)");
}

}  // namespace
}  // namespace engine
