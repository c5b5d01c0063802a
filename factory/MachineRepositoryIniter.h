#pragma once
// The scene component that builds the catalogues when the main scene starts and hands them to the service locator.
// They live until the process ends, so a second start keeps the ones already built.
#include "engine/routine/Behaviour.h"

class MachineRepositoryIniter : public engine::Behaviour {
public:
    static MachineRepositoryIniter* Instance();

    // In this order: the machine catalogue, the product catalogue (after the staff catalogue, built here when the
    // scene's EmplRepositoryIniter has not started yet), the research container, the workshop catalogue.
    void InitRepositories();

protected:
    void Start() override { InitRepositories(); }
};
