/*
 * Checks the translations at three levels: the .ts files, the lookup of single messages, and the
 * running windows. The file test has the update script refresh a copy of each .ts file and then
 * reads it for entries that are unfinished, empty or equal to their source. The message test
 * compares composed Russian texts with their expected English and Ukrainian. The window tests put
 * an InLanguage guard in place first and start the program after it, because captions follow the
 * language in force at the start. The last test goes through a choice in the options, a close and
 * a second start.
 */
#include "translations/translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <filesystem>

#include "app/smsmain.h"
#include "common/composed.h"
#include "net/logic/serial_advice.h"
#include "phonebook/logic/contact_import.h"
#include "settings/logic/settings_io.h"
#include "settings/options.h"
#include "support/in_language.h"
#include "support/modal.h"
#include "support/program_fixture.h"
#include "support/temp_folder.h"
#include "ui/flat_button.h"
#include "ui/message_box_reporter.h"

namespace {

// A translation may equal its source only for these, the same in every language,
// and for a text of markers and signs alone.
const QStringList kKeptNames = {QStringLiteral("Email"), QStringLiteral("SMTP"),
                                QStringLiteral("Ok"), QStringLiteral("SMS")};
// Ukrainian words spelt as the Russian ones.
const QStringList kSameInUkrainian = {
    QStringLiteral("Телефон"),      QStringLiteral("Оператор"),
    QStringLiteral("Тема"),         QStringLiteral("Порт"),
    QStringLiteral("Пароль"),       QStringLiteral("Шлюз Kyivstar, UMS, Well-Com, Golden Telekom"),
    QStringLiteral("Вести журнал"), QStringLiteral("доставлено"),
    QStringLiteral("Доставлено"),   QStringLiteral("Не доставлено: %1"),
    QStringLiteral("Шлюз"),         QStringLiteral("Результат"),
    QStringLiteral("Доставка"),     QStringLiteral("Журнал")};

// Counts a letter of any script. A text such as "%1: %2" has none, so it may equal its source
// without being reported as untranslated.
bool hasLetters(const QString& text) {
    return text.contains(QRegularExpression(QStringLiteral("\\p{L}")));
}

// What is wrong with one .ts file, each fault on a line.
QStringList faultsOf(const QString& file, const QStringList& same) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        // Returned as a fault, so that the caller's check for an empty list fails instead of
        // passing on a file that was never read.
        return {file + QStringLiteral(": not readable")};
    }
    QStringList faults;
    QXmlStreamReader xml(&in);
    // Both outlive a turn of the loop: in a .ts file the context's name comes before its messages
    // and the source before its translation, so a fault found at the translation can name the two.
    QString context;
    QString source;
    while (!xml.atEnd()) {
        // Only opening tags matter here; closing tags, white space and comments are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Taken before the text is read, because readElementText moves the reader on to the
            // closing tag, where the attributes are gone.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // A counted text holds its plural forms, run together here.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            const QString where = context + QStringLiteral(" \"") + source + QStringLiteral("\"");
            // The type is looked at first, so an unfinished entry with no text is reported once,
            // by its type. A finished entry carries no type, so whatever stands there is a fault.
            if (!type.isEmpty()) {
                faults << where + QStringLiteral(": ") + type;
            } else if (text.isEmpty()) {
                faults << where + QStringLiteral(": empty");
            } else if (text == source && hasLetters(text) && !kKeptNames.contains(text) &&
                       !same.contains(text)) {
                faults << where + QStringLiteral(": not translated");
            }
        }
    }
    // A parse error also ends the loop above. Without this check a file cut short would be judged
    // by the part before the break and could pass.
    if (xml.hasError()) {
        faults << file + QStringLiteral(": ") + xml.errorString();
    }
    return faults;
}

