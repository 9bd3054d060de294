#pragma once

#include <functional>
#include <initializer_list>

class QObject;

// The signals given run act through the event loop (the handler itself only
// wakes it), so that closing steps run as after any other event.
void onSignals(QObject* parent, std::initializer_list<int> numbers, std::function<void()> act);

// SIGTERM and SIGHUP (shutdown, logging off) quit the application through
// its event loop, so the closing steps still run and nothing is lost.
void quitOnTerminationSignals(QObject* parent);
