#pragma once

#include <pthread.h>
#include <sched.h>

// Reads the system's font configuration on a thread of its own while the
// caller connects to the display: parsing it and loading its caches is the
// largest single part of start-up, and it needs nothing of Qt. The first use of
// a font must wait for it; until then the two run side by side.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Returns once the configuration is read; Qt's own reading then finds it.
    void wait();

private:
    static void* read(void* preload);

    pthread_t reader_{};
    bool started_ = false;
    // Where the reader may run once it has started away from its starter's core.
    cpu_set_t allowed_{};
    bool startedElsewhere_ = false;
};
