#pragma once

#include <functional>
#include <vector>

#include "common/reporter.h"

// Keeps what the user would have been told or asked instead of showing it;
// whileShown and whileAsked, when set, run where the user would be looking
// at the box.
class CapturingReporter : public Reporter {
public:
    void report(const Report& report) override {
        reports.push_back(report);
        if (whileShown) {
            whileShown();
        }
    }
    bool ask(const std::string& question, bool yesByDefault = false) override {
        questions.push_back(question);
        defaults.push_back(yesByDefault);
        if (whileAsked) {
            whileAsked();
        }
        return answer;
    }
    std::vector<Report> reports;
    std::function<void()> whileShown;
    std::function<void()> whileAsked;
    std::vector<std::string> questions;
    std::vector<bool> defaults;  // each question's default answer
    bool answer = false;         // what the user answers every question
};
