/*
 * Turns the program's Russian texts into the language installed and writes dates in it. install()
 * replaces the set of Qt translators and the default locale, and the lookups and date functions
 * read that shared state, so it has to run before texts are asked for. A message is looked up
 * whole, then line by line, then against the composed patterns, and its pieces go through the same
 * steps again. A text that nothing matches comes back as it was, which keeps a server's own words
 * intact.
 */
#include "translations/translations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>
#include <vector>

#include "common/composed.h"
#include "settings/logic/settings_io.h"

namespace translations {
namespace {

// The context under which the .ts files must hold these texts; an entry under another name is not
// found.
constexpr const char* kContext = "Messages";

// The program's and Qt's, held for the run.
std::vector<std::unique_ptr<QTranslator>>& installed() {
    // Qt keeps plain pointers to the translators, so each has its own allocation and stays in
    // place when the vector grows.
    static std::vector<std::unique_ptr<QTranslator>> all;
    return all;
}

// A file that does not load is passed over, and its texts then show in their source language.
// Installing does not hand over ownership, so the translator is kept in the list.
void load(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(name, folder)) {
        QCoreApplication::installTranslator(translator.get());
        installed().push_back(std::move(translator));
    }
}

// The pattern as an expression whose groups take its pieces, with the numbers of those pieces.
QRegularExpression expressionOf(const QString& pattern, std::vector<int>& numbers) {
    static const QRegularExpression piece(QStringLiteral("%([1-9])"));
    // The fixed parts are escaped, so a bracket or a full stop matches itself, and the anchors
    // make the pattern cover the whole text. The numbers follow the order of the groups: "%2: %1"
    // gives {2, 1}, so the first group is piece 2.
    QString expression = QStringLiteral("^");
    qsizetype from = 0;
    for (auto match = piece.globalMatch(pattern); match.hasNext();) {
        const auto found = match.next();
        expression += QRegularExpression::escape(pattern.mid(from, found.capturedStart() - from));
        expression += QStringLiteral("(.*?)");
        numbers.push_back(found.captured(1).toInt());
        from = found.capturedEnd();
    }
    expression += QRegularExpression::escape(pattern.mid(from)) + QStringLiteral("$");
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

// The patterns, each made into its expression once: compiling them costs far
// more than matching.
struct Pattern {
    const char* text;
    QRegularExpression expression;
    std::vector<int> numbers;
};

const std::vector<Pattern>& compiledPatterns() {
    static const std::vector<Pattern> compiled = [] {
        std::vector<Pattern> out;
        for (const char* pattern : composed::patterns()) {
            std::vector<int> numbers;
            QRegularExpression expression = expressionOf(QString::fromUtf8(pattern), numbers);
            out.push_back({pattern, std::move(expression), std::move(numbers)});
        }
        return out;
    }();
    return compiled;
}

QString translatedText(const QString& text) {
    // Ends the recursion for blank lines and empty pieces.
    if (text.isEmpty()) {
        return text;
    }
    const QByteArray source = text.toUtf8();
    const QString whole = QCoreApplication::translate(kContext, source.constData());
    // An equal text means no entry, or one that matches its source; both go on to the steps below.
    if (whole != text) {
        return whole;
    }
    // Comes after the whole lookup, so an entry that itself spans several lines is used before the
    // text is split.
    if (text.contains(QLatin1Char('\n'))) {
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            line = translatedText(line);
        }
        return lines.join(QLatin1Char('\n'));
    }
    // The first match wins, so the order of the patterns decides between two that fit the same
    // text.
    for (const Pattern& pattern : compiledPatterns()) {
        const std::vector<int>& numbers = pattern.numbers;
        const auto match = pattern.expression.match(text);
        if (!match.hasMatch()) {
            continue;
        }
        QString out = QCoreApplication::translate(kContext, pattern.text);
        // Ten places let the digits 1 to 9 serve as indexes; place 0 stays unused.
        std::vector<QString> pieces(10);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const QString captured = match.captured(static_cast<int>(i) + 1);
            // Ten characters that parse as a date make a day: "2026-01-05" becomes "5 Jan 2026" in
            // English. Other pieces are translated in turn.
            const QDate day =
                captured.size() == 10 ? QDate::fromString(captured, Qt::ISODate) : QDate();
            pieces[static_cast<std::size_t>(numbers[i])] =
                day.isValid() ? shownDay(day) : translatedText(captured);
        }
        // One pass, so that a piece holding "%2" stays as it is.
        static const QRegularExpression piece(QStringLiteral("%([1-9])"));
        QString filled;
        qsizetype from = 0;
        for (auto it = piece.globalMatch(out); it.hasNext();) {
            const auto found = it.next();
            filled += out.mid(from, found.capturedStart() - from);
            filled += pieces[static_cast<std::size_t>(found.captured(1).toInt())];
            from = found.capturedEnd();
        }
        return filled + out.mid(from);
    }
    return text;
}

}  // namespace

QString startLanguage(LanguageChoice stored) {
    std::vector<std::string> desktop;
    for (const QString& tag : QLocale::system().uiLanguages()) {
        desktop.push_back(tag.toStdString());
    }
    return QString::fromStdString(language::chosen(stored, desktop));
}

void install(const QString& language) {
    // Taken out of the application before clear() destroys them.
    for (const auto& translator : installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    installed().clear();
    // Russian is the program's own; Qt's own texts are English.
    if (language != QLatin1String("ru")) {
        load(QStringLiteral("parlino_") + language, QStringLiteral(":/i18n"));
    }
    // So "uk" loads three files, "ru" the two for Qt, and "en" only the program's.
    if (language != QLatin1String("en")) {
        load(QStringLiteral("qtbase_") + language,
             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // Loaded after qtbase because Qt asks the latest translator first.
        load(QStringLiteral("qtbase_extra_") + language, QStringLiteral(":/i18n"));
    }
    // The date functions below use this default for their month names.
    QLocale::setDefault(QLocale(language));
}

void installChosen(const RegKey& key) {
    install(startLanguage(settings_io::readLanguage(key)));
}

QString message(const std::string& text) {
    return translatedText(QString::fromStdString(text));
}

// The month by its short name, in every language: the short numeric form of
// one language is another's different day.
QString shownTime(qint64 secondsSinceEpoch) {
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toLocalTime(),
                              QStringLiteral("d MMM yyyy HH:mm"));
}

QString shownDay(QDate day) {
    return QLocale().toString(day, QStringLiteral("d MMM yyyy"));
}

}  // namespace translations
