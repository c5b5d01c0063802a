#pragma once
// One advance of the payday calendar, saved in GameDataManager's salaryLogList: when it happened and the last
// payday charged before and after it. The list keeps the latest MAX_LOG_LEN, so that a payday that failed to move
// forward can be told from the record and reported.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/serial/Table.h"
#include "engine/time/DateTime.h"
#include "engine/time/DateTimeOffset.h"

class SalaryLog final : public engine::serial::Saved {
public:
    static constexpr std::size_t MAX_LOG_LEN = 15;

    // Records the advance from preLastSalaryPaymentDateTime to the saved state's lastSalaryPaymentDateTime; nothing
    // without a saved game. A payday not later than the previous entry's is logged and reported when the remote
    // switch sendSalaryLog is on. A failure is logged; the payday has advanced all the same.
    static void SaveLog(engine::DateTime preLastSalaryPaymentDateTime);
    // The new entry did not move the payday past the previous one's.
    static bool IsNotAdvanced(const SalaryLog& last, const SalaryLog& next) {
        return next.nextLastSalaryPaymentDateTime <= last.nextLastSalaryPaymentDateTime;
    }

    engine::DateTimeOffset currentDateTime;
    engine::DateTime preLastSalaryPaymentDateTime;
    engine::DateTime nextLastSalaryPaymentDateTime;

    static constexpr auto Fields = SAVED_TABLE(SalaryLog, engine::serial::Saved,
        SAVED_FIELD(SalaryLog, currentDateTime),
        SAVED_FIELD(SalaryLog, preLastSalaryPaymentDateTime),
        SAVED_FIELD(SalaryLog, nextLastSalaryPaymentDateTime));
};
