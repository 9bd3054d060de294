#include "app/font_config_preload.h"

#include <fontconfig/fontconfig.h>

FontConfigPreload::FontConfigPreload() {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // Linux may start a new thread on its starter's core, and the two then take
    // turns there for about as long as the reading lasts.
    const int here = sched_getcpu();
    if (here >= 0 && sched_getaffinity(0, sizeof(allowed_), &allowed_) == 0 &&
        CPU_COUNT(&allowed_) > 1) {
        cpu_set_t elsewhere = allowed_;
        CPU_CLR(here, &elsewhere);
        startedElsewhere_ =
            pthread_attr_setaffinity_np(&attributes, sizeof(elsewhere), &elsewhere) == 0;
    }
    started_ = pthread_create(&reader_, &attributes, &FontConfigPreload::read, this) == 0;
    pthread_attr_destroy(&attributes);
}

FontConfigPreload::~FontConfigPreload() {
    wait();
}

void FontConfigPreload::wait() {
    if (started_) {
        pthread_join(reader_, nullptr);
        started_ = false;
    }
}

void* FontConfigPreload::read(void* preload) {
    const auto* self = static_cast<const FontConfigPreload*>(preload);
    if (self->startedElsewhere_) {
        pthread_setaffinity_np(pthread_self(), sizeof(self->allowed_), &self->allowed_);
    }
    FcInit();
    return nullptr;
}
