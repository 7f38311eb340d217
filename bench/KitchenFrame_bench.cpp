// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/backend/Renderer.hpp"
#include "engine/backend/SceneWalk.hpp"
#include "kitchen/RushKitchen.hpp"
#include "state/GameModes.hpp"
#include "state/GlobalVariables.hpp"

// The kitchen mid-shift: the first level loaded, its goal pop-up's start
// button pressed and a few seconds played, so that a customer stands at the
// counter with an order and the clocks run. The rush's case plays level 12
// until three customers sit at its three stools, with the grill on.
namespace {

GameObject* FindNamed(GameObject* o, const std::string& name) {
    if (o->name() == name) return o;
    for (auto& c : o->children())
        if (auto* f = FindNamed(c.get(), name)) return f;
    return nullptr;
}

struct Kitchen {
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    int frames = 0;
    int rushLevel = 0;  // 0: the career's first level

    explicit Kitchen(int rush = 0) : rushLevel(rush) {
        Log::SetEcho(false);
        dir = std::filesystem::temp_directory_path() / ("burger-bench-kitchen-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Restart();
    }
    ~Kitchen() {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    void Restart() {
        engine.reset();
        EngineOptions o;
        o.dataDir = dir.string();
        o.seed = 7;
        o.logToFile = false;
        engine = std::make_unique<Engine>(o);
        if (rushLevel > 0) {
            GlobalVariables::GameplayMode = GameMode::Rush;
            GlobalVariables::rushLevel = rushLevel;
        }
        engine->LoadScene("GamePlay");
        engine->Advance(2.5);
        if (GameObject* goal = engine->FindObject("PopUpGoal"))
            if (GameObject* start = FindNamed(goal, "ButtonStart"))
                if (auto* b = start->GetComponent<Button>()) engine->RunExternal([&] { b->Press(); });
        engine->Advance(4);
        if (rushLevel > 0) {
            // Three customers seated, a patty cooking: the busiest the kitchen gets.
            auto seated = [&] {
                auto* rush = RushKitchen::InScene();
                int n = 0;
                if (rush && rush->shift())
                    for (const auto& c : rush->shift()->counters()) n += c.seated;
                return n;
            };
            for (int i = 0; i < 120 && seated() < 3; ++i) engine->Advance(0.5);
            if (auto* rush = RushKitchen::InScene()) engine->RunExternal([&] { rush->TapIngredient(3); });
        }
        frames = 0;
    }
    // A shift lasts two minutes: start again well before it ends.
    void Step(benchmark::State& state) {
        if (++frames >= 60 * (rushLevel > 0 ? 20 : 40)) {
            state.PauseTiming();
            Restart();
            state.ResumeTiming();
        }
        engine->Frame(1.0 / 60);
    }
};

struct Canvas {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<Renderer> draw;
    explicit Canvas(const Engine& e) {
        std::string assets = e.AssetPath("");
        assets.pop_back();
        draw = std::make_unique<Renderer>(renderer, assets);
    }
    ~Canvas() {
        draw.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Draw(const Engine& e) {
        draw->Draw(e);
        SDL_RenderPresent(renderer);
    }
};

void BM_KitchenFrame(benchmark::State& state) {
    Kitchen k;
    Canvas c(*k.engine);
    c.Draw(*k.engine);  // pictures and labels loaded before timing
    for (auto _ : state) {
        k.Step(state);
        c.Draw(*k.engine);
    }
    state.counters["images"] = c.draw->lastFrame().images;
    state.counters["labels"] = c.draw->lastFrame().texts;
}
BENCHMARK(BM_KitchenFrame)->Unit(benchmark::kMillisecond);

void BM_KitchenDraw(benchmark::State& state) {
    Kitchen k;
    Canvas c(*k.engine);
    c.Draw(*k.engine);
    for (auto _ : state) c.Draw(*k.engine);
}
BENCHMARK(BM_KitchenDraw)->Unit(benchmark::kMillisecond);

// The pause pop-up opening over the kitchen and then standing open: its
// dim over the whole screen, the panel growing in.
void BM_KitchenPausePopUp(benchmark::State& state) {
    Kitchen k;
    Canvas c(*k.engine);
    c.Draw(*k.engine);
    GameObject* pause = k.engine->FindObject("ButtonPause");
    auto* b = pause ? pause->GetComponent<Button>() : nullptr;
    if (!b) {
        state.SkipWithError("no pause button");
        return;
    }
    k.engine->RunExternal([&] { b->Press(); });
    for (auto _ : state) {
        k.engine->Frame(1.0 / 60);
        c.Draw(*k.engine);
    }
}
BENCHMARK(BM_KitchenPausePopUp)->Unit(benchmark::kMillisecond);

// Yardsticks measured in the same run: SDL's software renderer copying one
// full-screen picture onto the 1920 x 1080 canvas, blended and opaque.
void FullScreenCopy(benchmark::State& state, bool blended) {
    Canvas c(*std::make_unique<Kitchen>()->engine);
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32,
                                                      blended ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < pic->h; ++y)
        for (int x = 0; x < pic->w; ++x)
            static_cast<Uint32*>(pic->pixels)[y * (pic->pitch / 4) + x] = 0x80000000u * Uint32(blended) | Uint32(x ^ y);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(c.renderer, pic);
    SDL_SetTextureBlendMode(tex, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(c.renderer, tex, nullptr, nullptr);
        SDL_RenderPresent(c.renderer);
    }
    SDL_DestroyTexture(tex);
    SDL_FreeSurface(pic);
}
void BM_FullScreenBlendedCopy(benchmark::State& state) { FullScreenCopy(state, true); }
void BM_FullScreenOpaqueCopy(benchmark::State& state) { FullScreenCopy(state, false); }
BENCHMARK(BM_FullScreenBlendedCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreenOpaqueCopy)->Unit(benchmark::kMillisecond);

void BM_KitchenUpdate(benchmark::State& state) {
    Kitchen k;
    for (auto _ : state) k.Step(state);
}
BENCHMARK(BM_KitchenUpdate)->Unit(benchmark::kMicrosecond);

constexpr int kRushLevel = 12;

void BM_RushKitchenFrame(benchmark::State& state) {
    Kitchen k(kRushLevel);
    Canvas c(*k.engine);
    c.Draw(*k.engine);
    for (auto _ : state) {
        k.Step(state);
        c.Draw(*k.engine);
    }
    state.counters["images"] = c.draw->lastFrame().images;
    state.counters["labels"] = c.draw->lastFrame().texts;
}
BENCHMARK(BM_RushKitchenFrame)->Unit(benchmark::kMillisecond);

// Three customers at their stools, the grill cooking.
void BM_RushKitchenUpdate(benchmark::State& state) {
    Kitchen k(kRushLevel);
    for (auto _ : state) k.Step(state);
}
BENCHMARK(BM_RushKitchenUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif
