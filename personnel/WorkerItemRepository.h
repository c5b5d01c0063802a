#pragma once
// The worker catalogue: levels 0 to 3.
#include "personnel/ManItemRepository.h"

class WorkerItemRepository final : public ManItemRepository {
public:
    WorkerItemRepository();
};
