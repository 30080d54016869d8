#pragma once

#include <string>

/// Spoils a file in a few places, the same way for the same seed. A text mostly keeps its syntax and gets
/// extreme numbers, wrong names and lost lines; a binary file gets extreme ints and stray bytes.
std::string mutated(std::string bytes, unsigned seed);
