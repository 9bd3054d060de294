#pragma once

#include <chrono>
#include <memory>

#include "servers/scripted_server.h"
#include "support/gate.h"

// A willing server that holds its answer to the n-th body until released,
// and tells when that body has come.
struct HeldBody {
    int n;
    Gate arrived;
    Gate release;

    ScriptedServer::Script script() {
        auto bodies = std::make_shared<int>(0);
        return [this, bodies](const ScriptedServer::Received& r) {
            ScriptedServer::Answer a = ScriptedServer::willing(r);
            if (r.body && ++*bodies == n) {
                a.before = [this] {
                    arrived.open();
                    release.wait(std::chrono::seconds(10));
                };
            }
            return a;
        };
    }
};
