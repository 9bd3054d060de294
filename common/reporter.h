#pragma once

#include <string>

#include "common/tr_mark.h"

// The one way the program tells the user of a failure, or of how a command
// went, and asks before a step the user may not want. Forms and senders call it; the Qt side shows
// a message box, tests capture what would be shown. Texts are UTF-8.
class Reporter {
public:
    enum class Icon { Error, Warning, Information };

    struct Report {
        Icon icon = Icon::Error;
        bool beep = false;
        std::string title;
        std::string text;
    };

    virtual ~Reporter() = default;
    virtual void report(const Report& report) = 0;
    // A question with the buttons Yes and No, No the default unless
    // yesByDefault: true for Yes. Where no one can be asked, the default is
    // the answer.
    virtual bool ask(const std::string& /*question*/, bool yesByDefault = false) {
        return yesByDefault;
    }

    // Start-up failures: error icon, no beep.
    void error(const std::string& text) { report({Icon::Error, false, kErrorTitle, text}); }
    // Senders and commands: a beep first, then the exclamation icon.
    void warning(const std::string& text) { report({Icon::Warning, true, kErrorTitle, text}); }

    static inline const std::string kErrorTitle = PARLINO_TR_NOOP("Messages", "Ошибка");
    static inline const std::string kQuestionTitle = PARLINO_TR_NOOP("Messages", "Подтверждение");
};
