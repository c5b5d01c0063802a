/*
 * Gives the kinds of place on the trading screen their own answers to being blocked and to a drop.
 * Machine slots follow their content: SetBusy, SetFree and the animator states of the held piece
 * end in StartProduction or StopProduction, which build and destroy the machine model. Subproduct
 * and order slots instead check themselves every frame and make what is absent. The slots keep
 * little state: locks come from TradingGameCurParm, pieces, layers and the trash go through
 * TradingGameManager, which may be null, and the held piece is looked up anew when needed.
 */
#include "trading/views/TradingItemSlotViews.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"
#include "engine/look/IsoArt.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "factory/MachineController.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineLook.h"
#include "trading/views/TradingMachineController.h"
#include "trading/views/TradingMachineSlotSceneController.h"

#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/views/TradingEdu.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/rules/TradingItemStateProduct.h"
#include "trading/views/TradingItemView.h"
#include "trading/views/TradingRewardView.h"

bool TradingItemSlotViewMachine::IsBlocked() const { return TradingGameCurParm::IsMachineBlocked(slotNum); }

void TradingItemSlotViewMachine::Start() {
    if (TradingGameManager* manager = TradingGameManager::Instance()) {
        // The number decides which lock IsBlocked reads, so it is settled before the base Start
        // shows the blocked picture. A slot the manager does not list keeps the number it had.
        const std::int32_t index = manager->MachineSlotIndex(this);
        if (index >= 0) slotNum = index;
    }
    TradingItemSlotView::Start();
}

void TradingItemSlotViewMachine::SetBusy(QuorGames::DragAndDrop::DragDropObject& element) {
    // The base call comes first because StartProduction looks up the piece the slot holds.
    TradingItemSlotView::SetBusy(element);
    StartProduction();
}

void TradingItemSlotViewMachine::SetFree() {
    TradingItemSlotView::SetFree();
    StopProduction();
}

void TradingItemSlotViewMachine::UpdateAnimationView(std::int32_t animatorState) {
    if (animatorState == 0)
        StartProduction();
    else
        StopProduction();
}

// Can be reached twice for one piece, from SetBusy and from animator state 0; the second call
// keeps a model already made and merely sets the icon and animation again. A piece whose state is
// no product leaves the slot as it was.
void TradingItemSlotViewMachine::StartProduction() {
    TradingItemView* held = CurrentTradingItemViewComponent();
    auto* product = held ? dynamic_cast<TradingItemStateProduct*>(held->GetTradingItemState()) : nullptr;
    if (!product) return;
    InstantiateMachine(*product);
    if (engine::UiImage* icon = productIconImage.Get()) {
        icon->SetSprite(product->TradingItem()->GetIconSprite());
        icon->GetGameObject().SetActive(true);
    }
    if (TradingMachineController* model = tradingMachineController.Get()) model->RunProductionAnimation();
}

void TradingItemSlotViewMachine::StopProduction() {
    if (engine::UiImage* icon = productIconImage.Get()) icon->GetGameObject().SetActive(false);
    if (TradingMachineController* model = tradingMachineController.Get()) model->StopProductionAnimation();
    DestroyMachine();
}

void TradingItemSlotViewMachine::InstantiateMachine(const TradingItemStateProduct& product) {
    try {
        if (IsBlocked() || tradingMachineController.Get()) return;
        TradingMachineSlotSceneController* anchor = tradingMachineSlotSceneController.Get();
        const TradingItemProduct* item = product.GetTradingItemProduct();
        if (!anchor || !item) return;
        const std::shared_ptr<MachineDescription> machine = MachineItemRepository::FindMachine(item->MachineType());
        if (!machine) return;
        // The model's picture as the factory draws it, as large as the place holds it; the factory's component
        // stays behind.
        engine::RectTransform& model = engine::RectTransform::Create("TradingMachine", &anchor->GetGameObject());
        // The model hangs under the anchor, and without this a layout there could move or resize
        // it.
        model.GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
        const engine::PixelSize pixels = engine::IsoArt::BoxSize(MachineLook::BodyFootprint(*machine));
        const auto* place = anchor->GetGameObject().GetComponent<engine::RectTransform>();
        const engine::Vector2 room = place ? engine::Vector2{place->Rect().width, place->Rect().height}
                                           : engine::Vector2{};
        // The smaller of the two ratios keeps the proportions and fits both sides. A 200 by 100
        // picture in a place of 120 by 90 gives ratios 0.6 and 0.9, so it is drawn 120 by 60. An
        // empty picture, or an anchor without a RectTransform, gives 0 and thus a model of no
        // size.
        const float fit = pixels.width > 0 && pixels.height > 0
                              ? std::min(room.x / static_cast<float>(pixels.width),
                                         room.y / static_cast<float>(pixels.height))
                              : 0.0f;
        model.SetSizeDelta({static_cast<float>(pixels.width) * fit, static_cast<float>(pixels.height) * fit});
        auto& picture = model.GetGameObject().AddComponent<engine::UiImage>();
        picture.SetSprite(MachineLook::SpriteOf(*machine));
        // The picture must not catch the pointer, or it could cover the slot beneath it during a
        // drop.
        picture.SetRaycastTarget(false);
        auto& controller = model.GetGameObject().AddComponent<TradingMachineController>();
        if (const engine::GameObject* prefab = machine->Prefab())
            if (const auto* factoryMachine = prefab->GetComponent<MachineController>())
                controller.InitFromMachineController(*factoryMachine);
        tradingMachineController = controller;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingItemSlotViewMachine.InstantiateMachine() | {0}", error.what()));
    }
}

