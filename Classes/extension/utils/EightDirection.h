#pragma once

// A facing. The hero uses sixteen sectors of 22.5 degrees; enemies and hostages use the four quadrants.
enum class EightDirection : int {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,

    QuadrantUpLeft = 4,
    QuadrantDownLeft = 5,
    QuadrantUpRight = 6,
    QuadrantDownRight = 7,

    UpUpLeft = 8,
    UpLeft = 9,
    LeftUpLeft = 10,
    DownDownLeft = 11,
    DownLeft = 12,
    LeftDownLeft = 13,
    UpUpRight = 14,
    UpRight = 15,
    RightUpRight = 16,
    DownDownRight = 17,
    DownRight = 18,
    RightDownRight = 19,
};
