#pragma once
// The repairer catalogue: levels 0 to 3.
#include "personnel/ManItemRepository.h"

class RepairerItemRepository final : public ManItemRepository {
public:
    RepairerItemRepository();
};
