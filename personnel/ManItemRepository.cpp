/*
 * Turns a table of staff levels into catalogue entries. The index of a row becomes the level of
 * its entry, so the first row is level 0 and the table has to be in level order. Each entry is
 * filled and translated before it is moved into itemList.
 */
#include "personnel/ManItemRepository.h"

#include "personnel/ManDescription.h"
#include "ui/UIIconRepository.h"

ManItemRepository::ManItemRepository(ManType type, const Levels& levels) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Level& row = levels[level];
        auto entry = ItemDescription::Create<ManDescription>(type, static_cast<std::int32_t>(level));
        entry->tileTxtLbl = std::string(row.nameLbl);
        entry->salaryCurrency = row.salaryCurrency;
        // The salary field holds an amount of either currency, so the row's currency decides which
        // single price setter receives it.
        if (row.salaryCurrency == Currency::Gold)
            entry->SetPriceGoldOrig(row.salary);
        else
            entry->SetPriceRUB(row.salary);
        entry->playerLvl = row.playerLvl;
        entry->SetExpUp(1);
        entry->efficiency = row.efficiency;
        entry->defects = row.defects;
        entry->lvlUpExp = row.lvlUpExp;
        entry->availableMax = row.availableMax;
        entry->searchingTime = row.searchingTime;
        entry->searchingPriceAu = row.searchingPriceAu;
        entry->EnableAdvertSearch = row.enableAdvertSearch;
        entry->repairSpeed = row.repairSpeed;
        entry->commentLbl = std::string(row.commentLbl);
        // Without an icon repository the entry is still listed, just with no icon set here.
        if (const UIIconRepository* icons = UIIconRepository::Instance())
            entry->SetIconSprite(icons->EmplIcon(type, static_cast<std::int32_t>(level)));
        entry->Translate();
        itemList.push_back(std::move(entry));
    }
}
