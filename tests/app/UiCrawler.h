#pragma once
// Taps every visible, enabled button and toggle of the game, and the tap areas of the workshop's objects,
// breadth-first from the main screen through the windows each opens, closing them again, within a depth of windows
// and a number of taps. A screen is the stack of open windows and the top window's tab; it is reached again by
// closing windows down to it, or from the main screen by the taps that first led there (a like control in place of
// one the world has since lost). It notes each fault as one line: an error logged, a tap that changes nothing, and
// on each screen reached what ScreenChecks finds, at the screen played on and at FormCheck's screens.
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/log/CapturingSink.h"
#include "engine/render/Image.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace joinery::testing {

class WindowSightings;

class UiCrawler {
public:
    // How the crawler plays: a tap with the frames after it, and frames enough for a window to show or hide.
    struct Player {
        std::function<bool(const engine::GameObject&)> tap;
        std::function<void(engine::Vector2)> tapAt;  // screen pixels
        std::function<void()> settle;
        // Controls the crawl leaves alone (may be empty): what would end the world it walks through.
        std::function<bool(const engine::GameObject&)> leaveAlone;
        // What the game handed outside the world so far (may be empty): a quit asked for, a link opened, the
        // clipboard. A tap that changes it does something.
        std::function<std::string()> outside;
    };
    struct Limits {
        int depth = 3;    // windows opened one from another
        int taps = 300;
        // Controls of one kind (a list's rows, the workshop's machines), tapped this often.
        int perKind = 2;
    };

    UiCrawler(Player player, Limits limits, const engine::CapturingSink& log, WindowSightings& sightings,
              engine::PixelSize screen);

    // Errors logged before the crawl, as the faults of the start.
    void Crawl();

    const std::vector<std::string>& Faults() const { return faults_; }
    // Every screen reached, in the order reached, with the taps that led there.
    const std::vector<std::string>& Screens() const { return screens_; }
    int Taps() const { return taps_; }

private:
    struct Control {
        std::string key;   // the path, each name numbered among its like-named siblings
        std::string kind;  // the path without those numbers, and the names' numbers as '#'
        engine::GameObject* object = nullptr;
        bool inScene = false;  // a tap area of the workshop, tapped at `at`
        engine::Vector2 at;
    };
    struct Step {
        std::string control;
        std::string kind;    // a like control taps in its place when the world changed and it is gone
        std::string screen;  // after the tap
    };
    struct Route {
        std::vector<Step> steps;  // from the main screen
        std::string screen;
    };

    std::vector<Control> Controls() const;
    void AddSceneAreas(std::vector<Control>& controls) const;
    void Press(const Control& control);
    // A window opened on another tab than the one the route took, turned to it by its tab button.
    void TurnToTab(const std::string& screen);
    const Control* Find(const std::vector<Control>& controls, const std::string& key) const;
    const Control* FindLike(const std::vector<Control>& controls, const Step& step) const;
    bool OnScreen(engine::Vector2 point) const;
    static std::string ScreenKey();
    static std::size_t WindowCount();
    std::string Fingerprint() const;

    void Explore(const Route& route, std::vector<Route>& next);
    bool Reach(const Route& route);
    void CloseTop();
    void GoHome();
    void CheckScreen(const std::string& how);
    void Fault(std::string line);
    // Errors logged since the last look, put down to `what`.
    void TakeErrors(const std::string& what);

    Player player_;
    Limits limits_;
    const engine::CapturingSink& log_;
    WindowSightings& sightings_;
    engine::PixelSize screen_;
    std::size_t logged_ = 0;
    int taps_ = 0;
    std::set<std::string> tapped_;
    std::map<std::string, int> tappedKinds_;
    std::set<std::string> checked_;
    std::set<std::string> faultSet_;
    std::vector<std::string> faults_;
    std::vector<std::string> screens_;
};

}  // namespace joinery::testing
