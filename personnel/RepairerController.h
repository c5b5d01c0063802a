#pragma once
// A repairer's figure. After walking it also finds its place again when it has lost it (standing on grid corner
// (0, 0) with no path): on the repairer tile of his machines in the shown workshop, or, with none there, it goes.
#include "personnel/ManController.h"

class RepairerController final : public ManController {
public:
    void Update() override;

private:
    void FindLostPlace();
};
