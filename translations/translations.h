#pragma once

#include <QDate>
#include <QString>
#include <string>

#include "platform/logic/reg_key.h"
#include "settings/logic/language.h"

namespace translations {

// The language the windows speak at this start: the stored choice, or the
// desktop's languages for the system's.
QString startLanguage(LanguageChoice stored);

// Installs the language the settings key has chosen, as each start does
// before any window or message.
void installChosen(const RegKey& key);

// Makes the program's texts and Qt's own dialogs and menus speak language
// ("ru", "uk" or "en"), replacing what an earlier call installed.
void install(const QString& language);

// A text of the plain layer in the language installed: looked up whole, or,
// when it was put together from a marked pattern, the pattern translated and
// its pieces in turn, a piece that is a day as "YYYY-MM-DD" shown as shownDay.
QString message(const std::string& text);

// A moment, in local time, and a day as no reader of the language installed
// can misread them: "3 Jan 2027 16:54", "3 янв. 2027", "3 січ. 2027".
QString shownTime(qint64 secondsSinceEpoch);
QString shownDay(QDate day);

}  // namespace translations
