#include "MRaceGame.h"

#include "Format.h"

namespace mrace {

int drainInterval(int clockSpeed) { return (4 - clockSpeed) * 500; }

bool answerKey(int keyAscii) { return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == 13; }

// ---------------------------------------------------------------- rounds

void Race::start(int players) {
    Players = players;
    Progress.fill(0);
    Finished.fill(0);
    Cur_Player = 1;
}

bool Race::nextPlayer() {
    ++Cur_Player;
    if (Cur_Player <= Players) return true;
    Cur_Player = 1;
    Finished.fill(0);
    for (int p = 1; p <= Players; ++p) Finished[p] = Progress[p] >= RaceLength ? 1 : 0;
    return false;
}

bool Race::anyFinished() const {
    for (int p = 1; p <= Players; ++p) {
        if (Finished[p] != 0) return true;
    }
    return false;
}

// ---------------------------------------------------------------- a turn

Turn::Tick Turn::tick() {
    if (Turn_State == 0) {
        Turn_State = 1;
        return Tick::Started;
    }
    Gas -= 10;
    return Gas < 1 ? Tick::Empty : Tick::Drained;
}

bool Turn::isRight(const QString& typed) const { return plat::Val(typed) == Answer; }

}  // namespace mrace
