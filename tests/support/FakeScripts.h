#pragma once
// Ready-made replies of the fake server, shared by the test folders.
#include <string>

#include "tests/support/FakeGameServer.h"

namespace joinery::testing {

FakeScript AnswerWith(int status, std::string body);
FakeScript NotFound();
FakeScript DropConnection();
// The inner script's reply, held until the test releases it.
FakeScript Held(FakeScript inner);

// The time service: the posted DeviceDateTime echoed, "|", then the server's time as "dd.MM.yyyy HH:mm:ss".
FakeScript DateTimeEcho(std::string serverTime);

}  // namespace joinery::testing
