#pragma once
// Every mutable static of the core back to its value at start-up. A class that keeps one has a ResetStatics
// beside it, and ResetCoreState lists them all. Constants and caches of facts that cannot change while the process
// runs (where the asset folder is) are not state; scene-service handles read as empty once their objects go, so
// the world's reset covers them.
void ResetCoreState();
