/*
 * Gives hints one shared title, translated anew on each call.
 */
#include "story/StoryStateHint.h"

#include "core/lang/LangManager.h"

std::string StoryStateHint::TitleText() { return LangManager::Translate(TITLE_LABEL); }
