#pragma once
// The engineer catalogue: levels 0 to 3.
#include "personnel/ManItemRepository.h"

class EngineerItemRepository final : public ManItemRepository {
public:
    EngineerItemRepository();
};
