/*
 * Drives the modem settings dialog as a user would, by key presses and clicks in the running
 * program. The fixture starts the program, reaches the dialog through the options window and
 * closes both again, and the tests then look at the live settings, the settings file, the refused
 * PIN mark or the text of the check. start() has to come first, since the dialog and options
 * pointers are null until then.
 */
#include "settings/modem.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/smsmain.h"
#include "gates/logic/modem_pin_mark.h"
#include "gates/logic/modem_session.h"
#include "gates/logic/modem_settings.h"
#include "servers/modem_simulator.h"
#include "settings/options.h"
#include "support/check_row.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/temp_folder.h"
#include "support/window_test.h"

namespace {

namespace own = gates::modem_settings;

class ModemDialog : public ::testing::Test {
protected:
    // May be called again after fixture.stop() for a second run, and fetches both pointers anew.
    // The controls are made before a test touches them, and the mark is moved into the test's own
    // folder.
    void start() {
        fixture.start();
        dialog = static_cast<TfmModem*>(fixture.program->gateDialog("modem"));
        dialog->ensureControls();
        dialog->setPinMarkPath(mark);
        options = fixture.program->fmOptions();
        options->ensureControls();
    }
    // Nests two modal loops: the options window runs, its modem button opens the dialog, and
    // inside acts on that. inside must end with a click that closes the dialog, or the click that
    // confirms the options is not reached.
    template <typename Inside>
    void throughOptions(Inside inside) {
        whileModal(
            *options, [&] { options->exec(); },
            [&] {
                whileModal(
                    *dialog, [&] { click(options->gateButton("modem")); }, inside);
                click(options->SpeedButton1);
            });
    }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Clears the field first so that the text replaces the old one. Real key events are used
    // because QLineEdit reports typing apart from text set by code.
    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, text);
    }
    void markRefused() { gates::modem::pinMarkAt(mark)->markRefused(); }

    // The order of the members matters: mark is built from marks, and the folder is destroyed
    // after the program that may use it.
    TempFolder marks;
    std::filesystem::path mark = marks.path() / "modem-pin-refused";
    ProgramFixture fixture;
    TfmOptions* options = nullptr;
    TfmModem* dialog = nullptr;
};

}  // namespace

TEST_F(ModemDialog, OkKeepsTheValuesForTheNextRunAndCancelPutsThemBack) {
    start();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Настройка модема"));
    EXPECT_EQ(options->gateButton("modem")->text(), QStringLiteral("настройка модема"));
    EXPECT_EQ(dialog->cbSpeed->currentText(), QStringLiteral("115200"));
    EXPECT_TRUE(dialog->cbReports->isChecked());
    EXPECT_EQ(dialog->cbValidity->currentText(), QStringLiteral("сутки"));
    EXPECT_EQ(dialog->edPin->echoMode(), QLineEdit::Password);
    throughOptions([&] {
        type(dialog->cbPort->lineEdit(), QStringLiteral("/dev/ttyACM0"));
        type(dialog->cbSpeed->lineEdit(), QStringLiteral("9600"));
        type(dialog->edPin, QStringLiteral("4321"));
        type(dialog->edCentre, QStringLiteral("+380672021111"));
        click(dialog->cbReports);
        dialog->cbValidity->setCurrentIndex(4);
        click(dialog->SpeedButton1);
    });
    // The second visit changes the port and the PIN and cancels, so the checks below must still
    // find the values of the first.
    throughOptions([&] {
        type(dialog->cbPort->lineEdit(), QStringLiteral("/dev/other"));
        type(dialog->edPin, QStringLiteral("0000"));
        click(dialog->SpeedButton2);
    });
    Settings live = fixture.program->fmMain()->currentSettings();
    EXPECT_EQ(ownText(live, own::kPort), "/dev/ttyACM0");
    EXPECT_EQ(ownValue(live, own::kSpeed).number, 9600u);
    EXPECT_EQ(ownText(live, own::kPin), "4321");
    EXPECT_EQ(ownText(live, own::kCentre), "+380672021111");
    EXPECT_EQ(ownValue(live, own::kReports).number, 0u);
    EXPECT_EQ(ownValue(live, own::kValidity).number, 4u);
    // Item 4 becomes 0xAD, which is 173; in the SMS validity scale values from 168 to 196 mean the
    // value less 166 in days, here 7.
    EXPECT_EQ(gates::modem::accessOf(live, nullptr).validity, 0xAD) << "a week";
    // The file is read only after the main window has closed, which is when the settings are
    // written.
    fixture.program->fmMain()->close();
    const std::string file = fixture.readSettings();
    EXPECT_EQ(file.find("4321"), std::string::npos) << "the PIN is sealed";
    EXPECT_NE(file.find("\"ModemPin\"=hex:"), std::string::npos);
    fixture.stop();

    start();
    EXPECT_EQ(dialog->cbPort->currentText(), QStringLiteral("/dev/ttyACM0"));
    EXPECT_EQ(dialog->cbSpeed->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(dialog->edPin->text(), QStringLiteral("4321"));
    EXPECT_FALSE(dialog->cbReports->isChecked());
    EXPECT_EQ(dialog->cbValidity->currentText(), QStringLiteral("неделя"));
}

// Three visits in turn: OK with another field changed, a new PIN cancelled, and a new PIN
// confirmed. Only the last may remove the mark file.
TEST_F(ModemDialog, OnlyANewPinTypedLiftsTheMarkOfARefusedOne) {
    start();
    markRefused();
    throughOptions([&] {
        type(dialog->edCentre, QStringLiteral("+380672021111"));
        click(dialog->SpeedButton1);
    });
    EXPECT_TRUE(std::filesystem::exists(mark));
    throughOptions([&] {
        type(dialog->edPin, QStringLiteral("1111"));
        click(dialog->SpeedButton2);
    });
    EXPECT_TRUE(std::filesystem::exists(mark)) << "cancelled";
    throughOptions([&] {
        type(dialog->edPin, QStringLiteral("1111"));
        click(dialog->SpeedButton1);
    });
    EXPECT_FALSE(std::filesystem::exists(mark));
}

TEST_F(ModemDialog, CheckSaysWhatAnsweredWithoutBlockingTheWindow) {
    ModemSimulator modem(ModemSimulator::willing());
    start();
    // Shown without exec(), so the test goes on and can type a port and run the check itself.
    dialog->show();
    type(dialog->cbPort->lineEdit(), QString::fromStdString(modem.path()));
    EXPECT_EQ(runCheck(*dialog), QStringLiteral("Модем отвечает: Parlino Test Modem\n"
                                                "SIM-карта готова\n"
                                                "Модем зарегистрирован в сети: домашняя сеть\n"
                                                "Уровень сигнала: 20 из 31"));
    type(dialog->cbPort->lineEdit(), QStringLiteral("/dev/parlino-no-such-modem"));
    EXPECT_TRUE(
        runCheck(*dialog).startsWith(QStringLiteral("Порт /dev/parlino-no-such-modem не найден")));
}
