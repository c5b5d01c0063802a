#pragma once
// A level runner on the headless clock, over a fixture board or a shipped level. A fixture row names each cell's
// piece: a colour digit, or h, v (striped), p (package), b (colour bomb) or i (ingredient), all of colour 0 but
// the bomb and the ingredient; '.' leaves the cell empty.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/utils/Random.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "engine/routine/World.h"
#include "match3/board/LevelManager.h"
#include "match3/play/AI.h"
#include "tests/support/GameTest.h"

namespace joinery::testing {

class RunnerFixture : public GameTest {
protected:
    RunnerFixture() {
        engine::ResetWorld();
        Random::InitState(7);
    }

    // A new world and game, and a new runner on the next use.
    void Fresh() {
        engine::ResetWorld();
        ResetAll();
        manager_ = nullptr;
    }

    LevelManager& Manager() {
        if (!manager_) manager_ = &engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
        return *manager_;
    }

    // A shipped level started as the play menu and its banner would start it, played up to Playing.
    LevelManager& StartShipped(int level) {
        Singleton::match3OpenLevel = level;
        LevelManager& runner = Manager();
        Step(0.1f);
        runner.SetGameStatus(Match3GameState::PrepareGame);
        runner.SetGameStatus(Match3GameState::WaitForPopup);
        for (int frame = 0; frame < 60 && runner.gameStatus() != Match3GameState::Playing; ++frame) Step(0.1f);
        Idle(1.0f);
        return runner;
    }

    // A settled board of the rows (cells given in `cells`, "10" each when empty) with the file's header lines;
    // without the move search unless asked, so that a board without moves is not reshuffled.
    LevelManager& Board(const std::vector<std::string>& rows, const std::string& header = "",
                        const std::string& cells = "", bool search = false) {
        LevelManager& runner = Manager();
        const int height = static_cast<int>(rows.size());
        const int width = static_cast<int>((rows.front().size() + 1) / 2);
        std::string grid = cells;
        if (grid.empty())
            for (int row = 0; row < height; ++row) {
                for (int col = 0; col < width; ++col) grid += col ? " 10" : "10";
                grid += "\n";
            }
        runner.ProcessGameDataFromString("SIZE " + std::to_string(width) + "/" + std::to_string(height) +
                                         "\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 100/300/500\n" + header + grid);
        runner.InitBlocks();
        runner.GenerateLevel();
        runner.GenerateNewItems(false);
        if (!search)
            if (AI* ai = AI::THIS()) engine::Destroy(ai);
        Step();
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) {
                Square* square = runner.GetSquare(col, row);
                Item* item = square ? square->item.Get() : nullptr;
                if (!item) continue;
                const char c = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col * 2)];
                if (c == '.') {
                    square->item.Reset();
                    engine::Destroy(&item->GetGameObject());
                    continue;
                }
                item->SetColor(c >= '0' && c <= '9' ? c - '0' : 0);
                if (c == 'h') item->currentType = ItemsTypes::HORIZONTAL_STRIPPED;
                if (c == 'v') item->currentType = ItemsTypes::VERTICAL_STRIPPED;
                if (c == 'p') item->currentType = ItemsTypes::PACKAGE;
                if (c == 'b') {
                    item->currentType = ItemsTypes::BOMB;
                    item->SetColor(Item::COLOR_BOMB);
                }
                if (c == 'i') {
                    item->currentType = ItemsTypes::INGREDIENT;
                    item->SetColor(Item::INGREDIENT_COLOR + 1);
                }
            }
        Step();
        return runner;
    }

    Item* Piece(int col, int row) {
        Square* square = Manager().GetSquare(col, row);
        return square ? square->item.Get() : nullptr;
    }

    void Idle(float seconds, float frame = 0.1f) {
        for (float t = 0.0f; t < seconds; t += frame) Step(frame);
    }

    // Until the state is reached, at most `seconds` of game time; whether it was.
    bool Until(Match3GameState state, float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            if (Manager().gameStatus() == state) return true;
            Step(0.1f);
        }
        return Manager().gameStatus() == state;
    }

private:
    LevelManager* manager_ = nullptr;
};

}  // namespace joinery::testing
