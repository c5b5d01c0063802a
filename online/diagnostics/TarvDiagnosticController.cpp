/*
 * Each update converts the unscaled frame time from seconds to milliseconds and offers an overlong
 * frame to TarvWeb, which may still refuse it.
 */
#include "online/diagnostics/TarvDiagnosticController.h"

#include "engine/time/Time.h"
#include "online/diagnostics/TarvDiagnostic.h"
#include "online/diagnostics/TarvWeb.h"

void TarvDiagnosticController::Update() {
    if (!TarvDiagnostic::ANRDiagnosticEnabled()) return;
    const double frameMs = static_cast<double>(engine::Time::UnscaledDeltaTime()) * 1000.0;
    // A frame exactly at the threshold is not reported.
    if (frameMs <= TarvDiagnostic::AnrTime()) return;
    if (TarvWeb* web = TarvWeb::Instance())
        web->SendDiagnosticMessage(DIAGNOSTIC_LABEL_ANR, "TarvDiagnosticController", static_cast<long long>(frameMs));
}