void TradingItemSlotViewMachine::DestroyMachine() {
    if (TradingMachineController* model = tradingMachineController.Get()) engine::Destroy(&model->GetGameObject());
    // InstantiateMachine returns early while this handle finds a model, so it is cleared at once
    // for the next product.
    tradingMachineController = nullptr;
}

bool TradingItemSlotViewStore::IsBlocked() const { return TradingGameCurParm::IsProductStoreBlocked(slotNum); }

void TradingItemSlotViewStore::DoDropObject(QuorGames::DragAndDrop::DragDropObject& element) {
    TradingItemSlotView::DoDropObject(element);
    // A product put here may start the lesson of a tool its order asks for.
    TradingEdu* edu = TradingEdu::Instance();
    // Three reasons to stop: no tutorial object, no tool waiting for a lesson, or a tool lesson
    // already running, which a second product must not restart.
    if (!edu || !edu->HasToolForEdu() || TradingEdu::IsCurrentStep<TradingEduStep_NewTool>(false)) return;
    auto* view = dynamic_cast<TradingItemView*>(&element);
    auto* product = view ? dynamic_cast<TradingItemStateProduct*>(view->GetTradingItemState()) : nullptr;
    if (!product || !product->GetTradingItemProduct()) return;
    if (const auto tool = edu->FindEduToolForProduct(*product->GetTradingItemProduct())) edu->ActivateToolEdu(*tool);
}

bool TradingItemSlotViewSubproductStore::IsBlocked() const {
    return TradingGameCurParm::IsSubProductStoreBlocked(slotNum);
}

void TradingItemSlotViewSubproductStore::Update() {
    TradingItemSlotView::Update();
    // Blocked slots are left empty; an open one asks again each frame until it holds a piece and
    // IsBusy turns true.
    if (!IsBlocked() && !IsBusy()) CreateSubproduct();
}

void TradingItemSlotViewSubproductStore::CreateSubproduct() {
    TradingGameManager* manager = TradingGameManager::Instance();
    // Without a view the slot would stay empty and ask again every frame.
    if (!manager || !manager->tradingItemProductSubproduct || !manager->tradingItemProductSubproduct->PrefabView())
        return;
    manager->CreateTradingItemSubproduct(this);
}

bool TradingItemSlotViewOrder::ValidateDropItem(QuorGames::DragAndDrop::DragDropObject& element) {
    TradingItemView* held = CurrentTradingItemViewComponent();
    const bool holdsOrder = held && dynamic_cast<TradingItemStateOrder*>(held->GetTradingItemState());
    return holdsOrder && TradingItemSlotView::ValidateDropItem(element);
}

void TradingItemSlotViewOrder::Update() {
    TradingItemSlotView::Update();
    TradingGameManager* manager = TradingGameManager::Instance();
    engine::GameObject* anchor = rewardPoint.Get();
    engine::GameObject* layer = manager ? manager->rewardLineRootGO.Get() : nullptr;
    // rewardPointCopy keeps this to one copy. When the copy is destroyed its handle reads empty,
    // and the next frame makes a new one, provided the anchor and the layer exist.
    if (rewardPointCopy || !anchor || !layer) return;
    engine::GameObject& copy = engine::RectTransform::Create(anchor->Name(), layer).GetGameObject();
    copy.GetTransform().SetPosition(anchor->GetTransform().Position());
    copy.GetTransform().SetLocalScale(anchor->GetTransform().LocalScale());
    manager->tradingGOList.emplace_back(&copy);
    rewardPointCopy = &copy;
}

void TradingItemSlotViewOrder::ShowReward() {
    TradingGameManager* manager = TradingGameManager::Instance();
    TradingItemView* held = CurrentTradingItemViewComponent();
    auto* order = held ? dynamic_cast<TradingItemStateOrder*>(held->GetTradingItemState()) : nullptr;
    engine::GameObject* coinTemplate = rewardPrefab.Get();
    if (!manager || !order || !coinTemplate) return;
    engine::GameObject* coin = manager->InstantiateUIObject(*coinTemplate);
    if (!coin) return;
    // Until Update has made a copy, the layer itself serves as parent. The coin keeps its local
    // placement, so under the copy it appears at the reward point.
    engine::GameObject* parent = rewardPointCopy.Get() ? rewardPointCopy.Get() : manager->rewardLineRootGO.Get();
    coin->SetParent(parent, /*worldPositionStays=*/false);
    if (auto* reward = coin->GetComponent<TradingRewardView>()) reward->SetReward(order->GetTradingOrder()->RewardAmount());
}

bool TradingItemSlotViewTrashBasket::ValidateDropItem(QuorGames::DragAndDrop::DragDropObject& element) {
    return !TradingEdu::IsActive() && TradingItemSlotView::ValidateDropItem(element);
}

void TradingItemSlotViewTrashBasket::DoDropObject(QuorGames::DragAndDrop::DragDropObject& element) {
    TradingGameManager* manager = TradingGameManager::Instance();
    // The base DoDropObject is not called, so the basket does not take the piece in; the manager
    // gets it to throw away instead.
    if (auto* view = dynamic_cast<TradingItemView*>(&element); view && manager) manager->ThrowInTheTrash(*view);
}
