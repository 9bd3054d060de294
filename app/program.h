#pragma once

#include <memory>

#include "ui/session.h"

class TfmAbout;
class TfmMain;
class TfmOptions;
class TfmProxy;

// Creates the program's windows in their order, hands each window the ones it
// opens and connects what the dialogs report to the main window.
class Program {
public:
    explicit Program(Session& session);
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TfmMain* fmMain() const { return fmMain_.get(); }
    TfmAbout* fmAbout() const { return fmAbout_; }
    TfmOptions* fmOptions() const { return fmOptions_; }
    TfmProxy* fmProxy() const { return fmProxy_; }

private:
    // The main window owns the dialogs as their Qt parent.
    std::unique_ptr<TfmMain> fmMain_;
    TfmAbout* fmAbout_ = nullptr;
    TfmOptions* fmOptions_ = nullptr;
    TfmProxy* fmProxy_ = nullptr;
};
