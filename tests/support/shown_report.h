/*
 * Turns each report of a send into one line of text, kept in order of arrival, and sets a flag
 * once the send is over.
 */
#pragma once

#include <string>
#include <vector>

#include "gates/logic/send_report.h"

// What the window would show of a send, in order.
class ShownReport final : public gates::SendReport {
public:
    void started() override { events.push_back("started"); }
    void progress(int sent, int total, int) override {
        events.push_back(gates::progressText(sent, total));
    }
    void failed(const gates::SendFailure& failure) override {
        events.push_back("failed: " + failure.message);
    }
    void noted(const gates::SendNote& note) override {
        // A note of kind "delivery" and value "Queued", shown as "В очереди", becomes "noted:
        // delivery=Queued В очереди".
        events.push_back("noted: " + note.kind + "=" + note.value + " " + note.shown);
    }
    void finished() override {
        events.push_back("finished");
        done = true;
    }
    std::vector<std::string> events;
    bool done = false;
};
