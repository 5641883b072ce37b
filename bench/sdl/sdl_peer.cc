// sdl_peer [--report-first-frame]: the least an SDL2 program does to show a
// window: a 420 x 374 window filled with one colour through the window
// surface, with the same hint as our desktop screen.  The peer of
// platform-demo in bench/sdl/measure-startup.  Esc, the close button or
// SIGTERM end it.

#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstring>

namespace {

void ReportFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("first-frame %lld\n",
              static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
}

bool Ends(const SDL_Event& event) {
  return event.type == SDL_QUIT ||
         (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) ||
         (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE);
}

}  // namespace

int main(int argc, char** argv) {
  const bool report = argc > 1 && std::strcmp(argv[1], "--report-first-frame") == 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl_peer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("sdl_peer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 420, 374, 0);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr) {
    std::fprintf(stderr, "sdl_peer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
  SDL_UpdateWindowSurface(window);
  if (report) ReportFirstFrame();
  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0 && !Ends(event)) {
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
