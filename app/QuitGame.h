#pragma once

// The player's "yes" in an exit dialog: the engine's main loop ends and the process goes
// with exit status 0. Every stored setting was already written when it changed.
[[noreturn]] void quitGame();
