#pragma once
// Every member type the serialiser can save.
#include "engine/serial/ContainerCodecs.h"
#include "engine/serial/LinkCodecs.h"
#include "engine/serial/ScalarCodecs.h"
#include "engine/serial/TimeCodecs.h"
#include "engine/serial/VectorCodecs.h"
