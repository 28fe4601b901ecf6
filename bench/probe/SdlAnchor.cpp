// The least a start of ours could cost, timed beside the game by bench/footprint.py: SDL opens a
// window of the game's size with its software renderer, clears it and presents it.
//   marlo_sdl_anchor           stays until killed (the window's first frame, with the probe)
//   marlo_sdl_anchor --exit    presents once and ends (under SDL_VIDEODRIVER=offscreen: the
//                              headless start)
#include <SDL.h>

#include <cstring>

int main(int argc, char** argv) {
    bool once = argc > 1 && std::strcmp(argv[1], "--exit") == 0;
    // The window's own framebuffer, as the game's software renderer draws into it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    Uint32 flags = once ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow("anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, flags);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 14, 76, 122, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (bool running = !once; running;) {
        SDL_Event event;
        while (SDL_WaitEventTimeout(&event, 100))
            if (event.type == SDL_QUIT) running = false;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
