#pragma once
// The scene component that builds the staff catalogues when the main scene starts and hands them to the service
// locator, with the twelve entries listed workers first, then engineers, then repairers. A second start keeps the
// catalogues already built.
#include "engine/routine/Behaviour.h"

class EmplRepositoryIniter : public engine::Behaviour {
public:
    static EmplRepositoryIniter* Instance();

    void InitRepositories();

protected:
    void Start() override { InitRepositories(); }
};
