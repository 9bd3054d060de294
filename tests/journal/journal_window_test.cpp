#include "journal/journal_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/program.h"
#include "app/smsmain.h"
#include "journal/journal_model.h"
#include "servers/capture_server.h"
#include "servers/scripted_server.h"
#include "servers/smtp_script.h"
#include "settings/options.h"
#include "support/program_fixture.h"
#include "ui/win_text.h"

using namespace std::chrono_literals;

namespace {

journal::Entry sent(const std::string& number, const std::string& name, const std::string& text) {
    journal::Entry entry;
    entry.time = 1766710000;
    entry.number = number;
    entry.name = name;
    entry.gate = "email";
    entry.operatorDomain = "sms.umc.com.ua";
    entry.subject = "Тема";
    entry.text = text;
    entry.parts = {{1, "x", ""}};
    entry.confirmed = {1};
    entry.result = journal::kSent;
    return entry;
}

std::vector<std::string> numbersIn(const std::vector<journal::Entry>& entries) {
    std::vector<std::string> out;
    for (const auto& entry : entries) {
        out.push_back(entry.number);
    }
    return out;
}

// Typed as a keyboard layout would, Cyrillic too.
void type(QWidget* box, const QString& text) {
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The journal window over a journal the test writes, with the program around it.
class SendJournal : public ::testing::Test {
protected:
    std::filesystem::path journalFile() const { return fixture.dataFile("journal.sqlite"); }
    void write(const std::vector<journal::Entry>& entries) {
        journal::Journal journal(journalFile(), {});
        for (const auto& entry : entries) {
            ASSERT_TRUE(journal.add(entry));
        }
    }
    TfmJournal& open() {
        if (!fixture.session) {
            fixture.start();
        }
        shown = std::make_unique<journal::Journal>(journalFile(), journal::Journal::Options{});
        TfmJournal& window = *fixture.program->fmJournal();
        window.setJournal(shown.get());
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
        return window;
    }
    static QStringList recipients(TfmJournal& window) {
        QStringList out;
        for (int row = 0; row < window.tvSends->model()->rowCount(); ++row) {
            out << window.tvSends->model()->index(row, JournalModel::kRecipient).data().toString();
        }
        return out;
    }
    std::vector<journal::Entry> recorded() { return journal::Journal(journalFile(), {}).entries(); }

    ProgramFixture fixture;
    std::unique_ptr<journal::Journal> shown;
};

TEST_F(SendJournal, TheSearchFindsNumberNameAndTextInEitherCase) {
    write({sent("+380501111111", "Иван Петров", "Hello World"),
           sent("+380672222222", "", "Встреча ЗАВТРА")});
    TfmJournal& window = open();
    EXPECT_EQ(recipients(window), (QStringList{"+380672222222", "Иван Петров, +380501111111"}));
    const struct {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"hello", {"Иван Петров, +380501111111"}},
        {"WORLD", {"Иван Петров, +380501111111"}},
        {"завтра", {"+380672222222"}},
        {"ВСТРЕЧА", {"+380672222222"}},
        {"иВАН", {"Иван Петров, +380501111111"}},
        {"0672", {"+380672222222"}},
        {"nobody", {}},
    };
    for (const auto& c : cases) {
        window.edSearch->clear();
        type(window.edSearch, QString::fromUtf8(c.typed));
        EXPECT_EQ(recipients(window), c.found) << c.typed;
    }
    // Nothing found, nothing to act on.
    EXPECT_FALSE(window.sbEditor->isEnabled());
    EXPECT_FALSE(window.sbDelete->isEnabled());
}

TEST_F(SendJournal, ToTheEditorPutsTheRecordBackIntoTheMainWindow) {
    write({sent("0501234567", "", "Текст\r\nвторой строки"), sent("0670000000", "", "другой")});
    TfmJournal& window = open();
    window.tvSends->setFocus();
    QTest::keyClick(window.tvSends, Qt::Key_Down);
    QTest::mouseClick(window.sbEditor, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    TfmMain& main = *fixture.program->fmMain();
    EXPECT_EQ(main.edTel->text(), QStringLiteral("0501234567"));
    EXPECT_EQ(main.cbProvide->currentText(), QStringLiteral("UMC"));
    EXPECT_EQ(main.edSabject->text(), QStringLiteral("Тема"));
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("Текст\nвторой строки"));
}

TEST_F(SendJournal, DeleteRemovesTheChosenRecordAndClearingAsksFirst) {
    write({sent("1", "", "a"), sent("2", "", "b"), sent("3", "", "c")});
    TfmJournal& window = open();
    window.tvSends->setFocus();
    QTest::keyClick(window.tvSends, Qt::Key_Down);
    QTest::mouseClick(window.sbDelete, Qt::LeftButton);
    EXPECT_EQ(recipients(window), (QStringList{"3", "1"}));
    // The row below takes the deleted one's place; the Delete key in the
    // table removes it too, not in the search box.
    QTest::keyClick(window.edSearch, Qt::Key_Delete);
    EXPECT_EQ(recipients(window), (QStringList{"3", "1"}));
    window.tvSends->setFocus();
    QTest::keyClick(window.tvSends, Qt::Key_Delete);
    EXPECT_EQ(numbersIn(recorded()), (std::vector<std::string>{"3"}));

    fixture.reporter.answer = false;
    QTest::mouseClick(window.sbClear, Qt::LeftButton);
    EXPECT_EQ(fixture.reporter.questions.size(), 1u);
    EXPECT_EQ(recorded().size(), 1u);
    fixture.reporter.answer = true;
    QTest::mouseClick(window.sbClear, Qt::LeftButton);
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(recipients(window).isEmpty());
    EXPECT_FALSE(window.sbClear->isEnabled());
}

}  // namespace
