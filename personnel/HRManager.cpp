#include "personnel/HRManager.h"

#include "core/Singleton.h"

engine::DateTime HRManager::GetCurretSalaryPaymentDateTime(engine::DateTime t) {
    return t.Date().AddHours(SALARY_TIME);
}

engine::DateTime HRManager::InitGetCurretSalaryPaymentDateTime(engine::DateTime t) {
    return GetCurretSalaryPaymentDateTime(t);
}

engine::DateTime HRManager::GetCurretSalaryPaymentDateTime() {
    return GetCurretSalaryPaymentDateTime(Singleton::CurrentDateTime());
}

engine::DateTime HRManager::InitGetCurretSalaryPaymentDateTime() {
    const engine::DateTime now = Singleton::CurrentDateTime();
    const engine::DateTime today = InitGetCurretSalaryPaymentDateTime(now);
    return now.Hour() >= SALARY_TIME - NOT_SALARY_FIRST_DAY_OFFSET ? today : today.AddDays(-1);
}
