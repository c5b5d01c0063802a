#pragma once
// What a paying advert button does with an advert's end: a failed advert says "LBLY0448" and a skipped one
// "LBLY0637", each logged under the caller's name; only a finished one pays, and the caller pays it.
#include <string_view>

#include "economy/advert/ShowResult.h"

class AdvertOutcome final {
public:
    static constexpr std::string_view SKIPPED_LABEL = "LBLY0637";

    // True for a finished advert; a failed or skipped one has told the player so.
    static bool Finished(ShowResult result, std::string_view handler);
};
