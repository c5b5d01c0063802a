#pragma once
// An engineer's figure: the walk and the service at the machines are the base's own.
#include "personnel/ManController.h"

class EngineerController final : public ManController {};
