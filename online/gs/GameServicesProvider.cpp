/*
 * Installs a provider after the binding has taken the current pointer.
 */
#include "online/gs/GameServicesProvider.h"

GameServicesProvider::Binding GameServicesProvider::Use(GameServicesProvider& provider) {
    Binding binding(bound_);
    Set(&provider);
    return binding;
}
