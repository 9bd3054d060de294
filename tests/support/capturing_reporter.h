#pragma once

#include <vector>

#include "common/reporter.h"

// Keeps what the user would have been told instead of showing it.
class CapturingReporter : public Reporter {
public:
    void report(const Report& report) override { reports.push_back(report); }
    std::vector<Report> reports;
};
