/*
 * Checks the main window apart from sending: how it opens, counts characters and SMS, lays itself
 * out for a gate, loads and saves texts, mends the number box, and closes. The tests work on a
 * program started over a folder of its own, so data files are written before start() and read back
 * after the closing steps. File dialogs are answered by a function put into the window, and
 * message boxes are collected by the fixture's reporter. Several expected counts are worked out
 * from the room one SMS has under the chosen gate.
 */
#include "app/smsmain.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <ostream>
#include <utility>

#include "app/logic/message_file.h"
#include "common/cp1251.h"
#include "common/file_io.h"
#include "support/input.h"
#include "support/program_fixture.h"
#include "support/win_bytes.h"
#include "support/window_test.h"
#include "ui/radio_group.h"
#include "ui/status_bar.h"
#include "ui/win_text.h"

namespace {

// Gives the entries in the order shown, so one comparison checks both the names and their sorting.
QStringList boxItems(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

// Answers the next question of the main window for a file name with path,
// which must come from dialog; a further question is a failure and cancelled.
void answerFileDialog(QFileDialog* dialog, const QString& path) {
    // The function that answers belongs to the window, which is reached as the dialog's parent. A
    // failed ASSERT leaves only this helper, not the test that called it.
    auto* main = qobject_cast<TfmMain*>(dialog->parentWidget());
    ASSERT_NE(main, nullptr);
    // The flag lives inside the function, which is why it is mutable. exchange returns the old
    // value: false the first time, which gives the path, then true, which gives the empty name
    // that stands for Cancel. A test that asks twice has to call the helper again before the
    // second question.
    main->setAskFileName([dialog, path, answered = false](QFileDialog& asked) mutable {
        EXPECT_EQ(&asked, dialog);
        EXPECT_FALSE(answered) << "a file name was asked for once more";
        return std::exchange(answered, true) ? QString() : path;
    });
}

// The template argument names the window that start() hands to the tests.
class MainWindow : public WindowTest<&Program::fmMain> {};

TEST_F(MainWindow, OpensWithItsCaptionSizeAndInitialPanels) {
    TfmMain& main = start();
    EXPECT_FALSE(fixture.session->endRequested);
    EXPECT_TRUE(fixture.reporter.reports.empty());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("SMS"));
    EXPECT_EQ(main.size(), QSize(674, 452));
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 0"));
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 0"));
    EXPECT_EQ(main.sbrStatus->panelText(2), QString());
    EXPECT_TRUE(main.edTel->text().isEmpty());
    // No operator is chosen for the user at the start, so a send cannot go to the first one in the
    // list by accident.
    EXPECT_EQ(main.cbProvide->currentIndex(), -1);
    EXPECT_EQ(main.gate(), TGate::gtEmail);
    EXPECT_EQ(main.rgKir->itemIndex(), 0);
    EXPECT_FALSE(main.sbHelp->isEnabled());
    // Comparing the whole list fixes the order of the tray menu as well as its contents.
    EXPECT_EQ(main.PopupMenu1->actions(), (QList<QAction*>{main.N1, main.N3, main.N4, main.N2}));
    EXPECT_EQ(main.PopupMenu1->defaultAction(), main.N1);
    EXPECT_EQ(main.N4->text(), QStringLiteral("Журнал"));
}

class MissingDataFile : public ::testing::TestWithParam<const char*> {};

TEST_P(MissingDataFile, EndsTheProgramWithoutWritingAnything) {
    ProgramFixture fixture;
    std::filesystem::remove(fixture.dataFile(GetParam()));
    // Taken after the removal, so putting the missing file back would show up as a difference just
    // like a changed one.
    auto before = fixture.snapshot();

    fixture.start();
    EXPECT_TRUE(fixture.session->endRequested);
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    const auto& report = fixture.reporter.reports.front();
    EXPECT_EQ(report.text, "Ошибка при загрузке программы");
    EXPECT_EQ(report.title, "Ошибка");
    EXPECT_EQ(report.icon, Reporter::Icon::Error);
    // The closing steps are inside the comparison too: a program that failed to load must not save
    // its empty state over the user's files.
    fixture.stop();

    EXPECT_EQ(fixture.snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Required, MissingDataFile,
                         ::testing::Values("telephone.dat", "operator.dat", "DIvore.adr"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // name is cut at the dot: DIvore.adr becomes DIvore.
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

TEST_F(MainWindow, OperatorBoxShowsNamesSortedAndLinesWithoutDomainWhole) {
    // The list mixes both kinds of line break, leaves out the last one, and has one line without
    // an equals sign, which is shown whole.
    fixture.writeData("operator.dat",
                      win("Киевстар=sms.kyivstar.net\r\nbeta\nAlpha=a.net\r\nальфа=x\r\nАЛЬФА=y"));
    TfmMain& main = start();
    // Case is ignored in sorting, so beta follows Alpha, and the two spellings of one name keep
    // the order they have in the file.
    EXPECT_EQ(boxItems(main.cbProvide),
              (QStringList{"Alpha", "beta", "альфа", "АЛЬФА", "Киевстар"}));
    // Names alike but for their case: the first line's domain stands for all.
    main.cbProvide->setCurrentIndex(3);
    // Entry 3 is the spelling whose own line says y, yet the answer is x: the domain is looked up
    // by name without regard to case, and the first match wins.
    EXPECT_EQ(main.outgoing().operatorDomain, "x");
}

TEST_F(MainWindow, EmptyOperatorFileGivesAnEmptyBox) {
    fixture.writeData("operator.dat", "");
    TfmMain& main = start();
    EXPECT_TRUE(fixture.reporter.reports.empty());
    EXPECT_EQ(main.cbProvide->count(), 0);
}

TEST_F(MainWindow, EveryEditRecounts) {
    TfmMain& main = start();
    main.setGate(TGate::gtOrbis);
    typeText(main.mmOutput, QStringLiteral("abc"));
    QTest::keyClick(main.mmOutput, Qt::Key_Return);
    typeText(main.mmOutput, QStringLiteral("где"));
    // Three Latin and three Cyrillic letters make 6; the line break between them is not counted.
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 6"));
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 1"));

    // 129 characters no longer fit into one SMS of this gate.
    main.mmOutput->setPlainText(QString(129, QLatin1Char('x')));
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 2"));
    main.mmOutput->clear();
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 0"));
    // Once edited, an empty text counts as one SMS here; the 0 seen when the window opens is from
    // before any edit.
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 1"));
}

TEST_F(MainWindow, SubjectAndCyrillicChoiceRecount) {
    TfmMain& main = start();
    // 71 is one more than the 70 characters an SMS holds in 16-bit code, so the count changes with
    // the choice: two SMS with item 1 and one with item 0, without the text being touched.
    main.mmOutput->setPlainText(QString(71, QLatin1Char('x')));
    main.setGate(TGate::gtKyivstar);
    main.LayoutForGate();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    tick(main.rgKir->item(1));
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 2"));
    tick(main.rgKir->item(0));
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 1"));

    main.setGate(TGate::gtEmail);
    main.LayoutForGate();
    // Own address "user@example.com" (16) leaves 140 per part, a subject of 10 then 130.
    main.mmOutput->setPlainText(QString(141, QLatin1Char('x')));
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 2"));
    main.mmOutput->setPlainText(QString(130, QLatin1Char('x')));
    // Ten characters of subject leave 130, which the text fills exactly. The eleventh, typed
    // below, leaves 129, and the same text needs a second SMS.
    typeText(main.edSabject, QStringLiteral("0123456789"));
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 1"));
    typeText(main.edSabject, QStringLiteral("!"));
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 2"));
}

TEST_F(MainWindow, NoRoomForTextCountsNoParts) {
    TfmMain& main = start();
    // A subject of 150 is more than the 140 that the own address leaves, so no text fits into any
    // part and the count is 0, not a number worked out from negative room.
    main.edSabject->setText(QString(150, QLatin1Char('s')));
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 0"));
}

// One row of the layout table: the gate, then whether each of the four controls is to be shown for
// it.
struct Layout {
    TGate gate;
    bool rgKir, cbProvide, edSabject, label3;
};

// GoogleTest calls this to name the row in its messages; without it the row would be printed as
// raw bytes.
void PrintTo(const Layout& l, std::ostream* os) {
    *os << "gate " << static_cast<int>(l.gate);
}

// MainWindow already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class GateLayout : public MainWindow, public ::testing::WithParamInterface<Layout> {};

TEST_P(GateLayout, ShowsTheControlsOfTheGate) {
    TfmMain& main = start();
    const Layout& l = GetParam();
    main.setGate(l.gate);
    main.LayoutForGate();
    // The window itself is not shown here, so isVisible would be false for every control. isHidden
    // tells whether the control was hidden on its own account.
    EXPECT_EQ(!main.rgKir->isHidden(), l.rgKir);
    EXPECT_EQ(!main.cbProvide->isHidden(), l.cbProvide);
    EXPECT_EQ(!main.edSabject->isHidden(), l.edSabject);
    EXPECT_EQ(!main.Label3->isHidden(), l.label3);
}

INSTANTIATE_TEST_SUITE_P(Gates, GateLayout,
                         ::testing::Values(Layout{TGate::gtEmail, false, true, true, true},
                                           Layout{TGate::gtKyivstar, true, false, false, true},
                                           Layout{TGate::gtOrbis, false, false, false, false}));

TEST_F(MainWindow, TheCyrillicChoiceCoversTheSubjectLabel) {
    TfmMain& main = start();
    main.setGate(TGate::gtKyivstar);
    main.LayoutForGate();
    // If the label were hidden already, the two pictures would be alike whatever covers it, and
    // the comparison would prove nothing.
    ASSERT_FALSE(main.Label3->isHidden());
    // Drawn once with the label present and once without it. Equal pictures mean that no pixel of
    // the label reaches the screen.
    const QImage shown = main.grab().toImage();
    main.Label3->hide();
    EXPECT_EQ(main.grab().toImage(), shown) << "\"Тема\" shows through the Cyrillic choice";
}

// The number box holds what the number history stores; the message and its
// subject hold whatever is typed.
TEST_F(MainWindow, OnlyTheNumberBoxMendsCharactersOutsideTheCodePage) {
    TfmMain& main = start();
    // The euro sign is part of Windows-1251 and stays, while the Chinese character is not and
    // becomes a question mark.
    typeText(main.edTel, QStringLiteral("05€0中"));
    EXPECT_EQ(main.edTel->text(), QStringLiteral("05€0?"));
    typeText(main.mmOutput, QStringLiteral("ab中c"));
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("ab中c"));
    typeText(main.edSabject, QStringLiteral("Zürich Ω"));
    EXPECT_EQ(main.edSabject->text(), QStringLiteral("Zürich Ω"));
    // What goes to the gate is the text as typed, in UTF-8, without passing through the code page.
    EXPECT_EQ(main.outgoing().text, "ab中c");
    EXPECT_EQ(main.outgoing().subject, "Zürich Ω");
}

TEST_F(MainWindow, SaveAddsTxtOnlyToAPathWithoutADot) {
    TfmMain& main = start();
    main.mmOutput->setPlainText(QStringLiteral("Привет\nмир"));
    struct Case {
        std::string chosen;
        std::string written;
    };
    std::filesystem::create_directories(fixture.folder.path() / "my.texts");
    // The third case has its dot in the folder and not in the file name. The rule looks at the
    // whole path, so that counts as well and no .txt is added.
    const Case cases[] = {
        {"msg", "msg.txt"}, {"msg.sms", "msg.sms"}, {"my.texts/msg", "my.texts/msg"}};
    for (const auto& c : cases) {
        answerFileDialog(main.sdSave(),
                         QString::fromStdString((fixture.folder.path() / c.chosen).string()));
        main.sbSaveClick();
        // The editor holds a bare line feed; the file gets CR LF, and the code page's bytes as
        // long as it can hold the whole text.
        EXPECT_EQ(fileio::readFile(fixture.folder.path() / c.written), win("Привет\r\nмир"))
            << c.chosen;
    }
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

TEST_F(MainWindow, OpenTurnsEveryLineBreakIntoCrLfAndRecounts) {
    TfmMain& main = start();
    auto path = fixture.folder.path() / "in.txt";
    // One line break of each kind: LF, CR and CR LF.
    fileio::writeFileAtomically(path, win("один\nдва\rтри\r\n"));
    answerFileDialog(main.odOpen(), QString::fromStdString(path.string()));
    main.sbOpenClick();
    EXPECT_EQ(editorText(main.mmOutput), "один\r\nдва\r\nтри\r\n");
    // 4 + 3 + 3 letters; the line breaks add nothing, although each is now two characters.
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 10"));
}

// A text the code page cannot hold is saved in UTF-8, said so, and opens as it was.
TEST_F(MainWindow, SaveKeepsEveryCharacterAndOpenGivesItBack) {
    TfmMain& main = start();
    const QString typed = QStringLiteral("Καλημέρα, café 😀\nдруга");
    main.mmOutput->setPlainText(typed);
    const auto path = fixture.folder.path() / "greek.txt";
    answerFileDialog(main.sdSave(), QString::fromStdString(path.string()));
    main.sbSaveClick();
    // The three bytes at the front are the UTF-8 byte order mark, which tells the file from one in
    // the code page when it is opened again. The mark itself must not turn up in the text.
    EXPECT_EQ(fileio::readFile(path), "\xEF\xBB\xBFΚαλημέρα, café 😀\r\nдруга");
    EXPECT_EQ(
        main.sbrStatus->panelText(2),
        QStringLiteral("Сохранено в UTF-8: в тексте есть символы, которых нет в Windows-1251"));
    // Emptied first, so the text compared below can only have come from the file.
    main.mmOutput->clear();
    answerFileDialog(main.odOpen(), QString::fromStdString(path.string()));
    main.sbOpenClick();
    EXPECT_EQ(main.mmOutput->toPlainText(), typed);
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

TEST_F(MainWindow, OpenReadsAUtf8TextAsWritten) {
    TfmMain& main = start();
    auto path = fixture.folder.path() / "utf8.txt";
    // No byte order mark here: the text has to be recognised as UTF-8 by its bytes alone.
    fileio::writeFileAtomically(path, "Привет,\nмир");
    answerFileDialog(main.odOpen(), QString::fromStdString(path.string()));
    main.sbOpenClick();
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("Привет,\nмир"));
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 10"));
}

TEST_F(MainWindow, OpenThenSaveWritesBackEveryByteOpenRead) {
    TfmMain& main = start();
    std::string every;
    for (int byte = 0; byte < 256; ++byte) {
        // All 256 values in order. A lone 0x80 after 0x7F is not valid UTF-8, so the file has to
        // be read in the code page, which must then give a character back for each byte, control
        // codes and zero included.
        every += static_cast<char>(byte);
    }
    auto in = fixture.folder.path() / "in.txt";
    auto out = fixture.folder.path() / "out.txt";
    fileio::writeFileAtomically(in, every);
    answerFileDialog(main.odOpen(), QString::fromStdString(in.string()));
    main.sbOpenClick();
    answerFileDialog(main.sdSave(), QString::fromStdString(out.string()));
    main.sbSaveClick();
    // Open makes every line break CR LF; nothing else changes, 0xA0 included.
    EXPECT_EQ(fileio::readFile(out), message_file::withCrLf(every));
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

// The replacement of a character the code page cannot hold is part of the
// edit that brought it, so undo and redo pass it in one step.
TEST_F(MainWindow, UndoAndRedoPassAReplacedCharacter) {
    TfmMain& main = start();
    struct Box {
        QWidget* widget;
        std::function<QString()> text;
        std::function<void()> undo;
        std::function<void()> redo;
    };
    const Box boxes[] = {
        {main.edTel, [&] { return main.edTel->text(); }, [&] { main.edTel->undo(); },
         [&] { main.edTel->redo(); }},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.widget->objectName().toStdString());
        // Typed in three goes, so the replaced character has ordinary edits on both sides and undo
        // has to pass through it.
        typeText(box.widget, QStringLiteral("ab"));
        typeText(box.widget, QStringLiteral("中"));
        typeText(box.widget, QStringLiteral("c"));
        ASSERT_EQ(box.text(), QStringLiteral("ab?c"));
        QStringList seen;
        // How typing is grouped into undo steps is left to Qt, so the loop goes on until the box
        // is empty. The limit of 8 ends it if undo gets stuck on one text.
        for (int step = 0; step < 8 && !box.text().isEmpty(); ++step) {
            box.undo();
            seen << box.text();
        }
        EXPECT_EQ(box.text(), QString()) << seen.join(QLatin1Char('|')).toStdString();
        // No step on the way back may bring out the character that was replaced.
        EXPECT_FALSE(seen.join(QString()).contains(QStringLiteral("中")));
        for (int step = 0; step < 8 && box.text() != QStringLiteral("ab?c"); ++step) {
            box.redo();
        }
        EXPECT_EQ(box.text(), QStringLiteral("ab?c"));
    }
}

// A mended paste is one edit of its own, as a clean paste is: undo takes back
// the paste and nothing typed before it.
TEST_F(MainWindow, PastingACharacterOutsideTheCodePageIsOneEditOfItsOwn) {
    TfmMain& main = start();
    for (QWidget* box : {static_cast<QWidget*>(main.edTel)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        auto text = [box] {
            auto* edit = qobject_cast<QLineEdit*>(box);
            return edit ? edit->text() : static_cast<QPlainTextEdit*>(box)->toPlainText();
        };
        // The clean paste comes first as the measure for the mended one. The emoji takes two
        // UTF-16 units but has to become a single question mark.
        const std::pair<QString, QString> pastes[] = {
            {QStringLiteral("XY"), QStringLiteral("XY")},
            {QStringLiteral("X😀Y"), QStringLiteral("X?Y")}};
        for (const auto& [pasted, shown] : pastes) {
            SCOPED_TRACE(pasted.toStdString());
            QGuiApplication::clipboard()->setText(pasted);
            box->setFocus();
            // Empties the box by keys, as a user would, so the second paste starts from nothing
            // while the undo history goes on.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            typeText(box, QStringLiteral("abc "));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            const QString whole = QStringLiteral("abc ") + shown;
            EXPECT_EQ(text(), whole);
            // A single undo must stop exactly at the typed text: going further would mean that the
            // paste was joined to the typing, and stopping short that the mending was a step of
            // its own.
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(text(), QStringLiteral("abc "));
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(text(), whole);
        }
    }
}

TEST_F(MainWindow, AFileThatCannotBeWrittenIsReportedAndTheTextStays) {
    TfmMain& main = start();
    main.mmOutput->setPlainText(QStringLiteral("keep me"));
    // The folder named no does not exist, so the file cannot be created.
    answerFileDialog(main.sdSave(),
                     QString::fromStdString((fixture.folder.path() / "no" / "dir.txt").string()));
    main.sbSaveClick();
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_EQ(fixture.reporter.reports[0].title, "Ошибка");
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("keep me"));
}

TEST_F(MainWindow, TrayCloseRunsTheClosingStepsOnce) {
    fixture.writeData("telephone.dat", "777\r\n555\r\n777\r\n");
    TfmMain& main = start();
    main.show();
    main.N2->trigger();
    // The number that stood twice in the history is written once.
    EXPECT_EQ(fileio::readFile(fixture.dataFile("telephone.dat")), "555\r\n777\r\n");
    EXPECT_TRUE(std::filesystem::exists(fixture.settingsFile()));

    // The window going away afterwards must not write a second time.
    fixture.writeData("telephone.dat", "changed\r\n");
    main.close();
    EXPECT_EQ(fileio::readFile(fixture.dataFile("telephone.dat")), "changed\r\n");
}

TEST_F(MainWindow, WithoutANotificationAreaMinimisingKeepsTheWindowReachable) {
    TfmMain& main = start();
    // With tray mode on, minimising would normally put the window away into the notification area.
    // Where there is none, no icon could bring it back, so it has to stay an ordinary minimised
    // window.
    main.TrayModeOn();
    main.show();
    main.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(main.isHidden());
    // The tray menu's first command must also restore a window that was minimised and not hidden.
    main.N1Click();
    EXPECT_FALSE(main.isMinimized());
}

}  // namespace

namespace {

TEST_F(MainWindow, FoldersThatCannotBeWrittenStillLetTheProgramClose) {
    TfmMain& main = start();
    main.show();
    // A file where the settings folder should be, a folder where the history should be.
    std::filesystem::remove_all(fixture.settingsFile().parent_path());
    // A plain file under the folder's name keeps the folder from being created, so the settings
    // cannot be saved.
    fileio::writeFileAtomically(fixture.settingsFile().parent_path(), "in the way");
    std::filesystem::remove(fixture.dataFile("telephone.dat"));
    // A folder in place of the history keeps a file from being put under that name.
    std::filesystem::create_directory(fixture.dataFile("telephone.dat"));

    main.close();
    EXPECT_TRUE(main.isHidden());
    // Two writes fail, but the user gets one message, about the number history. Neither failure
    // may keep the window open.
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_NE(fixture.reporter.reports[0].text.find("telephone.dat"), std::string::npos);
    // The failed write leaves what it found in its way and does not clear it to make room.
    EXPECT_TRUE(std::filesystem::is_directory(fixture.dataFile("telephone.dat")));
}

}  // namespace
