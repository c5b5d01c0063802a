#pragma once
// The fake server's "rating.php": it checks the signature of methods "1" and "2" as the real server does, with the
// salt the test's deployment holds, and answers a request it cannot verify "0@3" (incorrect data). The test's
// script answers the rest.
#include <string>
#include <utility>

#include "engine/platform/Md5.h"
#include "tests/support/FakeGameServer.h"

namespace joinery::testing {

inline bool RatingRequestSigned(const FakeRequest& request, const std::string& salt) {
    const std::string text = salt + "_" + request.Field("Level") + request.Field("Efficiency") +
                             request.Field("ProfitGold") + request.Field("ProfitRub") + request.Field("TopOverall");
    return request.Field("RequestKey") == engine::Md5::HexLower(std::string_view(text));
}

inline FakeScript RatingScript(std::string salt, FakeScript answer) {
    return [salt = std::move(salt), answer = std::move(answer)](const FakeRequest& request) {
        const std::string method = request.Field("Method");
        if ((method == "1" || method == "2") && !RatingRequestSigned(request, salt)) return FakeReply{.body = "0@3"};
        return answer(request);
    };
}

}  // namespace joinery::testing
