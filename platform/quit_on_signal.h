#pragma once

#include <functional>
#include <initializer_list>

class QObject;

// The signals given run act through the event loop (the handler itself only
// wakes it), so that closing steps run as after any other event.
void onSignals(QObject* parent, std::initializer_list<int> numbers, std::function<void()> act);
