#pragma once

#include "translations/translations.h"

// The windows of a test speak language; Russian again after it, as the
// test run starts.
class InLanguage {
public:
    explicit InLanguage(const char* language) {
        translations::install(QString::fromLatin1(language));
    }
    ~InLanguage() { translations::install(QStringLiteral("ru")); }

    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};
