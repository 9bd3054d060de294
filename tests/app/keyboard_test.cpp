// Every window used by keyboard alone: the Tab order, the shortcuts, Enter
// and Escape, and the ring that shows which flat button has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "about/about.h"
#include "app/program.h"
#include "app/smsmain.h"
#include "journal/journal_window.h"
#include "phonebook/addphone.h"
#include "phonebook/phonbook.h"
#include "phonebook/phone_book_forms.h"
#include "phonebook/searchphone.h"
#include "settings/gate_dialogs.h"
#include "settings/options.h"
#include "settings/phone.h"
#include "settings/proxy.h"
#include "settings/smtp.h"
#include "support/modal.h"
#include "support/phone_dialog.h"
#include "support/program_fixture.h"
#include "support/temp_folder.h"
#include "ui/announcer.h"
#include "ui/flat_button.h"
#include "ui/look.h"
#include "ui/radio_group.h"

// Readable texts in the failures of this file.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The control a focused widget belongs to: itself, or the named control that
// holds it (the line edit of a combo box, the item of a radio group).
QString controlName(QWidget* widget) {
    // Climbs from the widget to the nearest ancestor with a name of its own. Names that start with
    // "qt_" are those Qt gives to its inner widgets, so they are passed over. A null widget gives
    // "<unnamed>", which lets callers pass focusWidget() unchecked.
    for (; widget; widget = widget->parentWidget()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
            return name;
        }
    }
    return QStringLiteral("<unnamed>");
}

// Shows the window and waits until the application counts it as active. Focus tests need this,
// because QApplication::focusWidget() is null while no window of the program is active. A false
// result means the wait ran out.
bool activate(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    // The window's own answer may come before the application has switched.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// The controls that Tab visits from `first`, once round.
QStringList tabWalk(QWidget* first) {
    first->setFocus(Qt::TabFocusReason);
    QStringList order{controlName(QApplication::focusWidget())};
    // The limit of 40 steps ends the walk if Tab gets caught in a ring that does not include the
    // start.
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // Comparing names as well as widgets ends the walk when Tab returns to the same control by
        // another of its inner widgets, such as a different item of a radio group.
        if (!focused || focused == first || controlName(focused) == order.first()) {
            break;
        }
        // Several stops in a row inside one control count as one. A control that comes up again
        // later in the round is listed again, so a wrong order still shows.
        if (controlName(focused) != order.last()) {
            order << controlName(focused);
        }
    }
    return order;
}

// One walk for the parameterised test. `open` is a function rather than a widget, since the
// parameter values exist before any Program does.
struct Walk {
    const char* name;
    // Shows the window in the state the walk needs; gives the control it starts from.
    std::function<QWidget*(Program&)> open;
    QStringList order;
};

// GoogleTest finds this by argument lookup and shows the walk's name in failures instead of the
// raw bytes of the struct.
void PrintTo(const Walk& c, std::ostream* os) {
    *os << c.name;
}

// Sets the gate first and then lays the window out for it, since the boxes on show depend on the
// gate. The number box is a fit start, as it comes first in the order of all three gates walked.
QWidget* mainAtGate(Program& program, TGate gate) {
    TfmMain* main = program.fmMain();
    main->setGate(gate);
    main->LayoutForGate();
    return main->edTel;
}

QWidget* optionsAtGate(Program& program, TGate gate) {
    TfmOptions* options = program.fmOptions();
    options->setGate(gate);
    options->show();
    // Starts on the chosen gate's own radio button. This relies on the values of TGate matching
    // the order of the items in the group.
    return options->rgGate->item(static_cast<int>(gate));
}

// The main window's buttons in Tab order, between the boxes and the editor. sbHelp is missing
// because it is disabled, and Tab skips disabled widgets.
const QStringList kMainButtons = {"SpeedButton1", "sbSend",    "sbOpen", "sbSave",
                                  "sbTrans",      "sbOptions", "sbAbout"};
// The Options dialog's boxes below its switches.
const QStringList kOptionsLowerBoxes = {"cbJournal",    "cbJournalDays", "cbRecipientPause",
                                        "edNoNameText", "cbLanguage",    "cbContrast"};
