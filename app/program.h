#pragma once

#include <memory>

#include "app/session.h"

// Creates the program's windows in their order and keeps them for the run.
class Program {
public:
    explicit Program(Session& session);
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

private:
    // Declared in creation order, so they are destroyed in reverse.
    std::unique_ptr<TfmMain> fmMain_;
    std::unique_ptr<TfmAbout> fmAbout_;
    std::unique_ptr<TfmOptions> fmOptions_;
    std::unique_ptr<TfmAdd> fmAdd_;
    std::unique_ptr<TfmSearch> fmSearch_;
    std::unique_ptr<TfmPBook> fmPBook_;
    std::unique_ptr<TfmProxy> fmProxy_;
};
