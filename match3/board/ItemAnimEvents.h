#pragma once
// On a pooled explosion: hands the end of the destroy animation played there to the piece it was shown for.
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

class Item;

class ItemAnimEvents final : public engine::Component {
public:
    void SetAnimationDestroyingFinished();

    engine::Handle<Item> item;
};
