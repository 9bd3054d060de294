#include "settings/options.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <ostream>

#include "app/smsmain.h"
#include "common/file_io.h"
#include "gates/logic/gate_table.h"
#include "settings/logic/host_list.h"
#include "settings/proxy.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/settings_file.h"
#include "support/stored_values.h"
#include "support/window_test.h"
#include "ui/radio_group.h"
#include "ui/status_bar.h"
#include "ui/win_text.h"

namespace {

// What the dialog shows when no stored value replaces it. Several tests use these to tell "nothing
// was read" from "an empty value was read".
const QString kDesignHost = QStringLiteral("localhost");
const QString kDesignEmail = QStringLiteral("user@example.com");

// The rows the dialog's places below are measured for, taken from the
// table by name: a row added to it leaves them as they are.
std::span<const gates::GateRow> todaysRows() {
    static const std::vector<gates::GateRow> rows = [] {
        std::vector<gates::GateRow> kept;
        for (const char* name : {"email", "kyivstar", "orbis", "phone"}) {
            kept.push_back(*gates::rowNamed(gates::gateTable(), name));
        }
        return kept;
    }();
    return rows;
}

class OptionsDialog : public WindowTest<&Program::fmOptions> {
protected:
    void start() {
        fixture.gates = todaysRows();
        options = &WindowTest::start();
        options->ensureControls();
        main = fixture.program->fmMain();
        proxy = fixture.program->fmProxy();
        main->show();
    }

    // Opens the dialog by the main window's "Настройки" and runs `inside` while it is up.
    template <typename Inside>
    void throughOptions(Inside inside) {
        // The click comes from the main window, so the dialog goes through the program's own
        // opening path. Each callable passed as `inside` ends by closing the dialog with a button,
        // a key or close().
        whileModal(
            *options, [&] { QTest::mouseClick(main->sbOptions, Qt::LeftButton); }, inside);
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Replaces the whole text by key events, as a user would, rather than by setText(). Deleting
    // the selection first matters when `text` is empty: nothing is typed then, and the old text
    // would otherwise stay.
    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, text);
    }

    // Reads the drop-down entries only. The text in the editable box is separate and is checked
    // through currentText().
    QStringList hostItems() const {
        QStringList items;
        for (int i = 0; i < options->cbHost->count(); ++i) {
            items << options->cbHost->itemText(i);
        }
        return items;
    }
    // Turns the byte lines of a file into the form hostItems() returns, so the two lists can be
    // compared directly.
    static QStringList toList(const std::vector<std::string>& lines) {
        QStringList list;
        for (const auto& line : lines) {
            list << fromWin(line);
        }
        return list;
    }
    // The status bar panel that tells how many SMS the message takes, for example "SMS-Сообщений:
    // 2".
    QString partsPanel() const { return main->sbrStatus->panelText(1); }

    TfmMain* main = nullptr;
    TfmOptions* options = nullptr;
    TfmProxy* proxy = nullptr;
};

// One control and where it must stand. `name` is the Qt object name used for the lookup,
// `geometry` is relative to the dialog, and `caption` is UTF-8.
struct Placement {
    const char* name;
    QRect geometry;
    const char* caption;
};

// GoogleTest finds this overload by argument type and prints the case by its name when a test
// fails. The same holds for the other PrintTo functions below.
void PrintTo(const Placement& c, std::ostream* os) {
    *os << c.name;
}

class OptionsPlacement : public OptionsDialog, public ::testing::WithParamInterface<Placement> {};

TEST_P(OptionsPlacement, StandsWhereItShouldWithItsCaption) {
    start();
    const Placement& p = GetParam();
    // findChild() searches at any depth, so the parent is checked as well. Only for a direct child
    // of the dialog are the coordinates in the table the dialog's own.
    auto* control = options->findChild<QWidget*>(QString::fromLatin1(p.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), options);
    if (qobject_cast<QLabel*>(control)) {
        // A label grows to fit its caption.
        EXPECT_EQ(control->pos(), p.geometry.topLeft());
        EXPECT_GE(control->width(), p.geometry.width());
        EXPECT_GE(control->height(), p.geometry.height());
    } else {
        EXPECT_EQ(control->geometry(), p.geometry);
    }
    // Labels, line edits and buttons have a "text" property. Group boxes and combo boxes do not,
    // so this gives an empty string for them and the branches below fetch the title or the current
    // text instead.
    QString caption = control->property("text").toString();
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        caption = group->title();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        caption = combo->currentText();
    }
    EXPECT_EQ(caption, QString::fromUtf8(p.caption));
}

