#pragma once

#include "app/Animations.h"
#include "app/Music.h"

// Last class of the scene base chain, from which every scene and panel derives: the
// animation helpers and scene change of Animations with the sound operations of Music.
class loadAd : public Animations, public Music {
 protected:
  loadAd() = default;
};
