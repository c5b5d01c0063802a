#pragma once
// A worker's figure: the walk and the work at the machine are the base's own.
#include "personnel/ManController.h"

class WorkerController final : public ManController {};