// Those of the Options dialog: a button for each dialog the gate rows name, then its own.
const QStringList kOptionsButtons = [] {
    QStringList buttons;
    // Taken from the tables that name the gates' dialogs, so a dialog added there is expected in
    // the walk without a change here.
    for (const auto& named : namedDialogs(gates::gateTable(), gateDialogTable())) {
        buttons << buttonName(named);
    }
    return buttons << "SpeedButton1"
                   << "SpeedButton2";
}();

class TabOrder : public ::testing::TestWithParam<Walk> {
protected:
    ProgramFixture fixture;
};

// The main window is made active before `open` runs, and the window of the first control after it,
// so the walk begins in the window under test even when that is a dialog. The order is compared
// whole: a missing, extra or misplaced stop fails the test.
TEST_P(TabOrder, VisitsTheBoxesThenTheButtonsAndComesRound) {
    fixture.start();
    Program& program = *fixture.program;
    ASSERT_TRUE(activate(program.fmMain()));
    QWidget* first = GetParam().open(program);
    ASSERT_TRUE(activate(first->window()));
    EXPECT_EQ(tabWalk(first), GetParam().order);
    // Tab in the editor moved the focus on and typed nothing.
    EXPECT_EQ(program.fmMain()->mmOutput->toPlainText(), QString());
    first->window()->hide();
}

