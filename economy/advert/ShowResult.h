#pragma once
// What became of an advert, as every caller's callback hears it; only Finished pays.
#include <functional>

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

using ShowResultCallback = std::function<void(ShowResult)>;
