#pragma once

class QObject;

// SIGTERM and SIGHUP (shutdown, logging off) quit the application through
// its event loop, so the closing steps still run and nothing is lost.
void quitOnTerminationSignals(QObject* parent);
