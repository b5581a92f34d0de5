#pragma once
// Helpers for the Lemonade Stand tests: a Saturday of a chosen weather.

#include "LemonGame.h"
#include "Rnd.h"

#include <cstdint>

// The chance of rain that makes a weather code likely: none for a clear day, 99 % otherwise.
inline int chanceFor(int weatherCode) { return weatherCode == LemonGame::Clear ? 0 : 99; }

// A generator state from which Set_Weather, with that chance of rain, draws this code.
inline std::uint32_t stateGiving(int weatherCode) {
    for (std::uint32_t state = 1;; ++state) {
        plat::SetRndState(state);
        LemonGame game;
        game.Temperature = 90;
        game.Weather = chanceFor(weatherCode);
        game.Set_Weather();
        if (game.Weather == weatherCode) return state;
    }
}