// The last argument names each test after its walk. GoogleTest therefore needs these names to be
// unique and made of letters and digits. The expected lists hold just the controls that can take
// the focus in the given state, so enabling or disabling a control changes its walk.
INSTANTIATE_TEST_SUITE_P(
    Windows, TabOrder,
    ::testing::Values(
        Walk{"MainAtTheEmailGate", [](Program& p) { return mainAtGate(p, TGate::gtEmail); },
             QStringList{"edTel", "edSabject", "cbProvide"} + kMainButtons +
                 QStringList{"mmOutput"}},
        Walk{"MainAtTheKyivstarGate", [](Program& p) { return mainAtGate(p, TGate::gtKyivstar); },
             QStringList{"edTel", "rgKir"} + kMainButtons + QStringList{"mmOutput"}},
        Walk{"MainAtTheOrbisGate", [](Program& p) { return mainAtGate(p, TGate::gtOrbis); },
             QStringList{"edTel"} + kMainButtons + QStringList{"mmOutput"}},
        // Numbering is disabled at the e-mail gate.
        Walk{"OptionsAtTheEmailGate", [](Program& p) { return optionsAtGate(p, TGate::gtEmail); },
             QStringList{"rgGate", "cbHost", "edOt", "cbTray", "cbAutomatic"} + kOptionsLowerBoxes +
                 kOptionsButtons},
        Walk{"OptionsAtAWebGate", [](Program& p) { return optionsAtGate(p, TGate::gtOrbis); },
             QStringList{"rgGate", "cbHost", "edOt", "cbTray", "cbNumeric", "cbAutomatic"} +
                 kOptionsLowerBoxes + kOptionsButtons},
        Walk{"Proxy",
             [](Program& p) -> QWidget* {
                 p.fmProxy()->show();
                 return p.fmProxy()->edProxy;
             },
             {"edProxy", "edPort", "edUser", "edPassword", "SpeedButton1", "SpeedButton2"}},
        Walk{"Smtp",
             [](Program& p) -> QWidget* {
                 // show() has to come first: the control pointers of this dialog are null until
                 // its controls are built. The walk starts at a radio button, which controlName()
                 // reports as the group.
                 p.fmSmtp()->show();
                 return p.fmSmtp()->rgSecurity->item(0);
             },
             {"rgSecurity", "edPort", "edUser", "edPassword", "edCaFile", "sbCheck", "SpeedButton1",
              "SpeedButton2"}},
        Walk{"Phone",
             [](Program& p) -> QWidget* {
                 phoneDialog(p)->show();
                 return phoneDialog(p)->edUrl;
             },
             {"edUrl", "edUser", "edPassword", "edCaFile", "sbCheck", "SpeedButton1",
              "SpeedButton2"}},
        Walk{"PhoneBook",
             [](Program& p) -> QWidget* {
                 // The grid counts as one stop: Tab has to leave it and not step from cell to
                 // cell, or the walk would end at its first step.
                 p.fmPBook()->show();
                 return p.fmPBook()->sgTable;
             },
             {"sgTable", "sbStatic", "sbAbout", "sbClear", "sbSeting", "sbSendChosen", "sbExit"}},
        // Every button is enabled for a record with a part not confirmed.
        Walk{"Journal",
             [](Program& p) -> QWidget* {
                 // Both are static because the window keeps the pointer to the journal after this
                 // function returns. The folder is declared first, so the journal is destroyed
                 // before the folder that holds its file.
                 static TempFolder folder;
                 static journal::Journal kept(folder.path() / "journal.sqlite", {});
                 journal::Entry entry;
                 entry.number = "0501234567";
                 entry.gate = "email";
                 // Two parts with only the first confirmed leave part 2 to send, which is what
                 // enables sbRest.
                 entry.parts = {{1, "a", ""}, {2, "b", ""}};
                 entry.confirmed = {1};
                 entry.result = journal::kStopped;
                 kept.add(entry);
                 p.fmJournal()->setJournal(&kept);
                 p.fmJournal()->show();
                 return p.fmJournal()->edSearch;
             },
             {"edSearch", "tvSends", "sbEditor", "sbRest", "sbDelete", "sbClear", "sbClose"}},
        // OK takes the focus once a name enables it.
        Walk{"EntryWithAName",
             [](Program& p) -> QWidget* {
                 p.fmAdd()->show();
                 // The text goes in before the walk starts, as it enables BitBtn1. The next walk
                 // leaves the box empty, and BitBtn1 drops out of its order.
                 p.fmAdd()->edName->setText(QStringLiteral("Анна"));
                 return p.fmAdd()->edName;
             },
             {"edName", "edTel", "edEmail", "lbGroups", "edNewGroup", "BitBtn1", "BitBtn2",
              "sbNewGroup"}},
        Walk{"EntryWithoutAName",
             [](Program& p) -> QWidget* {
                 p.fmAdd()->show();
                 return p.fmAdd()->edName;
             },
             {"edName", "edTel", "edEmail", "lbGroups", "edNewGroup", "BitBtn2", "sbNewGroup"}},
        Walk{"Search",
             [](Program& p) -> QWidget* {
                 p.fmSearch()->show();
                 return p.fmSearch()->edSearch;
             },
             {"edSearch", "rbName", "SpeedButton1", "SpeedButton2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Presses a key in `target`; a modal dialog that it opens is closed at once.
// Says which button of the window the key clicked and which dialog it opened.
struct Pressed {
    // The names of the buttons clicked, joined by spaces if one key set off several; empty if it
    // clicked none.
    QString clicked;
    // Object name and window title, as in "fmPBook Телефонная книга"; empty if no new modal dialog
    // came up.
    QString opened;
};

// Watches every button of the window while the key is handled. A key that opens a modal dialog
// does not return until that dialog closes, so the closing has to be done by a timer that fires
// inside the dialog's own event loop.
Pressed press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* window = target->window();
    Pressed pressed;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        spies.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    }
    // The window may itself be a modal dialog, as the phone book is. It is remembered here so that
    // the timer closes only what the key opened on top of it.
    QWidget* modalBefore = QApplication::activeModalWidget();
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != modalBefore) {
            pressed.opened = modal->objectName() + " " + modal->windowTitle();
            modal->close();
        }
    });
    // Started before the key is sent, because nothing after keyClick() runs while a dialog is
    // open. With an interval of zero it fires whenever the event loop has nothing else to do.
    closer.start(0);
    QTest::keyClick(target, key, modifiers);
    closer.stop();
    // Back from a dialog the window is active again, as a window manager makes it.
    EXPECT_TRUE(activate(window));
    // Spies and buttons were filled in the same order, so index i stands for the same button in
    // both.
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (!spies[static_cast<std::size_t>(i)]->isEmpty()) {
            pressed.clicked += (pressed.clicked.isEmpty() ? "" : " ") + buttons[i]->objectName();
        }
    }
    return pressed;
}

class MainShortcuts : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.start();
        main = fixture.program->fmMain();
        // Takes the place of the file dialog: it notes which dialog would have asked and gives
        // back no name, so no file is read or written.
        main->setAskFileName([this](QFileDialog& dialog) {
            asked = dialog.objectName();
            return QString();
        });
        ASSERT_TRUE(activate(main));
    }

    ProgramFixture fixture;
    TfmMain* main = nullptr;
    QString asked;
};

struct Shortcut {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* clicked;
    const char* opened;
    const char* asked;  // the file dialog asked for a name
    const char* hint;   // the button's hint
};

