#pragma once

#include <functional>
#include <vector>

#include "common/reporter.h"

// Keeps what the user would have been told instead of showing it; whileShown,
// when set, runs where the user would be looking at the box.
class CapturingReporter : public Reporter {
public:
    void report(const Report& report) override {
        reports.push_back(report);
        if (whileShown) {
            whileShown();
        }
    }
    std::vector<Report> reports;
    std::function<void()> whileShown;
};
