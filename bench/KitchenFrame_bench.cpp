// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/InputFocus.hpp"
#include "engine/Log.hpp"
#include "engine/backend/Renderer.hpp"
#include "engine/backend/SceneWalk.hpp"
#include "kitchen/LevelGenerator.hpp"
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
    bool focusRing = false;  // played by keys: the ring on a slot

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
        } else {
            GlobalVariables::GameplayMode = GameMode::Career;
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
        if (focusRing) {
            // The keys' object, as the start scene makes it, and the ring shown.
            std::ifstream part(engine->AssetPath("scenes/parts/PersistentInput.scene"));
            std::stringstream text;
            text << part.rdbuf();
            std::string error;
            engine->AddSceneText(text.str(), "parts/PersistentInput.scene", error);
            if (auto* input = InputFocus::InScene()) engine->RunExternal([&] { input->Key(KeyChord{"Tab"}); });
            engine->Advance(0.1);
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

// Times of single frames: median, 90th percentile and longest (ms).
void Spread(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["longest_ms"] = ms.back();
}

template <class F> double Timed(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// A busy career shift (level 12): every order served as soon as it is up,
// so that customers keep walking in and out and tips land; update and draw
// of each frame, over whole shifts from the goal pop-up to the result.
void BM_KitchenBusyShift(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        const int level = GlobalVariables::currentLevel;
        GlobalVariables::tutorialPassed = true;
        GlobalVariables::currentLevel = 12;
        GlobalVariables::numberOfWorldSelected = 1;
        Kitchen k;
        GlobalVariables::currentLevel = level;
        Canvas c(*k.engine);
        c.Draw(*k.engine);
        auto* lg = k.engine->FindObjectOfType<LevelGenerator>();
        state.ResumeTiming();
        for (int frame = 0; frame < 60 * 100; ++frame) {
            if (lg && frame % 120 == 60)
                k.engine->RunExternal([&] {
                    auto burger = lg->orders.ingredientsList;
                    for (int item : burger) lg->ClickedIngredient(item);
                    for (int dish : lg->orders.sideFoodOrdersBackUp) lg->ClickedSideFood(dish - 1);
                });
            ms.push_back(Timed([&] {
                k.engine->Frame(1.0 / 60);
                c.Draw(*k.engine);
            }));
            state.counters["decodes"] = double(c.draw->textures().decodes());
        }
    }
    Spread(state, ms);
    state.counters["frames"] = double(ms.size());
    state.counters["mean_ms"] = ms.empty() ? 0 : [&] {
        double sum = 0;
        for (double m : ms) sum += m;
        return sum / double(ms.size());
    }();
}
BENCHMARK(BM_KitchenBusyShift)->Unit(benchmark::kMillisecond)->Iterations(2);

// The pause pop-up opening and closing over the kitchen, frame by frame.
void BM_PausePopUpOpening(benchmark::State& state) {
    Kitchen k;
    Canvas c(*k.engine);
    c.Draw(*k.engine);
    std::vector<double> ms;
    for (auto _ : state) {
        GameObject* pause = k.engine->FindObject("ButtonPause");
        GameObject* popups = k.engine->FindObject("PopUpPause");
        GameObject* resume = popups ? FindNamed(popups, "ButtonResume") : nullptr;
        auto* open = pause ? pause->GetComponent<Button>() : nullptr;
        auto* close = resume ? resume->GetComponent<Button>() : nullptr;
        if (!open || !close) {
            state.SkipWithError("no pause or resume button");
            return;
        }
        k.engine->RunExternal([&] { open->Press(); });
        for (int i = 0; i < 40; ++i)
            ms.push_back(Timed([&] {
                k.engine->Frame(1.0 / 60);
                c.Draw(*k.engine);
            }));
        k.engine->RunExternal([&] { close->Press(); });
        for (int i = 0; i < 40; ++i)
            ms.push_back(Timed([&] {
                k.engine->Frame(1.0 / 60);
                c.Draw(*k.engine);
            }));
    }
    Spread(state, ms);
}
BENCHMARK(BM_PausePopUpOpening)->Unit(benchmark::kMillisecond);

// The dim behind a pop-up over the whole canvas: a blended fill, or a
// black tile copied blended at the dim's alpha across it.
void BM_DimFill(benchmark::State& state) {
    Canvas c(*std::make_unique<Kitchen>()->engine);
    SDL_SetRenderDrawBlendMode(c.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 140);
    for (auto _ : state) {
        SDL_RenderFillRect(c.renderer, nullptr);
        SDL_RenderPresent(c.renderer);
    }
}
BENCHMARK(BM_DimFill)->Unit(benchmark::kMillisecond);
void BM_DimTiles(benchmark::State& state) {
    Canvas c(*std::make_unique<Kitchen>()->engine);
    SDL_Texture* tile = SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, 256, 256);
    std::vector<Uint32> black(256 * 256, 0);
    SDL_UpdateTexture(tile, nullptr, black.data(), 256 * 4);
    SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(tile, 140);
    for (auto _ : state) {
        for (int y = 0; y < kReferenceHeight; y += 256)
            for (int x = 0; x < kReferenceWidth; x += 256) {
                SDL_Rect to{x, y, 256, 256};
                SDL_RenderCopy(c.renderer, tile, nullptr, &to);
            }
        SDL_RenderPresent(c.renderer);
    }
    SDL_DestroyTexture(tile);
}
BENCHMARK(BM_DimTiles)->Unit(benchmark::kMillisecond);

void BM_KitchenUpdate(benchmark::State& state) {
    Kitchen k;
    for (auto _ : state) k.Step(state);
}
BENCHMARK(BM_KitchenUpdate)->Unit(benchmark::kMicrosecond);

// The same, played by keys: the focus ring follows its slot every frame.
void BM_KitchenUpdateFocusRing(benchmark::State& state) {
    Kitchen k;
    k.focusRing = true;
    k.Restart();
    if (!InputFocus::InScene() || !InputFocus::InScene()->RingShown()) state.SkipWithError("no focus ring");
    for (auto _ : state) k.Step(state);
}
BENCHMARK(BM_KitchenUpdateFocusRing)->Unit(benchmark::kMicrosecond);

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
