/*
 * Puts the statics of the managers and the music back class by class, then the open level back to
 * zero; a class that gains such statics needs its own call here.
 */
#include "match3/Match3State.h"

#include "match3/board/LevelManager.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/meta/Match3Manager.h"
#include "match3/meta/Match3RewardManager.h"
#include "match3/play/BoostIcon.h"
#include "match3/play/MusicBase.h"

void ResetMatch3State() {
    Match3DataManager::ResetStatics();
    Match3RewardManager::ResetStatics();
    Match3Manager::ResetStatics();
    LevelManager::ResetStatics();
    MusicBase::ResetStatics();
    InitScript::openLevel = 0;
}
