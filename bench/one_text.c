/* The yardstick for the game's first frame: an SDL2 window of the game's
   size that draws one line of text with SDL_ttf, presents it and quits. */
#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* w =
        SDL_CreateWindow("one text", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : NULL;
    if (!r) return 1;
    TTF_Font* font = argc > 1 && argv[1][0] ? TTF_OpenFont(argv[1], 64) : NULL;
    SDL_SetRenderDrawColor(r, 40, 30, 20, 255);
    SDL_RenderClear(r);
    if (font) {
        SDL_Color white = {255, 255, 255, 255};
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, "\xe6\xb1\x89\xe5\xa0\xa1\xe5\xa4\xa7\xe5\xb8\x88", white);
        SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : NULL;
        if (t) {
            SDL_Rect at = {100, 100, s->w, s->h};
            SDL_RenderCopy(r, t, NULL, &at);
            SDL_DestroyTexture(t);
        }
        if (s) SDL_FreeSurface(s);
        TTF_CloseFont(font);
    }
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
