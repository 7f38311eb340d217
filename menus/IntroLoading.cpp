/*
 * Loads the scene "Splash" when the operation bound below is called.
 */
#include "menus/IntroLoading.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"

void IntroLoading::LoadSpashScreen() { Engine::Current().LoadScene("Splash"); }

BURGER_COMPONENT(IntroLoading) { b.Operation("LoadSpashScreen", &IntroLoading::LoadSpashScreen); }