void PrintTo(const Shortcut& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the plain fixture instead of using TestWithParam, so the TEST_F tests
// below can share the same SetUp.
class MainShortcut : public MainShortcuts, public ::testing::WithParamInterface<Shortcut> {};

// Both places take typing and could swallow the key before the window sees it, so every shortcut
// is tried from the editor and from the number box.
TEST_P(MainShortcut, PressesItsButtonFromTheBoxesAndTheButtonsHintNamesIt) {
    const Shortcut& c = GetParam();
    for (QWidget* from :
         {static_cast<QWidget*>(main->mmOutput), static_cast<QWidget*>(main->edTel)}) {
        // Cleared for each key, or a dialog asked for in the first round would pass for one in the
        // second.
        asked.clear();
        from->setFocus();
        const Pressed pressed = press(from, c.key, c.modifiers);
        EXPECT_EQ(pressed.clicked, QString::fromUtf8(c.clicked))
            << from->objectName().toStdString();
        EXPECT_EQ(pressed.opened, QString::fromUtf8(c.opened));
        EXPECT_EQ(asked, QString::fromUtf8(c.asked));
    }
    // A send that a key started is over before its button's hint is read.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !main->sending(); }, 10000));
    if (auto* button = main->findChild<QToolButton*>(QString::fromUtf8(c.clicked))) {
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint));
    }
    // The key went to no control as typing.
    EXPECT_EQ(main->mmOutput->toPlainText(), QString());
}

