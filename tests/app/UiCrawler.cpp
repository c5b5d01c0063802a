/*
 * Walks the game's screens in rounds: Crawl holds a list of routes, Explore tries the controls on
 * one route's screen and queues a route for each new screen within the limits, and the next round
 * takes those up. Before each trial tap, Reach brings the route's screen back, since the tap
 * before may have left it. Fingerprints taken before and after tell whether a tap changed
 * anything. Screens and controls are remembered as strings, because a control's object may be gone
 * after a tap. The log is read from one running position, so TakeErrors must follow an action
 * before the next one for an error to be put down to the right one.
 */
#include "tests/app/UiCrawler.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/Singleton.h"
#include "core/settings/SettingManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/form/Form.h"
#include "engine/form/FormCheck.h"
#include "engine/math/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiProbe.h"
#include "engine/view/UIView.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "factory/CamController.h"
#include "factory/MachineController.h"
#include "factory/WorkshopState.h"
#include "tests/app/ScreenChecks.h"
#include "tests/app/WindowSightings.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/views/TradingExitWindowController.h"
#include "ui/WindowBottomDialogController.h"
#include "ui/WindowController.h"
#include "windows/UIManager.h"
#include "windows/stats/GraphTabButtonController.h"

namespace joinery::testing {
namespace {

// Bounds each closing loop, so a window that stays open or opens another cannot hang the crawl.
constexpr int MaxCloses = 12;
constexpr std::string_view Home = "main screen";

// The object's name, numbered among its like-named active siblings when it has any: lists keep hidden copies.
std::string Segment(const engine::GameObject& object) {
    const engine::GameObject* parent = object.Parent();
    if (!parent) return object.Name();
    int index = 0;
    int alike = 0;
    for (const engine::GameObject* sibling : parent->Children()) {
        // Hidden siblings do not count, but the object itself does even when inactive. Of three
        // objects named Row with the second hidden, the first is Row[0] and the third Row[1]; with
        // only one active it is plain Row.
        if (sibling->Name() != object.Name() || (!sibling->ActiveSelf() && sibling != &object)) continue;
        if (sibling == &object) index = alike;
        ++alike;
    }
    return alike > 1 ? fmt::format("{}[{}]", object.Name(), index) : object.Name();
}

std::vector<WindowController*> OpenWindows() {
    std::vector<WindowController*> open;
    for (WindowController* window : engine::FindObjectsOfType<WindowController>())
        if (window->GetGameObject().ActiveInHierarchy() && window->IsActive()) open.push_back(window);
    // Ordered by sort number, then by name, so that the same set of windows gives the same screen
    // key whatever order the search finds them in.
    std::sort(open.begin(), open.end(), [](WindowController* a, WindowController* b) {
        const int sa = WindowController::SortNumOf(a->GetGameObject());
        const int sb = WindowController::SortNumOf(b->GetGameObject());
        return sa != sb ? sa < sb : a->GetGameObject().Name() < b->GetGameObject().Name();
    });
    return open;
}

// Only canvases without a parent: HashShown walks down from these, so a nested canvas listed here
// as well would be hashed twice.
std::vector<engine::GameObject*> RootCanvases() {
    std::vector<engine::GameObject*> roots;
    for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
        if (!canvas->GetGameObject().Parent() && canvas->GetGameObject().ActiveInHierarchy())
            roots.push_back(&canvas->GetGameObject());
    return roots;
}

// What the UI shows: each object that is active, by identity, in hierarchy order.
void HashShown(const engine::GameObject& object, std::size_t& hash) {
    // Multiplying before mixing in the next object makes the order count, not just the set of
    // objects. A hidden child is skipped with all that is under it, so showing or hiding a panel
    // changes the hash.
    hash = hash * 1099511628211u ^ std::hash<const void*>{}(&object);
    for (const engine::GameObject* child : object.Children())
        if (child->ActiveSelf()) HashShown(*child, hash);
}

// A name with each word that holds a digit as '#': the cells of one list differ by their item's number, the
// machines of the workshop by their ids.
std::string Unnumbered(const std::string& name) {
    std::string plain;
    for (std::size_t at = 0; at < name.size();) {
        std::size_t end = at;
        bool digit = false;
        // A word is a run of letters and digits, and one digit turns the whole run into '#':
        // "Row_12" becomes "Row_#", while "Row12" becomes "#".
        while (end < name.size() && std::isalnum(static_cast<unsigned char>(name[end]))) {
            digit = digit || std::isdigit(static_cast<unsigned char>(name[end]));
            ++end;
        }
        // No word starts here: the separator is copied as it stands and the position moves on,
        // without which the loop would not end.
        if (end == at) {
            plain += name[at++];
            continue;
        }
        plain += digit ? std::string("#") : name.substr(at, end - at);
        at = end;
    }
    return plain;
}

// Climbs once from the object to its root, putting each ancestor in front of both strings. The
// second of two active rows gets the key "Canvas/List/Row[1]" and the kind "Canvas/List/Row". The
// index in a key shifts when a like-named sibling before it is hidden; the kind stays the same,
// which FindLike relies on.
void NameByPath(const engine::GameObject& object, std::string& key, std::string& kind) {
    key = Segment(object);
    kind = Unnumbered(object.Name());
    for (const engine::GameObject* above = object.Parent(); above; above = above->Parent()) {
        key = Segment(*above) + "/" + key;
        kind = Unnumbered(above->Name()) + "/" + kind;
    }
}

// The selected tab of an open window: tapping it again is not expected to change anything.
bool IsSelectedTab(const engine::GameObject& object) {
    for (const WindowController* window : OpenWindows())
        if (window->activeTab && window->activeTab->tabButton.Get() == &object) return true;
    return false;
}

// Other kinds of selectable are not tapped; sliders still count in Fingerprint when a tap moves
// them.
bool IsTapControl(const engine::Selectable& control) {
    return dynamic_cast<const engine::Button*>(&control) || dynamic_cast<const engine::Toggle*>(&control);
}

// A template because Step is private to UiCrawler: a free function cannot name the type, but it
// can deduce it.
template <class Step>
std::string Joined(const std::vector<Step>& steps) {
    std::string joined;
    for (const Step& step : steps) joined += (joined.empty() ? "" : " > ") + step.control;
    return joined.empty() ? std::string("(start)") : joined;
}

}  // namespace

// The log and the sightings are kept as references and must outlive the crawler. Reading starts at
// the log's first entry, so errors from before the crawl are found too.
UiCrawler::UiCrawler(Player player, Limits limits, const engine::CapturingSink& log, WindowSightings& sightings,
                     engine::PixelSize screen)
    : player_(std::move(player)), limits_(limits), log_(log), sightings_(sightings), screen_(screen) {}

bool UiCrawler::OnScreen(engine::Vector2 point) const {
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
    return screen.Contains(point);
}

// Lists what can be tapped at this moment. The object pointers hold only until the world changes,
// so callers build the list anew after each tap and carry just the keys over.
std::vector<UiCrawler::Control> UiCrawler::Controls() const {
    std::vector<Control> controls;
    for (engine::Selectable* control : engine::FindObjectsOfType<engine::Selectable>()) {
        engine::GameObject& object = control->GetGameObject();
        if (!IsTapControl(*control) || !object.ActiveInHierarchy() || !control->IsActiveAndEnabled()) continue;
        if (!engine::UiProbe::IsInteractable(object)) continue;
        if (player_.leaveAlone && player_.leaveAlone(object)) continue;
        const auto rect = engine::UiProbe::ScreenRect(object);
        if (!rect || rect->width <= 0.0f || rect->height <= 0.0f || !OnScreen(rect->Center())) continue;
        // What a tap at its middle would reach: a control under a window or outside a list's view is not tapped.
        engine::GameObject* hit = engine::EventSystem::Raycast(rect->Center()).gameObject.Get();
        // A hit on a child, such as a button's label, counts as a hit on the control; a hit on
        // anything else means the control is covered.
        if (!hit || (hit != &object && !hit->IsChildOf(object)) || IsSelectedTab(object)) continue;
        Control found;
        NameByPath(object, found.key, found.kind);
        found.object = &object;
        controls.push_back(std::move(found));
    }
    AddSceneAreas(controls);
    // Sorted by key, so the order of taps does not hang on the order objects are found in. That
    // matters where the tap limit or the limit per kind cuts the list short.
    std::sort(controls.begin(), controls.end(), [](const Control& a, const Control& b) { return a.key < b.key; });
    return controls;
}

void UiCrawler::AddSceneAreas(std::vector<Control>& controls) const {
    const engine::Camera2D* camera = CamController::MainCam();
    if (!camera) return;
    for (engine::Collider2D* area : engine::Collider2D::ActiveColliders()) {
        const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(area);
        if (!polygon || polygon->Points().empty()) continue;
        // The aim is the mean of the polygon's corners, moved by the collider's offset and the
        // object's position. Corners (0,0), (2,0), (2,2), (0,2) sum to (4,4), so their mean is
        // (1,1); with offset (1,0) and position (5,5) the tap goes to (7,6).
        engine::Vector2 sum;
        for (const engine::Vector2 point : polygon->Points()) sum = sum + point;
        const float count = static_cast<float>(polygon->Points().size());
        const engine::Vector3 position = area->GetGameObject().GetTransform().Position();
        const engine::Vector3 middle{position.x + area->Offset().x + sum.x / count,
                                     position.y + area->Offset().y + sum.y / count, position.z};
        const engine::Vector2 at = camera->WorldToScreenPoint(middle);
        // Only where the tap would land on it: on the screen, on no UI, and on top of the other areas there.
        if (!OnScreen(at) || engine::EventSystem::Raycast(at).gameObject.Get()) continue;
        // Where areas overlap, the tap would go to the one the ray meets first, so another area at
        // this point is left out.
        if (engine::Physics2D::Raycast(*camera, at).collider != area) continue;
        Control found;
        NameByPath(area->GetGameObject(), found.key, found.kind);
        // The prefix keeps an area apart from a UI control with the same path, in the keys and in
        // the count per kind.
        found.key = "scene:" + found.key;
        found.kind = "scene:" + found.kind;
        found.object = &area->GetGameObject();
        found.inScene = true;
        found.at = at;
        controls.push_back(std::move(found));
    }
}

void UiCrawler::Press(const Control& control) {
    if (control.inScene)
        player_.tapAt(control.at);
    else
        player_.tap(*control.object);
}

// Reads the tab number from the end of a screen key: for "A + B (tab 1)" it skips the six
// characters of " (tab " and parses 1, stopping at the bracket. It does nothing when the key names
// no tab, no window is open or the screen already matches. It does not check that the windows are
// the same; Reach compares the whole key at the end.
void UiCrawler::TurnToTab(const std::string& screen) {
    const std::size_t mark = screen.rfind(" (tab ");
    WindowController* top = WindowController::TopWindow();
    if (mark == std::string::npos || !top || ScreenKey() == screen) return;
    const std::size_t tab = std::stoul(screen.substr(mark + 6));
    if (tab >= top->tabList.size() || !top->tabList[tab] || !top->tabList[tab]->tabButton) return;
    player_.tap(*top->tabList[tab]->tabButton.Get());
}

const UiCrawler::Control* UiCrawler::Find(const std::vector<Control>& controls, const std::string& key) const {
    for (const Control& control : controls)
        if (control.key == key) return &control;
    return nullptr;
}

// The exact key goes first, so a like control steps in only when the one from the route is gone;
// among several alike, the first in key order is taken.
const UiCrawler::Control* UiCrawler::FindLike(const std::vector<Control>& controls, const Step& step) const {
    if (const Control* same = Find(controls, step.control)) return same;
    for (const Control& control : controls)
        if (control.kind == step.kind) return &control;
    return nullptr;
}

// Joins the open windows' names from the lowest up, as in "A + B (tab 1)". The tab is added only
// when the top window has more than one. Reach counts the '+' signs and TurnToTab parses the tab,
// so a change of format has to be made in all three.
std::string UiCrawler::ScreenKey() {
    const std::vector<WindowController*> open = OpenWindows();
    if (open.empty()) return std::string(Home);
    std::string key;
    for (const WindowController* window : open) key += (key.empty() ? "" : " + ") + window->GetGameObject().Name();
    if (const WindowController* top = WindowController::TopWindow(); top && top->tabList.size() > 1)
        key += fmt::format(" (tab {})", top->CurrentTabNum);
    return key;
}

std::size_t UiCrawler::WindowCount() { return OpenWindows().size(); }

// Gathers the state a tap may change into one string. Explore takes an unchanged string to mean
// that the tap did nothing, so a control whose whole effect lies outside these values would be
// noted as a fault; its state then has to be added here.
std::string UiCrawler::Fingerprint() const {
    std::string print = ScreenKey();
    if (player_.outside) print += "|" + player_.outside();
    // The sound switches and the language are the device's settings.
    print += fmt::format("|{} {} {}", engine::Preferences::GetInt(std::string(SettingManager::PLAYER_PREF_BACKTRACK), 1),
                         engine::Preferences::GetInt(std::string(SettingManager::PLAYER_PREF_OTHERSOUNDS), 1),
                         SettingManager::CurrentLanguage());
    if (const GameDataManager* data = GameDataManager::Instance(); data && data->playerState) {
        const PlayerState& wallet = *data->playerState;
        print += fmt::format("|{} {} {} {}|{}", wallet.MoneyRUB(), wallet.MoneyGold(), wallet.Experience(),
                             wallet.Lvl(), data->orderActiveList.size());
    }
    if (const auto& workshop = Singleton::Instance().workshopState)
        print += fmt::format("|{} {}", workshop->machinesInsideList.size(), workshop->workersInsideList.size());
    // A machine's mode can change while the same objects stay shown, which the hash of active
    // objects would miss. The camera, toggles and sliders below are added for the same reason.
    for (const MachineController* machine : engine::FindObjectsOfType<MachineController>())
        print += fmt::format("|{}", static_cast<int>(machine->mode));
    if (const engine::Camera2D* camera = CamController::MainCam())
        print += fmt::format("|{} {} {}", camera->Position().x, camera->Position().y, camera->OrthographicSize());
    for (const engine::Toggle* toggle : engine::FindObjectsOfType<engine::Toggle>())
        print += toggle->IsOn() ? "|1" : "|0";
    for (const engine::Slider* slider : engine::FindObjectsOfType<engine::Slider>())
        print += fmt::format("|{}", slider->Value());
    // The statistics' view buttons choose as tabs do: the pressed one is the view shown.
    for (const GraphTabButtonController* view : engine::FindObjectsOfType<GraphTabButtonController>())
        print += view->IsPressed() ? "|v" : "|-";
    std::size_t shown = 0;
    for (const engine::GameObject* root : RootCanvases()) HashShown(*root, shown);
    print += fmt::format("|{}|{}", shown,
                         static_cast<const void*>(engine::EventSystem::Current().CurrentSelectedGameObject()));
    return print;
}

// The whole line is the identity: the same fault met again on another screen or at another size is
// kept once, in the order first found.
void UiCrawler::Fault(std::string line) {
    if (faultSet_.insert(line).second) faults_.push_back(std::move(line));
}

void UiCrawler::TakeErrors(const std::string& what) {
    // The position moves past entries of every level, so each entry is looked at once and an error
    // is not put down to a later action as well.
    for (; logged_ < log_.entries.size(); ++logged_) {
        const engine::CapturingSink::Entry& entry = log_.entries[logged_];
        if (entry.level == engine::LogLevel::Error) Fault("logged error: " + entry.message + " (" + what + ")");
    }
}

void UiCrawler::CheckScreen(const std::string& how) {
    const std::string key = ScreenKey();
    // A screen is checked on the first visit only, and that visit's taps are the ones listed for
    // it. Explore also reads this set to tell a new screen from a known one.
    if (!checked_.insert(key).second) return;
    screens_.push_back(key + "  <=  " + how);
    // A pulse that a message set off on the way (the notification centre's button swells past its bar for a moment)
    // is not where the control stands: let short motions end first. Looping ones never do, hence the bound.
    for (int wait = 0; wait < 2 && engine::Tweens::RunningCount() > 0; ++wait) player_.settle();
    sightings_.Look();
    // Only visible views that carry a form are measured for fit.
    std::vector<const engine::form::Form*> windows;
    for (const engine::UIView* view : engine::FindObjectsOfType<engine::UIView>())
        if (view->GetGameObject().ActiveInHierarchy() && view->Visibility() == engine::UIView::VisibilityState::Visible)
            if (const auto* form = view->GetComponent<engine::form::Form>()) windows.push_back(form);
    // The screen played on, then the small and the wide one every window must fit.
    std::vector<engine::PixelSize> sizes{screen_};
    sizes.insert(sizes.end(), engine::form::FormCheck::Screens.begin(), engine::form::FormCheck::Screens.end());
    for (const engine::PixelSize size : sizes)
        for (std::string& fault : ScreenChecks::Fit(windows, size)) Fault(std::move(fault));
    // With a window open, only the top window's texts are checked; otherwise those of each active
    // root canvas.
    std::vector<engine::GameObject*> shown;
    if (WindowController* top = WindowController::TopWindow())
        shown.push_back(&top->GetGameObject());
    else
        shown = RootCanvases();
    for (const engine::GameObject* root : shown)
        for (std::string& fault : ScreenChecks::Texts(*root)) Fault(std::move(fault));
}

// Closes the top window by its own close button if that can be tapped, else by the bottom dialog's
// cancel, else by a direct call. The direct calls need a settle after them, as no tap brings the
// frames.
void UiCrawler::CloseTop() {
    WindowController* top = WindowController::TopWindow();
    if (!top) return;
    const auto* form = top->GetComponent<engine::form::Form>();
    engine::GameObject* close = form ? form->Object("close") : nullptr;
    if (close && close->ActiveInHierarchy() && engine::UiProbe::IsInteractable(*close)) {
        player_.tap(*close);
    } else if (auto* strip = dynamic_cast<WindowBottomDialogController*>(top)) {
        strip->DoCancel();
        player_.settle();
    } else {
        top->CloseWindow();
        player_.settle();
    }
    // The window is still on top and active, for instance because its button did not close it: it
    // is shut at once, so that the loops in Reach and GoHome get further.
    if (WindowController::TopWindow() == top && top->IsActive()) {
        top->InstantCloseWindow();
        player_.settle();
    }
    TakeErrors("closing " + top->GetGameObject().Name());
}

void UiCrawler::GoHome() {
    UIManager::CloseAllWindows(false, UIManager::DefaultWindowType{}, true);
    player_.settle();
    // What the call above left open is closed one window at a time.
    for (int close = 0; close < MaxCloses && WindowCount() > 0; ++close) CloseTop();
    // A trading visit is no window: it is left as a player leaves it, through its exit window.
    if (TradingGameManager* trading = TradingGameManager::Instance();
        trading && trading->GetGameObject().ActiveInHierarchy()) {
        if (TradingExitWindowController* exit = TradingExitWindowController::Instance()) {
            exit->ShowFromExitButton();
            player_.settle();
            if (exit->exitButton) player_.tap(*exit->exitButton);
        }
        // Leaving the visit may leave windows open or bring new ones, so the closing loop runs
        // again.
        for (int close = 0; close < MaxCloses && WindowCount() > 0; ++close) CloseTop();
    }
    TakeErrors("closing every window");
}

// Tries the cheap way first, closing windows down to the route's depth, and replays the taps from
// the main screen only if that fails. The answer is false when a step finds no control or the
// replay ends on another screen.
bool UiCrawler::Reach(const Route& route) {
    if (ScreenKey() == route.screen) return true;
    // One '+' stands between two windows, so "A + B" is depth 2. The main screen's key has none
    // either, like a single window's, hence its own case of 0.
    const std::size_t depth = route.screen == Home ? 0 : std::count(route.screen.begin(), route.screen.end(), '+') + 1;
    // From "A + B + C" to "A" this closes C, then B, and is there. With as many windows open as
    // the route has, or fewer, nothing is closed here and the replay follows.
    for (int close = 0; close < MaxCloses && WindowCount() > depth; ++close) {
        CloseTop();
        if (ScreenKey() == route.screen) return true;
    }
    GoHome();
    // A route without steps has nothing to replay: from here it succeeds only if its screen is the
    // main screen.
    for (const Step& step : route.steps) {
        const std::vector<Control> controls = Controls();
        const Control* control = FindLike(controls, step);
        if (!control) return false;
        Press(*control);
        TakeErrors("tapping " + step.control + " on the way back");
        TurnToTab(step.screen);
    }
    return ScreenKey() == route.screen;
}

void UiCrawler::Explore(const Route& route, std::vector<Route>& next) {
    if (!Reach(route)) {
        // Noted among the screens, not as a fault: the world may have changed since the route was
        // found.
        screens_.push_back(route.screen + "  (not reached again by " + Joined(route.steps) + ")");
        return;
    }
    for (const Control& first : Controls()) {
        if (taps_ >= limits_.taps) return;
        // Both counts last for the whole crawl, not for one screen: a control met again in another
        // route is not tapped twice, and with two taps per kind the third row of a list is passed
        // over.
        if (tapped_.count(first.key) || tappedKinds_[first.kind] >= limits_.perKind) continue;
        if (!Reach(route)) return;
        // Listed again because Reach may have rebuilt the screen, leaving the pointer in `first`
        // stale. The key must match exactly here, unlike in a replay, so that the control tapped
        // is the one recorded.
        const std::vector<Control> controls = Controls();
        const Control* control = Find(controls, first.key);
        if (!control) continue;
        tapped_.insert(control->key);
        ++tappedKinds_[control->kind];
        // Only trial taps count towards the limit; those that replay a route or close windows do
        // not.
        ++taps_;
        const std::string before = Fingerprint();
        Press(*control);
        TakeErrors("tapping " + first.key);
        // Compared before CheckScreen runs, whose waiting could change the state by itself.
        if (Fingerprint() == before) Fault("does nothing: " + first.key);
        const std::string screen = ScreenKey();
        if (screen == route.screen || checked_.count(screen)) continue;
        std::vector<Step> steps = route.steps;
        steps.push_back({first.key, first.kind, screen});
        CheckScreen(Joined(steps));
        // A screen past the limits is still checked, but its controls are not explored. With a
        // depth of 3, a route goes on with at most three windows open and five steps; with a depth
        // of 0, none goes on.
        if (static_cast<int>(WindowCount()) <= limits_.depth && static_cast<int>(steps.size()) < 2 * limits_.depth)
            next.push_back({std::move(steps), screen});
    }
}

void UiCrawler::Crawl() {
    TakeErrors("the start");
    CheckScreen("the start");
    std::vector<Route> routes{{{}, ScreenKey()}};
    // A game that starts with a window open gets the main screen as a second route, since closing
    // that window may not happen through a tap.
    if (routes.front().screen != Home) routes.push_back({{}, std::string(Home)});
    for (int depth = 0; !routes.empty() && taps_ < limits_.taps; ++depth) {
        std::vector<Route> next;
        for (const Route& route : routes) {
            // The main screen as a second route has not been checked yet, unless a tap in the
            // first route already led there.
            if (route.screen == Home && !checked_.count(route.screen)) {
                GoHome();
                CheckScreen("closing every window");
            }
            Explore(route, next);
        }
        routes = std::move(next);
    }
    GoHome();
    sightings_.Look();
}

}  // namespace joinery::testing
