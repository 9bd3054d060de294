#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/session.h"

class GateDialog;
class MessageBoxReporter;
class TfmAbout;
class TfmAdd;
class TfmJournal;
class TfmMain;
class TfmOptions;
class TfmPBook;
class TfmProxy;
class TfmSmtp;
class TfmSearch;

// Checks the data files that start-up needs, creates the program's windows in
// their order, hands each window the ones it opens and connects what the
// dialogs report to the main window.
class Program {
public:
    explicit Program(Session& session);
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // SIGTERM, SIGHUP and SIGINT (shutting down, logging off, Ctrl+C) end the
    // run as closing the window does, with nobody there to answer: a send is
    // stopped as at a close, no box waits, and every loop ends.
    void endOnSignals(MessageBoxReporter& reporter);

    TfmMain* fmMain() const { return fmMain_.get(); }
    TfmAbout* fmAbout() const { return fmAbout_; }
    TfmOptions* fmOptions() const { return fmOptions_; }
    // The proxy's and the SMTP's, among the gates' dialogs; null where no row names them.
    TfmProxy* fmProxy() const;
    TfmSmtp* fmSmtp() const;
    // The own dialog of the gate row of that name; null for none.
    GateDialog* gateDialog(std::string_view gate) const;
    TfmAdd* fmAdd() const { return fmAdd_; }
    TfmSearch* fmSearch() const { return fmSearch_; }
    TfmPBook* fmPBook() const { return fmPBook_; }
    TfmJournal* fmJournal() const { return fmJournal_; }

private:
    template <typename Dialog>
    Dialog* firstDialog() const;

    // The main window owns the dialogs as their Qt parent.
    std::unique_ptr<TfmMain> fmMain_;
    TfmAbout* fmAbout_ = nullptr;
    TfmOptions* fmOptions_ = nullptr;
    // By gate name; rows that name the same dialog share it.
    std::vector<std::pair<std::string_view, GateDialog*>> gateDialogs_;
    TfmAdd* fmAdd_ = nullptr;
    TfmSearch* fmSearch_ = nullptr;
    TfmPBook* fmPBook_ = nullptr;
    TfmJournal* fmJournal_ = nullptr;
};