// The phone gate's item moves what lies under the gate box down by its
// height; the journal's row moves the buttons below it down, and the phone's
// row Ok and Cancel.
constexpr int kItem = 24;
// The journal's row, the pause's, the name's, the language's (with its note)
// and the contrast's below the switches.
constexpr int kRows = 24 + 24 + 24 + 48 + 24;
// Offsets add up by position. The phone button stands at 344 + 72 + 24 = 440 and, being 33 high,
// ends at 473; Ok stands at 352 + 72 + 24 + 40 = 488. A new row needs its height added to
// everything beneath it and to the window height checked in the next test.
constexpr int kPhoneRow = 40;

INSTANTIATE_TEST_SUITE_P(
    Controls, OptionsPlacement,
    ::testing::Values(
        Placement{"rgGate", {8, 24, 313, 97 + kItem}, "Отправлять SMS через "},
        Placement{"Label5", {32, 143 + kItem, 30, 13}, "SMTP"},
        Placement{"cbHost", {107, 137 + kItem, 174, 21}, "localhost"},
        Placement{"Label4", {32, 176 + kItem, 53, 13}, "Ваш E-Mail"},
        Placement{"edOt", {107, 170 + kItem, 171, 21}, "user@example.com"},
        Placement{"cbNumeric", {32, 216 + kItem, 153, 17}, "Нумеровать сообщения"},
        Placement{"cbTray", {32, 240 + kItem, 137, 17}, "Сворачивать в Трей"},
        Placement{"cbAutomatic",
                  {32, 264 + kItem, 289, 17},
                  "Автоматическая транслитерация перед отправкой"},
        Placement{"cbJournal", {32, 288 + kItem, 105, 17}, "Вести журнал"},
        Placement{"Label6", {148, 290 + kItem, 80, 13}, "Хранить журнал"},
        Placement{"cbJournalDays", {236, 284 + kItem, 85, 21}, "всегда"},
        Placement{"lbRecipientPause", {32, 316 + kItem, 160, 13}, "Пауза между получателями, с"},
        Placement{"cbRecipientPause", {236, 312 + kItem, 85, 21}, "нет"},
        Placement{"lbNoNameText", {32, 340 + kItem, 120, 13}, "Текст вместо имени"},
        Placement{"edNoNameText", {160, 336 + kItem, 161, 21}, ""},
        Placement{"lbLanguage", {32, 364 + kItem, 89, 13}, "Язык интерфейса"},
        Placement{"cbLanguage", {160, 360 + kItem, 121, 21}, "системный"},
        Placement{"lbLanguageNote",
                  {32, 386 + kItem, 249, 13},
                  "Язык сменится при следующем запуске программы"},
        Placement{"cbContrast", {32, 408 + kItem, 249, 17}, "Контрастное оформление"},
        Placement{"SpeedButton3", {120, 304 + kRows + kItem, 169, 33}, "настройка прокси"},
        Placement{"SpeedButton4", {8, 304 + kRows + kItem, 109, 33}, "вход на сервер"},
        Placement{"sbPhone", {8, 344 + kRows + kItem, 169, 33}, "настройка телефона"},
        Placement{"SpeedButton1", {48, 352 + kRows + kItem + kPhoneRow, 129, 30}, "Ok"},
        Placement{"SpeedButton2", {176, 352 + kRows + kItem + kPhoneRow, 113, 30}, "Отмена"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialog, IsAFixedBlueWindowWithSilverBoxesAndTheGateItems) {
    start();
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Настройки"));
    // Equal minimum and maximum sizes are what make the window fixed. The height comes to 399 + 72
    // + 24 + 40 = 535.
    EXPECT_EQ(options->minimumSize(), QSize(346, 399 + kRows + kItem + kPhoneRow));
    EXPECT_EQ(options->maximumSize(), QSize(346, 399 + kRows + kItem + kPhoneRow));
    EXPECT_EQ(options->palette().color(QPalette::Window), QColor(58, 110, 165));
    EXPECT_EQ(options->cbHost->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(options->edOt->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_TRUE(options->cbHost->isEditable());
    EXPECT_EQ(options->rgGate->item(0)->text(), QStringLiteral("Email"));
    EXPECT_EQ(options->rgGate->item(1)->text(),
              QStringLiteral("Шлюз Kyivstar, UMS, Well-Com, Golden Telekom"));
    EXPECT_EQ(options->rgGate->item(2)->text(),
              QStringLiteral("Шлюз Orbis_Site (по всему миру 2 SMS на один номер)"));
    EXPECT_EQ(options->rgGate->item(3)->text(), QStringLiteral("Мой телефон (Android)"));
    // A null fifth item proves that the group has exactly four.
    EXPECT_EQ(options->rgGate->item(4), nullptr);
}

// The first half confirms with Enter and leaves gate 1 chosen. The second half changes the gate
// and the address and presses Escape, so it must come back to the state of the first half, not to
// the defaults.
TEST_F(OptionsDialog, EnterInABoxPressesOkAndEscapeCancels) {
    start();
    throughOptions([&] {
        tick(options->rgGate->item(1));
        QLineEdit* hostEdit = options->cbHost->lineEdit();
        type(hostEdit, QStringLiteral("smtp.typed.org"));
        QTest::keyClick(hostEdit, Qt::Key_Return);
        // Checked inside the callable, right after the key press, so it is the key itself that is
        // seen to close the dialog.
        EXPECT_FALSE(options->isVisible());
    });
    EXPECT_EQ(main->gate(), TGate::gtKyivstar);
    EXPECT_TRUE(hostItems().contains(QStringLiteral("smtp.typed.org")));

    throughOptions([&] {
        tick(options->rgGate->item(0));
        type(options->edOt, QStringLiteral("typed@example.org"));
        QTest::keyClick(options->edOt, Qt::Key_Escape);
        EXPECT_FALSE(options->isVisible());
    });
    EXPECT_EQ(main->gate(), TGate::gtKyivstar);
    EXPECT_EQ(options->rgGate->itemIndex(), 1);
    EXPECT_EQ(options->edOt->text(), kDesignEmail);
}

TEST_F(OptionsDialog, FirstRunShowsTheDefaultsAndTheShippedHosts) {
    start();
    EXPECT_EQ(options->rgGate->itemIndex(), 0);
    EXPECT_FALSE(options->cbNumeric->isEnabled());
    EXPECT_FALSE(options->cbNumeric->isChecked());
    EXPECT_FALSE(options->cbTray->isChecked());
    EXPECT_FALSE(options->cbAutomatic->isChecked());
    EXPECT_EQ(options->cbHost->currentText(), kDesignHost);
    EXPECT_EQ(options->edOt->text(), kDesignEmail);
    // The expected list is built from the data file itself and ordered by host_list::sort, so
    // changing the shipped hosts needs no change here. The order as such is checked against
    // literal lists in the next suite.
    auto shipped = fileio::readLines(fixture.dataFile("smtp.dat"));
    ASSERT_TRUE(shipped);
    host_list::sort(*shipped);
    EXPECT_EQ(hostItems(), toList(*shipped));
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

// `content` holds raw file bytes, and an empty file is kept apart from no file at all. Both must
// give an empty list without a report.
struct HostFile {
    const char* name;
    std::optional<std::string> content;  // nothing: no smtp.dat at all
    QStringList items;
};

void PrintTo(const HostFile& c, std::ostream* os) {
    *os << c.name;
}

class OptionsHostFile : public OptionsDialog, public ::testing::WithParamInterface<HostFile> {};

TEST_P(OptionsHostFile, FillsTheListSortedAndKeepsTheHostText) {
    const HostFile& c = GetParam();
    // The file is set up before start(), since the list is checked right after it. Removal is
    // needed for the last case because the fixture's data directory already has an smtp.dat.
    if (c.content) {
        fixture.writeData("smtp.dat", *c.content);
    } else {
        std::filesystem::remove(fixture.dataFile("smtp.dat"));
    }
    start();
    EXPECT_EQ(hostItems(), c.items);
    EXPECT_EQ(options->cbHost->currentText(), kDesignHost);
    EXPECT_TRUE(fixture.reporter.reports.empty());
    EXPECT_FALSE(fixture.session->endRequested);
}

// The first case mixes "\r\n" with a bare "\n" and ends without a line break, and still must give
// three hosts. The second stores its Cyrillic name as Windows-1251 bytes, and the Latin name sorts
// ahead of it.
INSTANTIATE_TEST_SUITE_P(
    Files, OptionsHostFile,
    ::testing::Values(HostFile{"unsorted_mixed_breaks",
                               "smtp.b.ru\r\nSmtp.A.ru\nsmtp.c.ru",
                               {"Smtp.A.ru", "smtp.b.ru", "smtp.c.ru"}},
                      HostFile{"cyrillic",
                               "\xef\xee\xf7\xf2\xe0.\xf0\xf4\r\nmail.ru\r\n",
                               {QStringLiteral("mail.ru"), QStringLiteral("почта.рф")}},
                      HostFile{"empty", "", {}}, HostFile{"missing", std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A gate's position in the group and whether message numbering can be chosen for it.
struct GateChoice {
    int index;
    bool numberingEnabled;
};

void PrintTo(const GateChoice& c, std::ostream* os) {
    *os << "gate " << c.index;
}

class OptionsGateChoice : public OptionsDialog, public ::testing::WithParamInterface<GateChoice> {};

TEST_P(OptionsGateChoice, EnablesNumberingForTheWebGatesAndKeepsItsTick) {
    start();
    throughOptions([&] {
        // Gate 2 is picked first because numbering is enabled there, so the box can be ticked. The
        // gate under test is then chosen with the tick already in place.
        tick(options->rgGate->item(2));
        tick(options->cbNumeric);
        ASSERT_TRUE(options->cbNumeric->isChecked());
        tick(options->rgGate->item(GetParam().index));
        EXPECT_EQ(options->rgGate->itemIndex(), GetParam().index);
        EXPECT_EQ(options->cbNumeric->isEnabled(), GetParam().numberingEnabled);
        // Disabling the box must not clear it: with gate 0 it is grey but still ticked, and the
        // choice survives a visit to the Email gate.
        EXPECT_TRUE(options->cbNumeric->isChecked());
        // The gate itself waits for "Ok".
        EXPECT_EQ(main->gate(), TGate::gtEmail);
        options->close();
    });
}

INSTANTIATE_TEST_SUITE_P(Gates, OptionsGateChoice,
                         ::testing::Values(GateChoice{0, false}, GateChoice{1, true},
                                           GateChoice{2, true}));

// A host typed into the box and the list expected after it is confirmed. The list is the same
// after the first and the second confirmation.
struct OkHost {
    const char* name;
    QString typed;
    QStringList items;  // the shipped list after "Ok"
};

void PrintTo(const OkHost& c, std::ostream* os) {
    *os << c.name;
}

class OptionsOkHost : public OptionsDialog, public ::testing::WithParamInterface<OkHost> {};

TEST_P(OptionsOkHost, AddsANewHostOnceAtItsPlaceAndSavesTheListAtClose) {
    const OkHost& c = GetParam();
    // Written out of order on purpose, so the sorted file at the end shows that the list was saved
    // and not just left as it was.
    fixture.writeData("smtp.dat",
                      "smtp.yandex.ru\r\nlocalhost\r\nsmtp.gmail.com\r\nsmtp.mail.ru\r\n");
    start();
    // The second pass confirms the same host again and must add nothing.
    for (int time = 0; time < 2; ++time) {
        throughOptions([&] {
            type(options->cbHost->lineEdit(), c.typed);
            click(options->SpeedButton1);
        });
        EXPECT_EQ(hostItems(), c.items);
        // The box keeps the text as typed even if the list has the host in another case:
        // "SMTP.Gmail.COM" stays in the box while the list keeps "smtp.gmail.com".
        EXPECT_EQ(options->cbHost->currentText(), c.typed);
        EXPECT_EQ(main->currentSettings().SMTP, toWin(c.typed));
    }
    // The file is compared only after the main window closes, as that is when the list must have
    // been saved.
    main->close();
    QString saved;
    for (const auto& item : c.items) {
        // Every line ends with a break, the last one included. In the "empty" case the file
        // therefore begins with a bare "\r\n" for the empty host.
        saved += item + QStringLiteral("\r\n");
    }
    EXPECT_EQ(fileio::readFile(fixture.dataFile("smtp.dat")), toWin(saved));
}

// A host that differs only in case counts as listed, so four entries stay four. A new one goes to
// its sorted place, giving five. An empty host is accepted too and sorts first.
INSTANTIATE_TEST_SUITE_P(
    Hosts, OptionsOkHost,
    ::testing::Values(
        OkHost{"listed_in_other_case",
               "SMTP.Gmail.COM",
               {"localhost", "smtp.gmail.com", "smtp.mail.ru", "smtp.yandex.ru"}},
        OkHost{
            "new",
            "smtp.example.org",
            {"localhost", "smtp.example.org", "smtp.gmail.com", "smtp.mail.ru", "smtp.yandex.ru"}},
        OkHost{"empty", "", {"", "localhost", "smtp.gmail.com", "smtp.mail.ru", "smtp.yandex.ru"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The box is ticked three times so that the dialog is cancelled while the icon is showing. An even
// number would leave Cancel nothing to undo.
TEST_F(OptionsDialog, TrayBoxSwitchesTheTrayAtOnceAndCancelSwitchesItBack) {
    start();
    throughOptions([&] {
        tick(options->cbTray);
        EXPECT_TRUE(main->Tray->isVisible());
        tick(options->cbTray);
        EXPECT_FALSE(main->Tray->isVisible());
        tick(options->cbTray);
        EXPECT_TRUE(main->Tray->isVisible());
        EXPECT_TRUE(main->currentSettings().Tray);
        click(options->SpeedButton2);
    });
    EXPECT_FALSE(options->cbTray->isChecked());
    EXPECT_FALSE(main->Tray->isVisible());
    EXPECT_FALSE(main->currentSettings().Tray);
}

TEST_F(OptionsDialog, CancelPutsBackWhatTheDialogShowedWhenItOpened) {
    start();
    // The first opening sets what the second one starts from.
    throughOptions([&] {
        tick(options->rgGate->item(2));
        type(options->edOt, QStringLiteral("first@example.org"));
        click(options->SpeedButton1);
    });
    // These assertions stop the test if the first opening did not take effect, since the checks at
    // the end would then compare against the wrong starting state.
    ASSERT_EQ(main->gate(), TGate::gtOrbis);
    ASSERT_TRUE(main->Label3->isHidden());
    const QStringList hosts = hostItems();

    throughOptions([&] {
        tick(options->rgGate->item(0));
        tick(options->cbNumeric);
        tick(options->cbAutomatic);
        tick(options->cbTray);
        type(options->edOt, QStringLiteral("second@example.org"));
        type(options->cbHost->lineEdit(), QStringLiteral("smtp.second.org"));
        tick(options->cbJournal);
        // The entries carry the number of days as their data, so the choice does not depend on
        // order or wording. The data type is unsigned, hence 7u.
        options->cbJournalDays->setCurrentIndex(options->cbJournalDays->findData(7u));
        // The live settings follow the box before any button is pressed. This shows that Cancel
        // has a real change to take back.
        EXPECT_EQ(main->currentSettings().Email, "second@example.org");
        click(options->SpeedButton2);
    });
    EXPECT_EQ(options->rgGate->itemIndex(), 2);
    // Gate 0 was chosen in between, so an enabled box shows that Cancel restored the gate's effect
    // on the other controls and not only the selected item.
    EXPECT_TRUE(options->cbNumeric->isEnabled());
    EXPECT_FALSE(options->cbNumeric->isChecked());
    EXPECT_FALSE(options->cbAutomatic->isChecked());
    EXPECT_FALSE(options->cbTray->isChecked());
    EXPECT_FALSE(main->Tray->isVisible());
    EXPECT_EQ(options->edOt->text(), QStringLiteral("first@example.org"));
    EXPECT_EQ(options->cbHost->currentText(), kDesignHost);
    // smtp.second.org was typed but never confirmed, so it must not have entered the list.
    EXPECT_EQ(hostItems(), hosts);
    EXPECT_EQ(main->gate(), TGate::gtOrbis);
    EXPECT_TRUE(main->Label3->isHidden());
    EXPECT_TRUE(main->cbProvide->isHidden());
    Settings live = main->currentSettings();
    EXPECT_EQ(live.Email, "first@example.org");
    EXPECT_EQ(live.SMTP, "localhost");
    EXPECT_FALSE(live.Numeric);
    EXPECT_FALSE(live.Automatic);
    EXPECT_TRUE(live.Journal);
    // Zero days stands for keeping the journal always, as the caption checked below shows.
    EXPECT_EQ(live.JournalDays, 0u);
    EXPECT_EQ(options->cbJournalDays->currentText(), QStringLiteral("всегда"));
}

// The parameter picks the button for the second closing: true for Ok, false for Cancel.
class OptionsAfterCloseBox : public OptionsDialog, public ::testing::WithParamInterface<bool> {};

// A message that fits one part under the design address takes two under a
// 40-character one (156 - 40 = 116 characters per part).
TEST_P(OptionsAfterCloseBox, KeepsTheTypedAddressButNotTheGateUntilTheNextClosing) {
    start();
    // 140 is the longest text that fits one part here: the design address has 16 characters, and
    // 156 - 16 = 140. With the 40-character address only 116 fit, so the same text needs two
    // parts.
    main->mmOutput->setPlainText(QString(140, QLatin1Char('x')));
    ASSERT_EQ(partsPanel(), QStringLiteral("SMS-Сообщений: 1"));
    const QString address = QStringLiteral("a-rather-long-address@mail.example.org");
    // Guards the arithmetic above: the 38 characters here and the "xx" typed after them make 40.
    ASSERT_EQ(address.size() + 2, 40);
    throughOptions([&] {
        tick(options->rgGate->item(1));
        type(options->edOt, address + QStringLiteral("xx"));
        options->close();
    });
    EXPECT_EQ(main->currentSettings().Email, toWin(address) + "xx");
    EXPECT_EQ(partsPanel(), QStringLiteral("SMS-Сообщений: 2"));
    // The close box leaves the two windows apart: the main window stays on Email, with its
    // controls to match, while the dialog keeps item 1 selected.
    EXPECT_EQ(main->gate(), TGate::gtEmail);
    EXPECT_TRUE(main->rgKir->isHidden());
    EXPECT_FALSE(main->cbProvide->isHidden());
    EXPECT_EQ(options->rgGate->itemIndex(), 1);

    // The next showing snapshots the new choice, so either button makes it the gate.
    const bool ok = GetParam();
    throughOptions([&] { click(ok ? options->SpeedButton1 : options->SpeedButton2); });
    EXPECT_EQ(main->gate(), TGate::gtKyivstar);
    EXPECT_FALSE(main->rgKir->isHidden());
    EXPECT_TRUE(main->cbProvide->isHidden());
    // The text has not changed, so the count drops back to one because of the new gate.
    EXPECT_EQ(partsPanel(), QStringLiteral("SMS-Сообщений: 1"));
}

INSTANTIATE_TEST_SUITE_P(NextClosing, OptionsAfterCloseBox, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Ok" : "Cancel"; });

TEST_F(OptionsDialog, AConfirmedProxyChangeOutlivesCancellingTheOptions) {
    start();
    throughOptions([&] {
        // The proxy dialog runs modally inside the options dialog's own modal run, so the inner
        // callable must close the proxy dialog before the outer one can go on to Cancel.
        whileModal(
            *proxy, [&] { click(options->SpeedButton3); },
            [&] {
                EXPECT_TRUE(options->isVisible());
                type(proxy->edProxy, QStringLiteral("proxy.local"));
                type(proxy->edPort, QStringLiteral("3128"));
                click(proxy->SpeedButton1);
            });
        EXPECT_TRUE(options->isVisible());
        click(options->SpeedButton2);
    });
    // Confirming the proxy dialog is final: Cancel in the options dialog restores only what that
    // dialog itself showed.
    EXPECT_EQ(proxy->edProxy->text(), QStringLiteral("proxy.local"));
    Settings live = main->currentSettings();
    EXPECT_EQ(live.Proxy, "proxy.local");
    EXPECT_EQ(live.Port, "3128");
}

// A stored key and the dialog state it must produce. `values` is put after the settings header as
// it stands, so each line needs its own "\r\n".
struct StoredOptions {
    const char* name;
    const char* values;  // the lines of the key after its header
    QString email;
    QString host;
    int gate;
    bool tray;
    bool numeric;
    bool automatic;
    std::optional<bool> trayIcon;  // nothing: left as the main window had it
};

void PrintTo(const StoredOptions& c, std::ostream* os) {
    *os << c.name;
}

class OptionsLoading : public OptionsDialog, public ::testing::WithParamInterface<StoredOptions> {};

TEST_P(OptionsLoading, ReadsItsValuesOnlyFromAKeyOfAnEarlierRun) {
    const StoredOptions& c = GetParam();
    fixture.writeSettings(kSettingsHeader + c.values);
    start();
    EXPECT_EQ(options->edOt->text(), c.email);
    EXPECT_EQ(options->cbHost->currentText(), c.host);
    EXPECT_EQ(options->rgGate->itemIndex(), c.gate);
    EXPECT_EQ(options->cbTray->isChecked(), c.tray);
    EXPECT_EQ(options->cbNumeric->isChecked(), c.numeric);
    // Whether numbering is enabled follows from the gate alone and not from the stored tick. With
    // gate 0 and a stored Numeric the box is ticked but disabled.
    EXPECT_EQ(options->cbNumeric->isEnabled(), c.gate != 0);
    EXPECT_EQ(options->cbAutomatic->isChecked(), c.automatic);
    if (c.trayIcon) {
        EXPECT_EQ(main->Tray->isVisible(), *c.trayIcon);
    }
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

// LastPhone marks a key of an earlier run: without it the other values are ignored and the
// defaults stay, while an empty one is enough. The first case also shows that value names match in
// any case ("email") and that a nonzero number such as 2 counts as ticked. In the last case gate 7
// falls back to 0, and the absent Email and SMTP show as empty instead of the defaults.
INSTANTIATE_TEST_SUITE_P(
    Store, OptionsLoading,
    ::testing::Values(
        StoredOptions{"saved",
                      "\"LastPhone\"=\"0501234567\"\r\n\"email\"=\"me@mail.ru\"\r\n"
                      "\"SMTP\"=\"smtp.mail.ru\"\r\n\"Gate\"=dword:00000001\r\n"
                      "\"Tray\"=dword:00000001\r\n\"Numeric\"=dword:00000002\r\n"
                      "\"Automatic\"=dword:00000001\r\n",
                      "me@mail.ru", "smtp.mail.ru", 1, true, true, true, true},
        StoredOptions{"no_last_phone",
                      "\"Email\"=\"me@mail.ru\"\r\n\"SMTP\"=\"smtp.mail.ru\"\r\n"
                      "\"Gate\"=dword:00000002\r\n\"Numeric\"=dword:00000001\r\n",
                      kDesignEmail, kDesignHost, 0, false, false, false, std::nullopt},
        StoredOptions{"gate_out_of_range",
                      "\"LastPhone\"=\"\"\r\n\"Gate\"=dword:00000007\r\n\"Tray\"=dword:00000000\r\n"
                      "\"Numeric\"=dword:00000001\r\n",
                      "", "", 0, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Windows-1251 bytes as regedit writes them in a hex value.
std::string asHex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    // The bytes must be taken as unsigned. Where char is signed, a Cyrillic byte would be negative
    // and the shift below would index outside `digits`.
    for (unsigned char c : bytes) {
        if (!hex.empty()) {
            hex += ',';
        }
        // High half first, then low: for 0xCF, 0xCF >> 4 is 12 and gives "c", 0xCF & 15 is 15 and
        // gives "f". Two such bytes come out as "cf,e0", with no comma at either end.
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

TEST_F(OptionsDialog, AFullRunWritesEveryValueWithItsTypeAndNeverTheClearPassword) {
    const QString password = QStringLiteral("Пароль-7");
    start();
    main->edTel->setText(QStringLiteral("0501234567"));
    throughOptions([&] {
        tick(options->rgGate->item(1));
        tick(options->cbNumeric);
        tick(options->cbAutomatic);
        tick(options->cbTray);
        type(options->edOt, QStringLiteral("me@mail.ru"));
        type(options->cbHost->lineEdit(), QStringLiteral("smtp.example.org"));
        tick(options->cbJournal);
        options->cbJournalDays->setCurrentIndex(options->cbJournalDays->findData(30u));
        options->cbRecipientPause->setCurrentIndex(options->cbRecipientPause->findData(5u));
        type(options->edNoNameText, QStringLiteral("клиент"));
        whileModal(
            *proxy, [&] { click(options->SpeedButton3); },
            [&] {
                type(proxy->edProxy, QStringLiteral("proxy.local"));
                type(proxy->edPort, QStringLiteral("3128"));
                type(proxy->edUser, QStringLiteral("ivan"));
                type(proxy->edPassword, password);
                click(proxy->SpeedButton1);
            });
        click(options->SpeedButton1);
    });
    main->close();

    const std::string text = fixture.readSettings();
    EXPECT_EQ(text.find(toWin(password)), std::string::npos);
    EXPECT_EQ(text.find(asHex(toWin(password))), std::string::npos);
    RegKey key = fixture.store.open();
    EXPECT_EQ(valueNames(key), storedValueNames(todaysRows()));
    EXPECT_EQ(key.string("LastPhone"), "0501234567");
    EXPECT_EQ(key.string("Email"), "me@mail.ru");
    EXPECT_EQ(key.string("SMTP"), "smtp.example.org");
    EXPECT_EQ(key.string("Provide"), "");
    EXPECT_EQ(key.string("LastS"), "");
    EXPECT_EQ(key.string("Proxy"), "proxy.local");
    EXPECT_EQ(key.string("Port"), "3128");
    EXPECT_EQ(key.string("User"), "ivan");
    EXPECT_EQ(key.dword("Gate"), 1u);
    EXPECT_EQ(key.dword("Tray"), 1u);
    EXPECT_EQ(key.dword("Numeric"), 1u);
    EXPECT_EQ(key.dword("Automatic"), 1u);
    EXPECT_EQ(key.dword("Journal"), 0u);
    EXPECT_EQ(key.dword("JournalDays"), 30u);
    EXPECT_EQ(key.dword("RecipientPause"), 5u);
    EXPECT_EQ(key.string("NoNameText"), toWin(QStringLiteral("клиент")));
    auto blob = key.binary("Pass");
    ASSERT_TRUE(blob);
    EXPECT_EQ(fixture.passwords.unprotect(*blob), toWin(password));
    auto hosts = fileio::readLines(fixture.dataFile("smtp.dat"));
    ASSERT_TRUE(hosts);
    EXPECT_TRUE(std::find(hosts->begin(), hosts->end(), "smtp.example.org") != hosts->end());

    // The next run shows what this one left.
    fixture.stop();
    start();
    proxy->ensureControls();
    EXPECT_EQ(main->gate(), TGate::gtKyivstar);
    EXPECT_EQ(options->rgGate->itemIndex(), 1);
    EXPECT_TRUE(options->cbNumeric->isEnabled());
    EXPECT_TRUE(options->cbNumeric->isChecked());
    EXPECT_TRUE(options->cbTray->isChecked());
    EXPECT_TRUE(options->cbAutomatic->isChecked());
    EXPECT_FALSE(options->cbJournal->isChecked());
    EXPECT_EQ(options->cbJournalDays->currentText(), QStringLiteral("30 дней"));
    EXPECT_EQ(options->cbRecipientPause->currentText(), QStringLiteral("5"));
    EXPECT_EQ(options->edNoNameText->text(), QStringLiteral("клиент"));
    EXPECT_EQ(options->edOt->text(), QStringLiteral("me@mail.ru"));
    EXPECT_EQ(options->cbHost->currentText(), QStringLiteral("smtp.example.org"));
    EXPECT_TRUE(hostItems().contains(QStringLiteral("smtp.example.org")));
    EXPECT_EQ(proxy->edProxy->text(), QStringLiteral("proxy.local"));
    EXPECT_EQ(proxy->edPort->text(), QStringLiteral("3128"));
    EXPECT_EQ(proxy->edUser->text(), QStringLiteral("ivan"));
    EXPECT_EQ(proxy->edPassword->text(), password);
}

TEST_F(OptionsDialog, AClearPasswordOfAnEarlierVersionIsSealedAtTheNextClose) {
    fixture.writeSettings(
        kSettingsHeader +
        "\"LastPhone\"=\"0501234567\"\r\n\"Proxy\"=\"proxy.local\"\r\n\"Pass\"=\"old plain\"\r\n");
    start();
    // Never opened, the proxy dialog hands on what it read.
    Settings held;
    proxy->collect(held);
    // Proves that the password was really read from the store. Otherwise its absence from the file
    // after closing would say nothing.
    ASSERT_EQ(held.Pass, "old plain");
    main->close();
    EXPECT_EQ(fixture.readSettings().find("old plain"), std::string::npos);
    // The same value name now holds binary data in place of the string, and unprotecting it must
    // give back the old password unchanged.
    auto blob = fixture.store.open().binary("Pass");
    ASSERT_TRUE(blob);
    EXPECT_EQ(fixture.passwords.unprotect(*blob), "old plain");
}

}  // namespace
