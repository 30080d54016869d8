#pragma once

#include <string>

/// One line of a wave: which enemies, how many, when and how far apart.
struct Entry_info {
    float delay = 0;  ///< Frames between the entries of two of its enemies.
    int hold = 0;
    std::string monster;  ///< A spawn name or a spawn command.
    int num = 0;
    float time = 0;  ///< Seconds on the wave's clock after which it spawns.
};