// The translations as lupdate brings them up to the sources: a text marked
// since and not translated comes in unfinished, one gone stays obsolete.
TEST(Translations, EveryMarkedTextIsTranslatedAndNoneIsLeftOver) {
    // The script works on copies in here, so a test run leaves the translations in the source tree
    // as they are.
    TempFolder folder;
    for (const char* language : {"en", "uk"}) {
        const auto name = std::string("parlino_") + language + ".ts";
        const auto copy = folder.path() / name;
        std::filesystem::copy_file(
            std::filesystem::path(PARLINO_SOURCE_DIR) / "translations" / name, copy);
        QProcess lupdate;
        // The tool's path is added to the inherited environment instead of replacing it, so the
        // script still finds PATH and the rest.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUPDATE"), QStringLiteral(PARLINO_LUPDATE));
        lupdate.setProcessEnvironment(env);
        lupdate.start(QStringLiteral(PARLINO_SOURCE_DIR "/scripts/update_translations.sh"),
                      {QString::fromStdString(copy.string())});
        // False when the script did not start or ran past a minute. It is asserted before the exit
        // code, which means something only once the process has finished.
        ASSERT_TRUE(lupdate.waitForFinished(60000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        // Only Ukrainian gets the list of shared spellings. In English a text with letters that
        // equals its Russian source is a fault unless it is one of the kept names.
        const QStringList faults =
            faultsOf(QString::fromStdString(copy.string()),
                     std::string(language) == "uk" ? kSameInUkrainian : QStringList());
        EXPECT_TRUE(faults.isEmpty()) << name << ":\n" << faults.join('\n').toStdString();
    }
}

// One Russian text with what it must become in each language. The Russian is a std::string because
// many of the rows are built at run time; the other two point at literals.
struct Message {
    std::string russian;
    const char* english;
    const char* ukrainian;
};

// Messages of the plain layer, whole and put together from pieces.
TEST(Translations, APlainMessageIsTranslatedWithItsPieces) {
    contact_import::Summary summary;
    summary.added = 2;
    summary.unreadable = 1;
    summary.firstUnreadableLine = 7;
    // The rows cover the ways a text can be put together. Some are found whole, and some are a
    // pattern with pieces. A piece may be a known text itself, as "на диске нет места" is, or a
    // pattern again, as in the joined delivery states, where "Не доставлено: NO_SERVICE" sits two
    // levels down. The path "/tmp/Отправлено 1 из 2" must stay Russian, since a pattern has to
    // match the whole piece and not its tail. The day 2026-01-05 changes its form, and "Ответ
    // сервера: 550" comes back unchanged.
    const std::vector<Message> messages = {
        {settings_io::kPassNotSaved,
         "The proxy server password was not saved: the key that protects it is out of reach",
         "Пароль проксі-сервера не збережено: ключ для його захисту недоступний"},
        {composed::fill(composed::kProgress, {"2", "5"}), "Sent 2 of 5", "Надіслано 2 з 5"},
        {composed::fill(composed::kAboutFile,
                        {"Не удается записать файл", "/tmp/Отправлено 1 из 2", "No space"}),
         "Cannot write the file “/tmp/Отправлено 1 из 2”: No space",
         "Не вдається записати файл «/tmp/Отправлено 1 из 2»: No space"},
        {"Сервер отказал во входе: 535 Сервер отказал",
         "The server refused the sign-in: 535 Сервер отказал",
         "Сервер відмовив у вході: 535 Сервер отказал"},
        {contact_import::summaryReport(summary).text,
         "Contact import finished.\nAdded: 2.\nAlready in the book: 0.\nDid not fit (the book "
         "holds at most 99 contacts): 0.\nCould not be read: 1 (the first such record is on "
         "line 7).",
         "Імпорт контактів завершено.\nДодано: 2.\nВже були в книзі: 0.\nНе вмістилося (у книзі "
         "не більше 99 контактів): 0.\nНе вдалося прочитати: 1 (перший такий запис — у рядку "
         "7)."},
        {contact_import::summaryReport({.added = 1,
                                        .headerless = true,
                                        .longNumbers = 1,
                                        .firstLongNumber = "Call Centre",
                                        .lossyNames = 1,
                                        .firstLossyName = "Zoë 李",
                                        .extensionsDropped = 2,
                                        .firstExtensionDropped = "Office"})
             .text,
         "Contact import finished.\nAdded: 1.\nAlready in the book: 0.\nDid not fit (the book "
         "holds at most 99 contacts): 0.\nCould not be read: 0.\nThe file had no header row: its "
         "columns were taken by what they hold.\nNot added for a number longer than 30 characters: "
         "1 (the first such contact is “Call Centre”).\nNames whose letters outside Windows-1251 "
         "were replaced with “?”: 1 (the first is “Zoë 李”).\nExtensions left out (the book does "
         "not keep them): 2 (the first with “Office”).",
         "Імпорт контактів завершено.\nДодано: 1.\nВже були в книзі: 0.\nНе вмістилося (у книзі "
         "не більше 99 контактів): 0.\nНе вдалося прочитати: 0.\nУ файлі не було рядка "
         "заголовків: стовпці визначено за тим, що в них записано.\nНе додано, номер довший за "
         "30 знаків: 1 (перший такий контакт — «Call Centre»).\nІмена, в яких літери поза "
         "кодуванням Windows-1251 замінено на «?»: 1 (перше — «Zoë 李»).\nДодаткові номери "
         "відкинуто (книга їх не зберігає): 2 (перший — у «Office»)."},
        {composed::fill(composed::kStatesAnd,
                        {composed::fill(composed::kRecipientsInState, {"Доставлено", "3", "5"}),
                         composed::fill(composed::kRecipientsInState,
                                        {"Не доставлено: NO_SERVICE", "1", "5"})}),
         "Delivered (3 of 5); Not delivered: NO_SERVICE (1 of 5)",
         "Доставлено (3 з 5); Не доставлено: NO_SERVICE (1 з 5)"},
        {"Ответ сервера: 550", "Ответ сервера: 550", "Ответ сервера: 550"},
        {composed::fill(composed::kGatewayClosedSince, {"2026-01-05"}),
         "The operator's gateway has been closed since 5 Jan 2026",
         "Шлюз оператора закрито з 5 січ. 2026"},
        {composed::fill(composed::kJournalNotOpened, {"/tmp/Журнал 1", "на диске нет места"}),
         "The journal “/tmp/Журнал 1” was not opened: the disk is full",
         "Журнал «/tmp/Журнал 1» не відкрито: на диску немає місця"},
        {net::modemManagerAdvice("/dev/ttyUSB2", 0x12d1, 0x1506),
         "Port /dev/ttyUSB2 is in use by the ModemManager service, and the program does not work "
         "with it. To let the program have the modem, give its device the udev property "
         "ID_MM_DEVICE_IGNORE, or stop the service (sudo systemctl stop ModemManager). The rule "
         "line for the file /etc/udev/rules.d/99-parlino-modem.rules (then plug the modem in "
         "again): ATTRS{idVendor}==\"12d1\", ATTRS{idProduct}==\"1506\", "
         "ENV{ID_MM_DEVICE_IGNORE}=\"1\"",
         "Порт /dev/ttyUSB2 зайнятий службою ModemManager, і програма з ним не працює. Щоб "
         "віддати модем програмі, задайте його пристрою властивість udev ID_MM_DEVICE_IGNORE або "
         "зупиніть службу (sudo systemctl stop ModemManager). Рядок правила для файлу "
         "/etc/udev/rules.d/99-parlino-modem.rules (потім перепідключіть модем): "
         "ATTRS{idVendor}==\"12d1\", ATTRS{idProduct}==\"1506\", "
         "ENV{ID_MM_DEVICE_IGNORE}=\"1\""},
    };
    // Each language is paired with a pointer to the member that holds its expected text, so
    // m.*pick reads the right column and one loop serves both.
    for (const auto& [language, pick] :
         {std::pair{"en", &Message::english}, std::pair{"uk", &Message::ukrainian}}) {
        InLanguage in(language);
        for (const Message& m : messages) {
            EXPECT_EQ(translations::message(m.russian).toStdString(), m.*pick) << language;
        }
    }
    // Both guards are gone by now and the Russian comes back as written, so a language lasts no
    // longer than its guard.
    EXPECT_EQ(translations::message(settings_io::kPassNotSaved).toStdString(),
              settings_io::kPassNotSaved);
}

// What one language must show: the send button, the text and title of a warning box, the title of
// the save dialog, and the kind of a folder.
struct Shown {
    const char* language;
    const char* send;
    const char* box;
    const char* boxTitle;
    const char* saveAs;
    const char* folder;  // the kind of a folder in the file dialog's list
};

// Runs its test once for each Shown in the list below; it needs no set-up of its own.
class WindowsIn : public ::testing::TestWithParam<Shown> {};

// The windows' own captions, a message box of the plain layer's and Qt's own file dialog.
TEST_P(WindowsIn, TheProgramAndQtSpeakTheLanguage) {
    const Shown& shown = GetParam();
    // Stands before the fixture, because the windows take their captions as the program starts. A
    // guard made later would leave them in the former language.
    InLanguage in(shown.language);
    ProgramFixture fixture;
    fixture.start();
    TfmMain* main = fixture.program->fmMain();
    main->show();
    EXPECT_EQ(main->sbSend->text().toStdString(), shown.send);

    MessageBoxReporter reporter;
    reporter.setOwner(main);
    bool seen = false;
    // The check has to be waiting before the warning is raised: the zero timer fires in the event
    // loop that runs while the box is open, and done() ends that loop.
    QTimer::singleShot(0, main, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->text().toStdString(), shown.box);
        EXPECT_EQ(box->windowTitle().toStdString(), shown.boxTitle);
        box->done(QMessageBox::Ok);
    });
    // A text of the plain layer goes in as Russian, so the box also shows that the reporter
    // translates on its way to the screen.
    reporter.warning(settings_io::kSmtpPassNotSaved);
    EXPECT_TRUE(seen);

    QFileDialog* save = main->sdSave();
    // A native dialog would bring the desktop's own words, which do not depend on the translators
    // installed here.
    save->setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(save->windowTitle().toStdString(), shown.saveAs);

    // Qt's own texts that its translations lack come from the program's.
    TempFolder folder;
    // A folder with a known name gives the file dialog one entry whose kind can be read.
    std::filesystem::create_directory(folder.path() / "sub");
    QFileDialog open(main);
    open.setOption(QFileDialog::DontUseNativeDialog);
    // The model is a child of Qt's own dialog and not of a native one, which is why the option is
    // set before the search.
    auto* files = open.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    const QString path = QString::fromStdString(folder.path().string());
    open.setDirectory(path);
    // Column 2 of QFileSystemModel is the kind of the entry, after the name and the size.
    const QModelIndex sub = files->index(path + QStringLiteral("/sub"), 2);
    // The model gathers file details on another thread, so the kind may be empty at first.
    // qWaitFor keeps the event loop running until it arrives or the wait runs out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !files->data(sub).toString().isEmpty(); }));
    EXPECT_EQ(files->data(sub).toString().toStdString(), shown.folder);
}

