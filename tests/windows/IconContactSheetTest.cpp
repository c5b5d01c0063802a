// Every icon of the repository painted onto one sheet beside the windows' pictures (checked by eye), and the rule
// that no two icons of one family are the same picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/look/ProceduralSprites.h"
#include "engine/render/PngFile.h"
#include "tests/support/GameTest.h"
#include "ui/UIIconRepository.h"

namespace windows::testing {
namespace {

// Paints the icons into memory, compares them and answers lookups by number, name or type. The
// first test takes each family in turn, finds a picture for each name, compares it with the
// earlier ones of that family and gives it a place in rows. Painting waits until the last place is
// known, because the final running top is also the sheet's height. The second test needs no
// pictures: it compares lookup results with the repository's own fields, and expects an empty name
// where there is no icon.
constexpr int Gap = 8;
constexpr int SheetWidth = 1800;

std::filesystem::path PictureFolder() {
    // A variable that is set but empty counts as unset, so the temporary folder is used then too.
    if (const char* dir = std::getenv("JOINERY_FIXTURE_DIR"); dir && *dir) return dir;
    return std::filesystem::temp_directory_path() / "joinery_game_windows";
}

// Straight alpha over an opaque sheet.
void Blit(engine::Image& sheet, const engine::Image& icon, int left, int top) {
    // Only the right and bottom edges are clipped, so left and top must not be negative.
    for (int y = 0; y < icon.size.height && top + y < sheet.size.height; ++y)
        for (int x = 0; x < icon.size.width && left + x < sheet.size.width; ++x) {
            const engine::Pixel p = icon.At(x, y);
            const std::size_t i =
                (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(sheet.size.width) + left + x) * 4;
            for (int c = 0; c < 3; ++c) {
                const int source = c == 0 ? p.r : c == 1 ? p.g : p.b;
                // Black at alpha 128 over white gives (0 * 128 + 255 * 127) / 255 = 127. The
                // sheet's alpha byte is left alone and stays 255.
                sheet.rgba[i + c] = static_cast<std::uint8_t>((source * p.a + sheet.rgba[i + c] * (255 - p.a)) / 255);
            }
        }
}

class IconContactSheetTest : public joinery::testing::GameTest {
protected:
    engine::ProceduralSprites sprites;
    UIIconRepository& icons = engine::GameObject::Create("UI").AddComponent<UIIconRepository>();
};

TEST_F(IconContactSheetTest, EveryIconPaintsAndNoTwoOfAFamilyLookAlike) {
    struct Placed {
        engine::Image image;
        int left = 0;
        int top = 0;
    };
    std::vector<Placed> placed;
    int top = Gap;
    for (const UIIconRepository::Family& family : icons.Families()) {
        std::vector<engine::Image> pictures;
        for (const std::string& name : family.icons) {
            const std::optional<engine::Image> picture = sprites.Find(name);
            // A missing picture ends the test here, before it is dereferenced below and before a
            // sheet is written.
            ASSERT_TRUE(picture && picture->IsValid()) << family.name << ": " << name;
            // Each name adds exactly one picture, so the same index finds a picture and its name
            // in family.icons.
            for (std::size_t other = 0; other < pictures.size(); ++other)
                EXPECT_FALSE(pictures[other].size == picture->size && pictures[other].rgba == picture->rgba)
                    << family.name << ": " << name << " looks like " << family.icons[other];
            pictures.push_back(*picture);
        }
        int left = Gap;
        int rowHeight = 0;
        for (engine::Image& picture : pictures) {
            // Pictures 128 wide start at 8, 144, 280 and so on. The thirteenth ends at 1640 + 128
            // = 1768 and fits; the next would end at 1904 and starts a new row.
            if (left + picture.size.width > SheetWidth) {
                left = Gap;
                top += rowHeight + Gap;
                rowHeight = 0;
            }
            placed.push_back({picture, left, top});
            left += picture.size.width + Gap;
            rowHeight = std::max(rowHeight, picture.size.height);
        }
        top += rowHeight + Gap * 3;
    }
    EXPECT_EQ(icons.Families().size(), 11u);

    // The width is widened before multiplying so that the byte count is not computed in int.
    // Filling with 255 makes the sheet white and opaque, as Blit expects.
    engine::Image sheet{{SheetWidth, top}, std::vector<std::uint8_t>(static_cast<std::size_t>(SheetWidth) * top * 4, 255)};
    for (const Placed& picture : placed) Blit(sheet, picture.image, picture.left, picture.top);
    std::filesystem::create_directories(PictureFolder());
    EXPECT_TRUE(engine::PngFile::Save(sheet, PictureFolder() / "icons.png"));
}

TEST_F(IconContactSheetTest, LookupsAnswerByTheirNumbers) {
    using Improve = MachineImprovementDescription::ImprovementType;
    EXPECT_EQ(UIIconRepository::GetWSIcon(WSColor::Green), icons.workshopIconGreen);
    EXPECT_EQ(UIIconRepository::GetWSIcon(static_cast<WSColor>(7)), "");
    EXPECT_EQ(UIIconRepository::GetProductIcon("60"), icons.productIcon[60]);
    // The number just past the last icon, a negative, no digits, trailing text and a value too
    // large for 64 bits must each give an empty name.
    for (const char* wrong : {"61", "-1", "", "1x", "99999999999999999999"})
        EXPECT_EQ(UIIconRepository::GetProductIcon(wrong), "") << wrong;
    EXPECT_EQ(icons.GetMachineImproveIcon(Improve::Reliability), icons.improveMachineReliability);
    EXPECT_EQ(icons.GetPayableServiceIcon(14), icons.serviceRepairAllMachinesIcon);
    EXPECT_EQ(icons.GetPayableServiceIcon(15), icons.serviceOverhaulAllMachinesIcon);
    for (int none : {3, 9, 10, 11, 13, 16, 99}) EXPECT_EQ(icons.GetPayableServiceIcon(none), "") << none;
    EXPECT_EQ(icons.MachineIcon(MachineDescription::TypeOfMachine::None), "");
    EXPECT_EQ(icons.EmplIcon(ManType::Repairer, 3), icons.emplRepairerIconLvl[3]);
    EXPECT_EQ(icons.EmplIcon(ManType::Worker, 4), "");
    EXPECT_EQ(icons.HeadEmplIcon(UIIconRepository::HeadEmplType::Manager, true), "");
    EXPECT_NE(icons.HeadEmplIcon(UIIconRepository::HeadEmplType::HeadOfWarehouse, true), "");
}

}  // namespace
}  // namespace windows::testing
