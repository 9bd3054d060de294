/*
 * Drives the provider dialog with simulated clicks and keystrokes and checks what it shows, what
 * it keeps and what reaches the settings file. Each test calls start(), which runs the program and
 * looks up the dialogs. Tests of what shows work on the dialog directly, while the test of Ok and
 * Cancel goes through the Options dialog. Closing the main window writes the settings, so the file
 * is read only after that, and a second start() shows what the next run makes of it.
 */
#include "settings/provider.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/smsmain.h"
#include "gates/logic/provider_settings.h"
#include "settings/options.h"
#include "support/in_language.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/window_test.h"
#include "ui/win_text.h"

namespace {

namespace own = gates::provider_settings;

class ProviderDialog : public ::testing::Test {
protected:
    // Called by each test rather than by a SetUp, so that a test can first set the language or
    // write a description file. A second call after fixture.stop() looks both pointers up again.
    // ensureControls() comes before any use of the controls.
    void start() {
        fixture.start();
        dialog = static_cast<TfmProvider*>(fixture.program->gateDialog("provider"));
        dialog->ensureControls();
        options = fixture.program->fmOptions();
        options->ensureControls();
    }
    // Opens the dialog by the Options dialog's "настройка провайдера", as the user does.
    template <typename Inside>
    void throughOptions(Inside inside) {
        // Two modal loops, one inside the other: the Options dialog runs, and while it is up its
        // button opens the provider dialog, where inside runs. Each caller's inside ends with a
        // click on SpeedButton1 or SpeedButton2, which closes the provider dialog; only then is
        // Options closed with its own Ok.
        whileModal(
            *options, [&] { options->exec(); },
            [&] {
                whileModal(
                    *dialog, [&] { click(options->gateButton("provider")); }, inside);
                click(options->SpeedButton1);
            });
    }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Clears the box by keys before typing, so the old text never mixes with the new, and an empty
    // text leaves the box empty.
    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, text);
    }
    // findData gives -1 for a name that is not offered, which leaves the combo box with nothing
    // selected.
    void choose(const QString& provider) {
        dialog->cbProvider->setCurrentIndex(dialog->cbProvider->findData(provider));
    }
    // The captions of the rows that show, top to bottom.
    QStringList shownCaptions() const {
        QStringList captions;
        for (QLabel* label : {dialog->lbServer, dialog->lbAccount, dialog->lbToken,
                              dialog->lbSender, dialog->lbCaFile}) {
            // isHidden() tells whether the label itself was hidden, whatever the state of its
            // window.
            if (!label->isHidden()) {
                captions << label->text();
            }
        }
        return captions;
    }

    ProgramFixture fixture;
    TfmOptions* options = nullptr;
    TfmProvider* dialog = nullptr;
};

TEST_F(ProviderDialog, EachProviderShowsTheFieldsItsDescriptionAsksFor) {
    start();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Настройка провайдера"));
    EXPECT_EQ(options->gateButton("provider")->text(), QStringLiteral("настройка провайдера"));
    QStringList titles;
    for (int i = 0; i < dialog->cbProvider->count(); ++i) {
        titles << dialog->cbProvider->itemText(i);
    }
    // The whole list is compared, so a provider added, renamed or moved must be changed here too;
    // the count of 4 in the last test follows it.
    EXPECT_EQ(titles, (QStringList{"Kannel (свой SMS-сервер, sendsms)", "SMS.ru", "Twilio",
                                   "Vonage (Nexmo) SMS"}));
    struct Case {
        const char* provider;
        QStringList captions;
        QString token;
    };
    // Each case shows fewer rows than the one before: kannel five, twilio four without the server,
    // smsru three without the account as well. Going through them in this order checks that rows
    // left over from the previous provider are hidden.
    const Case cases[] = {
        {"kannel",
         {"Адрес сервера", "Пользователь", "Пароль", "Отправитель", "Файл сертификатов"},
         "Пароль"},
        {"twilio",
         {"Account SID", "Auth Token", "Номер отправителя (From)", "Файл сертификатов"},
         "Auth Token"},
        {"smsru", {"api_id", "Отправитель", "Файл сертификатов"}, "api_id"},
    };
    dialog->show();
    for (const auto& c : cases) {
        choose(c.provider);
        EXPECT_EQ(shownCaptions(), c.captions) << c.provider;
        // A screen reader names each box by the caption it shows now.
        EXPECT_EQ(dialog->edToken->accessibleName(), c.token) << c.provider;
    }
    EXPECT_EQ(dialog->edToken->echoMode(), QLineEdit::Password);
}

