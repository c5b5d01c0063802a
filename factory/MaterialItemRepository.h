#pragma once
// The container of the material catalogue; no material entry exists, so it holds none.
#include "factory/ItemRepository.h"

class MaterialItemRepository final : public ItemRepository {};
