#pragma once

#include <gtest/gtest.h>

#include "support/program_fixture.h"

// A test of one window of the program, named by its accessor in Program:
// start() creates every window as start-up does and hands back that one.
template <auto window>
class WindowTest : public ::testing::Test {
protected:
    auto& start() {
        fixture.start();
        return *(fixture.program.get()->*window)();
    }

    ProgramFixture fixture;
};
