#pragma once

#include <gtest/gtest.h>

/// CTest gives each test a process of its own. Run by hand, a binary's tests share one, so `reset` puts it
/// back as it starts before each of them: each test gives the same verdict either way, in any order.
inline bool startEachTestAfresh(void (*reset)()) {
    struct Afresh : testing::EmptyTestEventListener {
        explicit Afresh(void (*reset)()) : reset(reset) {}
        void OnTestStart(const testing::TestInfo&) override { reset(); }
        void (*reset)();
    };
    testing::UnitTest::GetInstance()->listeners().Append(new Afresh(reset));
    return true;
}