// Ctrl+J opens the journal without clicking a button, so it names a dialog only. Ctrl+O and Ctrl+S
// show up under `asked` and not under `opened`, because the callback from SetUp stands in for
// their dialogs. The keypad's Enter is a key of its own in Qt and carries the keypad modifier,
// hence a separate case.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainShortcut,
    ::testing::Values(
        // The send fails against no server, with a message the fixture takes.
        Shortcut{"CtrlEnter", Qt::Key_Return, Qt::ControlModifier, "sbSend", "", "",
                 "Отправить (Ctrl+Enter)"},
        Shortcut{"CtrlKeypadEnter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier,
                 "sbSend", "", "", "Отправить (Ctrl+Enter)"},
        Shortcut{"CtrlO", Qt::Key_O, Qt::ControlModifier, "sbOpen", "", "odOpen",
                 "Открыть (Ctrl+O)"},
        Shortcut{"CtrlS", Qt::Key_S, Qt::ControlModifier, "sbSave", "", "sdSave",
                 "Сохранить (Ctrl+S)"},
        Shortcut{"CtrlT", Qt::Key_T, Qt::ControlModifier, "sbTrans", "", "",
                 "Транслитерация (Ctrl+T)"},
        Shortcut{"CtrlB", Qt::Key_B, Qt::ControlModifier, "SpeedButton1",
                 "fmPBook Телефонная книга", "", "Телефон (Ctrl+B)"},
        Shortcut{"CtrlJ", Qt::Key_J, Qt::ControlModifier, "", "fmJournal Журнал отправок", "", ""},
        Shortcut{"CtrlComma", Qt::Key_Comma, Qt::ControlModifier, "sbOptions",
                 "fmOptions Настройки", "", "Настройки (Ctrl+,)"},
        // "Помощь" is disabled: F1 does nothing.
        Shortcut{"F1", Qt::Key_F1, Qt::NoModifier, "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks at the effect of the command and not just at the click: one typed digit completes to the
// full number only if the send has remembered it.
TEST_F(MainShortcuts, CtrlEnterRunsTheSendCommand) {
    main->edTel->setText(QStringLiteral("0501234567"));
    main->mmOutput->setFocus();
    press(main->mmOutput, Qt::Key_Return, Qt::ControlModifier);
    // The command's first step: the number is remembered, so the box offers it.
    main->edTel->clear();
    main->edTel->setFocus();
    QTest::keyClick(main->edTel, '0');
    EXPECT_EQ(main->edTel->text(), QStringLiteral("0501234567"));
    EXPECT_EQ(main->sbHelp->toolTip(), QStringLiteral("Помощь (F1)"));
}

// In a button's text Qt reads "&" as the mark of a mnemonic, so the shortcuts have to be set up
// without touching the captions.
TEST_F(MainShortcuts, CaptionsKeepTheirTexts) {
    for (QToolButton* button : main->findChildren<QToolButton*>()) {
        EXPECT_FALSE(button->text().contains('&')) << button->objectName().toStdString();
    }
}

class PhoneBookKeys : public PhoneBookForms {
protected:
    void SetUp() override {
        // Rows count from 1 in these tests: "Анна" is row 1, "Борис" row 2 and the blank record
        // row 3. rowText() joins the three fields with "|", so the blank row reads "||".
        start(contact("Анна", "0501234567") + contact("Борис", "0677654321") + kBlankRecord);
        ASSERT_TRUE(activate(main));
    }
    // Opens the book by Ctrl+B and runs `inside` with the grid focused.
    template <typename Inside>
    void throughBookByKey(Inside inside) {
        // The book is modal, so all work with it happens in `inside`, while the key that opened it
        // is still being handled. Each test closes the book there, by a key or by done().
        whileModal(
            *book, [&] { QTest::keyClick(main->mmOutput, Qt::Key_B, Qt::ControlModifier); },
            [&] {
                ASSERT_TRUE(activate(book));
                book->sgTable->setFocus();
                inside();
            });
    }
};

TEST_F(PhoneBookKeys, InsertF2DeleteCtrlFAndEnterDoWhatTheirButtonsAndADoubleClickDo) {
    QSignalSpy picked(book, &TfmPBook::numberPicked);
    throughBookByKey([&] {
        struct Case {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* clicked;
            const char* opened;
        };
        // Delete is not among these cases, as it changes the rows at once and the later checks
        // depend on them.
        const Case cases[] = {
            {Qt::Key_Insert, Qt::NoModifier, "sbStatic", "fmAdd Добавить"},
            {Qt::Key_F2, Qt::NoModifier, "sbClear", "fmAdd Правка"},
            {Qt::Key_F, Qt::ControlModifier, "sbSeting", ""},
        };
        for (const Case& c : cases) {
            const Pressed pressed = press(book->sgTable, c.key, c.modifiers);
            EXPECT_EQ(pressed.clicked, QString::fromUtf8(c.clicked)) << c.clicked;
            EXPECT_EQ(pressed.opened, QString::fromUtf8(c.opened)) << c.clicked;
        }
        // The search window is not modal, so press() reports no opened dialog for Ctrl+F and its
        // visibility is checked here instead.
        EXPECT_TRUE(search->isVisible());
        EXPECT_EQ(book->sbStatic->toolTip(), QStringLiteral("добавить (Ins)"));
        EXPECT_EQ(book->sbSeting->toolTip(), QStringLiteral("поиск (Ctrl+F)"));
        // The search is put away and the grid gets the focus back, or the keys that follow would
        // not reach it.
        search->hide();
        ASSERT_TRUE(activate(book));
        book->sgTable->setFocus();

        // Delete asks nothing.
        book->selectRow(1);
        // Deleting "Анна" in row 1 moves "Борис" up from row 2 to row 1.
        EXPECT_EQ(press(book->sgTable, Qt::Key_Delete).clicked, QStringLiteral("sbAbout"));
        EXPECT_EQ(rowText(1), QStringLiteral("Борис|0677654321|"));
        // Enter picks the row that is now selected, "Борис", and closes the book. The number
        // travels by the signal numberPicked to the main window's box, which the checks after the
        // book has closed confirm.
        QTest::keyClick(book->sgTable, Qt::Key_Return);
        EXPECT_FALSE(book->isVisible());
    });
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first().first().toString(), QStringLiteral("0677654321"));
    EXPECT_EQ(main->edTel->text(), QStringLiteral("0677654321"));
}

TEST_F(PhoneBookKeys, EnterSearchesEscapeHidesTheSearchAndCancelsTheEntry) {
    throughBookByKey([&] {
        QTest::keyClick(book->sgTable, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(activate(search));
        // Enter finds the next match, as "Искать" does; Escape hides the dialog.
        search->edSearch->setText(QStringLiteral("Борис"));
        QTest::keyClick(search->edSearch, Qt::Key_Return);
        // "Борис" is the second record, hence row 2.
        EXPECT_EQ(book->selectedRow(), 2);
        QTest::keyClick(search->edSearch, Qt::Key_Escape);
        EXPECT_FALSE(search->isVisible());
        ASSERT_TRUE(activate(book));
        book->sgTable->setFocus();
        // The entry dialog opens on top of the modal book, so a second whileModal() runs inside
        // the first.
        whileModal(
            *add, [&] { QTest::keyClick(book->sgTable, Qt::Key_Insert); },
            [&] {
                add->edName->setText(QStringLiteral("Вера"));
                QTest::keyClick(add->edName, Qt::Key_Escape);
                EXPECT_FALSE(add->isVisible());
            });
        // Row 3 is still the blank record: the name typed before Escape did not get into the book.
        EXPECT_EQ(rowText(3), QStringLiteral("||"));
        book->done(QDialog::Accepted);
    });
}

TEST_F(PhoneBookKeys, EscapeClosesTheBookAndAFruitlessSearchSaysSo) {
    throughBookByKey([&] {
        QTest::keyClick(book->sgTable, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(activate(search));
        // The order matters: the search that finds nothing comes first, so the one that succeeds
        // has to clear the notice left by it.
        for (const auto& [text, said] :
             {std::pair{"Яков", "Ничего не найдено"}, std::pair{"Анна", ""}}) {
            search->edSearch->setText(QString::fromUtf8(text));
            QTest::keyClick(search->edSearch, Qt::Key_Return);
            EXPECT_EQ(search->lbResult->text(), QString::fromUtf8(said)) << text;
            // A word for the eye, and the same spoken as it comes.
            if (*said) {
                EXPECT_EQ(search->findChild<Announcer*>()->accessibleName(),
                          QString::fromUtf8(said));
            }
        }
        QTest::keyClick(search->edSearch, Qt::Key_Escape);
        ASSERT_TRUE(activate(book));
        book->sgTable->setFocus();
        // The first Escape went to the search and hid that alone; this one goes to the grid and
        // closes the book.
        QTest::keyClick(book->sgTable, Qt::Key_Escape);
        EXPECT_FALSE(book->isVisible());
    });
}

// The popup menu that a key opened in `target`, closed again; empty when none opened.
QStringList menuOpenedBy(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QStringList items;
    auto closeMenu = [&] {
        // The cast gives null for no popup and for a popup that is not a menu, such as a
        // completion list, and then nothing is read.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) {
                items << action->text();
            }
            menu->close();
        }
    };
    // A menu run by exec() is read from within; one merely popped up, after.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, closeMenu);
    closer.start(0);
    QTest::keyClick(target, key, modifiers);
    closer.stop();
    // Finds no popup if the timer has already closed the menu, so the items are not listed twice.
    closeMenu();
    return items;
}

TEST_F(PhoneBookKeys, ShiftF10OpensTheContextMenuOfTheGridAndOfABox) {
    throughBookByKey([&] {
        // Qt shows the part of an item's text after the tab as its shortcut, so F9 is part of the
        // expected text.
        EXPECT_EQ(menuOpenedBy(book->sgTable, Qt::Key_F10, Qt::ShiftModifier),
                  (QStringList{"Отправить выбранным\tF9", "Импорт…", "Экспорт…"}));
        // F10 alone opens nothing.
        EXPECT_EQ(menuOpenedBy(book->sgTable, Qt::Key_F10, Qt::NoModifier), QStringList());
        book->done(QDialog::Accepted);
    });
    ASSERT_TRUE(activate(main));
    main->edTel->setFocus();
    EXPECT_FALSE(menuOpenedBy(main->edTel, Qt::Key_F10, Qt::ShiftModifier).isEmpty());
}

TEST(SendFocus, WaitsOnTheButtonNotInABoxWithItsTextSelected) {
    ProgramFixture fixture;
    // A web gate whose server refuses at once: the send runs, then fails.
    fixture.writeSettings(
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Parlino]\r\n"
        "\"OrbisHost\"=\"127.0.0.1:9\"\r\n");
    fixture.start();
    TfmMain* main = fixture.program->fmMain();
    main->setGate(TGate::gtOrbis);
    main->LayoutForGate();
    ASSERT_TRUE(activate(main));
    main->edTel->setText(QStringLiteral("0501234567"));
    main->mmOutput->setPlainText(QStringLiteral("Привет"));
    // The send is started by the mouse and by the key, with the focus put back in the editor
    // first, since the two ways treat the focus differently.
    for (const bool byMouse : {true, false}) {
        main->mmOutput->setFocus();
        if (byMouse) {
            QTest::mouseClick(main->sbSend, Qt::LeftButton);
        } else {
            press(main->mmOutput, Qt::Key_Return, Qt::ControlModifier);
        }
        // The send is still running when the click returns, so the focus can be checked in the
        // middle of it.
        EXPECT_TRUE(main->sending());
        // The window's own focusWidget() is used, as it remembers the focused child even while the
        // window is not active.
        EXPECT_EQ(controlName(main->focusWidget()), QStringLiteral("sbSend")) << byMouse;
        // A line edit that gets the focus by Tab selects its whole text, so a selection here would
        // show that the focus had passed through the box.
        EXPECT_FALSE(main->edTel->hasSelectedText()) << byMouse;
        EXPECT_TRUE(QTest::qWaitFor([main] { return !main->sending(); }, 10000));
        EXPECT_EQ(controlName(main->focusWidget()), QStringLiteral("sbSend")) << byMouse;
    }
}

