#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drive/Session.h"

/// How one launch of the game ended, and what it logged.
struct Outcome {
    int status = 0;  ///< as waitpid() gives it
    std::string log;

    bool logged(std::string_view text) const { return log.find(text) != std::string::npos; }
    /// It used up the processor time that it was given (SIGXCPU).
    bool ranOutOfProcessorTime() const;
    /// It ran to the end of its play, and every expectation in that held.
    testing::AssertionResult finished() const;
    /// It finished, or it stopped of its own accord and said why.
    testing::AssertionResult finishedOrSaidWhy() const;
};

using Play = std::function<void(drive::Session&)>;

/// Launches the game in a process of its own, plays and quits. A launch that hangs is ended by a signal, once
/// it has used the processor time that processorSeconds gives it or spent a good many times that on the
/// wall clock. A play that makes more than the few thousand frames of the suite's own says how many, so
/// that its limits follow. `prepare` runs in that process before the game starts.
Outcome launch(const drive::Options& options, const Play& play, const std::function<void()>& prepare = {},
               int frames = 0);
/// The processor time that a launch may use: what any start and quit needs, and the frames asked for at
/// the pace of the slowest build.
unsigned processorSeconds(int frames);
Outcome launchOn(const std::string& saves, const Play& play);
/// A play: goes by touch from the title, through what is left of the tutorial, to a win in the first level.
void winFirstLevel(drive::Session& game);
/// From a play: ends the launch without the save that a quit makes.
[[noreturn]] void dropDead();
/// For a launch's `prepare`: without its capabilities root is bound by permissions like anyone else.
void asPlainUser();

inline std::string recordPath(const std::string& saves, const char* record) {
    return saves + "/" + record + "_db";
}
/// Leaves the records of a player who has won that many story levels and is as rich as that makes him.
void makeSave(const std::string& saves, int levelsWon);
/// Leaves the records that a player who has just won the first level would leave if the game were killed
/// there: the lessons of the armoury are still to come.
void makeTutorialSave(const std::string& saves);

/// 0 to count - 1, unless the environment asks for a longer run or for one case: QUORVATIDE_SEEDS=100-499.
std::vector<unsigned> seeds(unsigned count);