// A shipped description's captions speak the user's language; a user's own
// description's stay as written.
TEST_F(ProviderDialog, TheCaptionsTheProgramKnowsAreTranslated) {
    // Comes before start(), so that the program starts in English.
    InLanguage english("en");
    start();
    dialog->show();
    choose("kannel");
    EXPECT_EQ(shownCaptions(),
              (QStringList{"Server address", "User", "Password", "Sender", "Certificates file"}));
    EXPECT_EQ(dialog->edToken->accessibleName(), QStringLiteral("Password"));
    choose("twilio");
    EXPECT_EQ(shownCaptions(), (QStringList{"Account SID", "Auth Token", "Sender number (From)",
                                            "Certificates file"}));
}

// Plain HTTP only where the description allows it, and then with a warning.
TEST_F(ProviderDialog, APlainHttpServerShowsItsWarning) {
    start();
    dialog->show();
    choose("kannel");
    type(dialog->edServer, QStringLiteral("http://192.168.1.10:13013"));
    EXPECT_FALSE(dialog->lbPlainHttp->isHidden());
    type(dialog->edServer, QStringLiteral("https://sms.example.org"));
    EXPECT_TRUE(dialog->lbPlainHttp->isHidden());
    // The scheme counts in capitals too.
    type(dialog->edServer, QStringLiteral("HTTP://192.168.1.10"));
    EXPECT_FALSE(dialog->lbPlainHttp->isHidden());
    // The last address typed was plain HTTP, so here the warning must go because of the change of
    // provider, with no new text typed.
    choose("twilio");
    EXPECT_TRUE(dialog->lbPlainHttp->isHidden());
}

TEST_F(ProviderDialog, OkKeepsTheValuesWithTheTokenSealedAndCancelPutsThemBack) {
    start();
    throughOptions([&] {
        choose("kannel");
        type(dialog->edServer, QStringLiteral("http://10.0.0.5:13013"));
        type(dialog->edAccount, QStringLiteral("shop"));
        type(dialog->edToken, QStringLiteral("Ключ-7"));
        type(dialog->edSender, QStringLiteral("Магазин"));
        click(dialog->SpeedButton1);
    });
    // The second visit changes the provider and the account and is cancelled, so the settings
    // below must still hold kannel and "shop" from the first.
    throughOptions([&] {
        choose("twilio");
        type(dialog->edAccount, QStringLiteral("AC9"));
        click(dialog->SpeedButton2);
    });
    const Settings live = fixture.program->fmMain()->currentSettings();
    EXPECT_EQ(ownText(live, own::kName), "kannel");
    EXPECT_EQ(ownText(live, own::kAccount), "shop");
    EXPECT_EQ(ownText(live, own::kSender), toWin(QStringLiteral("Магазин")));
    fixture.program->fmMain()->close();
    EXPECT_TRUE(fixture.reporter.reports.empty());
    const std::string file = fixture.readSettings();
    EXPECT_NE(file.find("\"ProviderName\"=\"kannel\""), std::string::npos);
    EXPECT_NE(file.find("\"ProviderToken\"=hex:"), std::string::npos);
    // Looked for in the Windows encoding, the one the settings hold text in, as the sender above
    // shows.
    EXPECT_EQ(file.find(toWin(QStringLiteral("Ключ-7"))), std::string::npos);
    fixture.stop();

    // The token shown in the new run proves that the sealed value can be opened again, not merely
    // that it was hidden.
    start();
    EXPECT_EQ(dialog->cbProvider->currentData().toString(), QStringLiteral("kannel"));
    EXPECT_EQ(dialog->edServer->text(), QStringLiteral("http://10.0.0.5:13013"));
    EXPECT_EQ(dialog->edToken->text(), QStringLiteral("Ключ-7"));
    EXPECT_EQ(dialog->edSender->text(), QStringLiteral("Магазин"));
}

// A description file that cannot be used is named once at start-up, and the
// others are still offered.
TEST_F(ProviderDialog, ABadDescriptionIsToldAtStartAndLeftOut) {
    // Must be written before start(), since descriptions are read at start-up. The text breaks off
    // after the key, so it does not parse.
    fixture.writeData("providers/broken.json", "{\"title\": ");
    start();
    // An ASSERT, because the next check indexes the first report.
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_EQ(fixture.reporter.reports[0].text,
              "Описания провайдеров пропущены:\n" +
                  fixture.dataFile("providers/broken.json").string() + ": это не JSON");
    EXPECT_EQ(dialog->cbProvider->findData(QStringLiteral("broken")), -1);
    EXPECT_EQ(dialog->cbProvider->count(), 4);
}

}  // namespace
