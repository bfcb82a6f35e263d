/*
 * The network constructed last becomes the current one; without any, LocalAdNetwork serves.
 */
#include "engine/services/ad_network.h"

#include "engine/services/local_ad_network.h"

namespace {

Ref<AdNetwork> newest;

}  // namespace

AdNetwork::AdNetwork() {
    newest = this;
}

AdNetwork& AdNetwork::Current() {
    return newest ? *newest : World::Use<LocalAdNetwork>();
}
