/*
 * Shows the level as a colour on the fill image instead of through sprites. The base bar's
 * UpdateControls asks CalcProgressLvl for the level and calls InitViewByLvl when it changes.
 */
#include "ui/progress/UIProgressbarDynamicCircle.h"

UIProgressbarDynamic::ProgressLvl UIProgressbarDynamicCircle::CalcProgressLvl(float percent) {
    // With the default limits the fourth lies below the third, so above 80 the ring skips straight past Third.
    if (percent <= secondLimitValue) return ProgressLvl::First;
    if (percent <= thirdLimitValue) return ProgressLvl::Second;
    if (percent <= fourthLimitValue) return ProgressLvl::Third;
    // With the default limits 85 fails the three tests above and is Fourth, while 90.5 goes on to
    // Fifth.
    if (percent <= fifthLimitValue) return ProgressLvl::Fourth;
    return ProgressLvl::Fifth;
}

void UIProgressbarDynamicCircle::InitViewByLvl(ProgressLvl level) {
    const engine::Color color = GetColorByLvl(level);
    if (fullImage && !(fullImage->Color() == color)) fullImage->SetColor(color);
}

engine::Color UIProgressbarDynamicCircle::GetColorByLvl(ProgressLvl level) const {
    // reverseLvls mirrors the colours around yellow: First trades with Fifth and Second with
    // Fourth.
    switch (level) {
        case ProgressLvl::First:
            return reverseLvls ? redColor : blueColor;
        case ProgressLvl::Second:
            return reverseLvls ? orangeColor : greenColor;
        case ProgressLvl::Third:
            return yellowColor;
        case ProgressLvl::Fourth:
            return reverseLvls ? greenColor : orangeColor;
        default:
            return reverseLvls ? blueColor : redColor;
    }
}