// The last argument names each run by its language, so a failure reads
// "Languages/WindowsIn.TheProgramAndQtSpeakTheLanguage/uk" and not by a bare index. Russian is in
// the list although it is the source language, because Qt's own dialog still has to be translated
// into it.
INSTANTIATE_TEST_SUITE_P(
    Languages, WindowsIn,
    ::testing::Values(
        Shown{"ru", "Отправить", "Пароль SMTP-сервера не сохранён: ключ для его защиты недоступен",
              "Ошибка", "Сохранить как", "Папка"},
        Shown{"en", "Send",
              "The SMTP server password was not saved: the key that protects it is out of reach",
              "Error", "Save As", "Folder"},
        Shown{"uk", "Надіслати",
              "Пароль SMTP-сервера не збережено: ключ для його захисту недоступний", "Помилка",
              "Зберегти як", "Тека"}),
    [](const auto& info) { return std::string(info.param.language); });

// The journal's days count by each language's plural forms.
TEST(Translations, TheJournalDaysCountInTheLanguage) {
    // The first item is a word and the others are a number with its noun. In Russian and Ukrainian
    // 7, 30, 90 and 365 all take the form for many, "дней" and "днів".
    for (const auto& [language, shown] :
         {std::pair{"ru", QStringList{"всегда", "7 дней", "30 дней", "90 дней", "365 дней"}},
          std::pair{"en", QStringList{"always", "7 days", "30 days", "90 days", "365 days"}},
          std::pair{"uk", QStringList{"завжди", "7 днів", "30 днів", "90 днів", "365 днів"}}}) {
        InLanguage in(language);
        // A new program for each language, started under the guard, so that no caption is left
        // from the language before.
        ProgramFixture fixture;
        fixture.start();
        TfmOptions* options = fixture.program->fmOptions();
        // Builds the dialog's controls without showing it; until then there is no list to read.
        options->ensureControls();
        QStringList items;
        for (int i = 0; i < options->cbJournalDays->count(); ++i) {
            items << options->cbJournalDays->itemText(i);
        }
        // Whole lists are compared, so a missing, extra or misplaced item fails as well as a wrong
        // word.
        EXPECT_EQ(items, shown) << language;
    }
}

