#pragma once
// Marks a text the statistics chart made for its axes.
#include "engine/object/Component.h"

class ChartText final : public engine::Component {};
