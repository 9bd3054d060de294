// The main window's names in the text and the numbers chosen in the phone book.
#include <QLineEdit>

#include "app/logic/chosen_numbers.h"
#include "app/logic/transliteration.h"
#include "app/smsmain.h"
#include "common/cp1251.h"
#include "common/file_io.h"
#include "gates/logic/name_in_text.h"
#include "phonebook/phonbook.h"
#include "ui/session.h"
#include "ui/win_text.h"

std::string TfmMain::contactName(const std::string& number) const {
    if (!dialogs_.phoneBook) {
        return {};
    }
    return cp1251::toUtf8(dialogs_.phoneBook->book().nameOf(cp1251::fromUtf8(number)));
}

std::optional<std::vector<std::string>> TfmMain::textsWithNames(
    const Settings& settings, const std::string& text, const std::vector<std::string>& numbers) {
    std::function<std::string(std::string_view)> rewrite = [](std::string_view piece) {
        return std::string(piece);
    };
    // The editor's text is transliterated already: the names join it so.
    if (settings.Automatic) {
        std::string error;
        auto table = fileio::readLines(session_.data.file("trans.dat"), &error);
        if (!table) {
            reportFileError(error);
            return std::nullopt;
        }
        rewrite = [transliteration = TransliterationTable(*table)](std::string_view piece) {
            return transliteration.apply(piece);
        };
    }
    const std::string standIn = rewrite(cp1251::toUtf8(settings.NoNameText));
    gates::NamedTexts named = gates::namedTexts(
        text, numbers, [&](const std::string& number) { return rewrite(contactName(number)); },
        standIn);
    if (!named.unnamed.empty() &&
        !session_.reporter.ask(gates::unnamedQuestion(named.unnamed, standIn))) {
        return std::nullopt;
    }
    return std::move(named.texts);
}

void TfmMain::numbersChosen(const QStringList& numbers, bool adding) {
    std::vector<std::string> chosen;
    for (const QString& number : numbers) {
        chosen.push_back(toWin(number));
    }
    edTel->setText(fromWin(boxWithChosen(toWin(edTel->text()), chosen, adding)));
}