TEST(AboutKeys, EscapeClosesTheAboutBox) {
    ProgramFixture fixture;
    fixture.start();
    TfmAbout& about = *fixture.program->fmAbout();
    // exec() does not return until the box is closed, so Escape has to be sent from the second
    // function, which runs while the box is open.
    whileModal(
        about, [&] { about.exec(); }, [&] { QTest::keyClick(&about, Qt::Key_Escape); });
    EXPECT_FALSE(about.isVisible());
}

// WCAG 2.1's relative luminance and contrast ratio.
double luminance(QColor c) {
    // Turns a channel of 0 to 255 into linear light from 0 to 1. The weights below add up to 1, so
    // black gives 0 and white gives 1.
    auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The result
    // runs from 1 for equal colours to 1.05 / 0.05 = 21 for black on white, and the added 0.05
    // keeps the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(FocusRing, StandsOutFromTheBlueByThreeToOneAndSpaceOrEnterPressesTheButton) {
    ProgramFixture fixture;
    fixture.start();
    TfmProxy& proxy = *fixture.program->fmProxy();
    ASSERT_TRUE(activate(fixture.program->fmMain()));
    ASSERT_TRUE(activate(&proxy));
    QToolButton* button = proxy.SpeedButton2;
    // The dialog's own picture of the button, over its blue.
    auto picture = [&] { return proxy.grab(button->geometry()).toImage(); };
    // The focus goes to a box first, so that the plain picture shows the button without its ring.
    // The two pictures then differ only in what the focus draws.
    proxy.edProxy->setFocus();
    const QImage plain = picture();
    button->setFocus(Qt::TabFocusReason);
    const QImage focused = picture();
    // The loops below use the same coordinates in both pictures, so their sizes have to agree.
    ASSERT_EQ(plain.size(), focused.size());

    // The background that the ring is measured against. Its luminance is about 0.148, so white
    // would reach 1.05 / 0.198, about 5.3 to 1, and a lighter ring needs a luminance of at least
    // about 0.54 to reach 3.
    const QColor blue(58, 110, 165);
    int ringPixels = 0;
    // Starts above the highest possible ratio of 21. If no pixel changed it would stay at 100 and
    // pass, which is why the number of changed pixels is checked too.
    double weakest = 100;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != focused.pixel(x, y)) {
                ++ringPixels;
                weakest = std::min(weakest, contrast(focused.pixelColor(x, y), blue));
            }
        }
    }
    // A ring all round the button, and every pixel of it clear against the blue.
    EXPECT_GE(ringPixels, 2 * (button->width() + button->height()));
    EXPECT_GE(weakest, 3.0);
    // Confirms that the constant really is the colour behind the button; otherwise the ratios
    // above would be measured against the wrong background.
    EXPECT_EQ(plain.pixelColor(1, button->height() / 2), blue);

    // Space presses the focused "Отмена", Enter the focused "Ok".
    QSignalSpy cancelled(button, &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(cancelled.size(), 1);
    // activate() also shows the dialog, so the second key finds it open whatever the first one did
    // to it.
    ASSERT_TRUE(activate(&proxy));
    QSignalSpy confirmed(proxy.SpeedButton1, &QAbstractButton::clicked);
    proxy.SpeedButton1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(proxy.SpeedButton1, Qt::Key_Return);
    EXPECT_EQ(confirmed.size(), 1);
    EXPECT_FALSE(proxy.isVisible());
}

}  // namespace
