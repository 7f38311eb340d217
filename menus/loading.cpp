/*
 * Requests build scene 1 as soon as it starts, then passes the launch advert moment to
 * ClientIdeSystem.
 */
#include "menus/loading.hpp"

#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"

namespace {
constexpr int kNextStartScene = 1;
}

void loading::Start() {
    Engine::Current().LoadScene(kNextStartScene);
    ClientIdeSystem::Control(ClientIde::Native, AdvertMoment::Launch);
}

BURGER_COMPONENT(loading) { (void)b; }