// The choice is written at close and takes effect only at the next start.
TEST(Translations, TheLanguageChosenInOptionsSpeaksFromTheNextStart) {
    // A known language to begin with, so that the Russian caption expected below does not depend
    // on the desktop.
    InLanguage in("ru");
    ProgramFixture fixture;
    fixture.start();
    TfmMain* main = fixture.program->fmMain();
    main->show();
    TfmOptions* options = fixture.program->fmOptions();
    // The click opens the options as a modal dialog and does not return until it closes. The
    // choice therefore goes in as a second function, run while the dialog is up.
    whileModal(
        *options, [&] { QTest::mouseClick(main->sbOptions, Qt::LeftButton); },
        [&] {
            // Index 2 is Ukrainian; the same number is looked for in the settings after the close.
            options->cbLanguage->setCurrentIndex(2);
            QTest::mouseClick(options->SpeedButton1, Qt::LeftButton);
        });
    EXPECT_EQ(main->sbSend->text(), QStringLiteral("Отправить"));
    // The settings are read only after the close, since that is when the choice is written.
    main->close();
    EXPECT_NE(fixture.readSettings().find("\"Language\"=dword:00000002"), std::string::npos)
        << fixture.readSettings();
    fixture.stop();

    // Has to come between the stop and the next start: it reads the stored choice and installs its
    // translators, and the windows built afterwards take their captions from them.
    translations::installChosen(fixture.store.open());
    fixture.start();
    EXPECT_EQ(fixture.program->fmMain()->sbSend->text(), QStringLiteral("Надіслати"));
    // The list must show the stored language too, and not only the captions, or the next visit to
    // the options would start from a wrong choice.
    fixture.program->fmOptions()->ensureControls();
    EXPECT_EQ(fixture.program->fmOptions()->cbLanguage->currentText(),
              QStringLiteral("Українська"));
}

}  // namespace
