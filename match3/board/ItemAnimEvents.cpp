/*
 * Passes an explosion's end event to its piece, or drops it when that piece is gone.
 */
#include "match3/board/ItemAnimEvents.h"

#include "match3/board/Item.h"

void ItemAnimEvents::SetAnimationDestroyingFinished() {
    if (Item* target = item.Get()) target->SetAnimationDestroyingFinished();
}
