// The least a desktop program does: one borderless 480 x 280 SDL2 window, drawn through a
// streaming texture with the software renderer, then "floor: first frame" on standard
// output. Runs until SIGTERM.
//   sdl_floor                 draws once: the floor of the clock's start
//   sdl_floor --every-second  then draws the whole frame anew and presents it once a second,
//                             as the accelerated clock does: the floor of its tick
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int Width = 480, Height = 280;

bool Draw(SDL_Renderer* renderer, SDL_Texture* texture, int shade) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  std::memset(pixels, shade, static_cast<std::size_t>(pitch) * Height);
  SDL_UnlockTexture(texture);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool everySecond = argc == 2 && std::strcmp(argv[1], "--every-second") == 0;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", 50, 30, Width, Height, SDL_WINDOW_BORDERLESS);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                                      Width, Height)
                                  : nullptr;
  if (!texture || !Draw(renderer, texture, 0x40)) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  std::puts("floor: first frame");
  std::fflush(stdout);
  SDL_Event e;
  Uint32 next = SDL_GetTicks() + 1000;
  for (int shade = 0;;) {
    const Uint32 now = SDL_GetTicks();
    const int timeout = !everySecond ? -1 : next > now ? int(next - now) : 0;
    if (SDL_WaitEventTimeout(&e, timeout)) {
      if (e.type == SDL_QUIT) break;
      continue;
    }
    next += 1000;
    Draw(renderer, texture, shade++ & 0xFF);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
