/*
 * Tests the search window that stands beside the open phone book and moves the book's selection to
 * the next match. Each test opens the book, opens the search from it, sets the text and the field,
 * and then presses the search button while reading the selected row after each press. The search
 * starts after the selected row and wraps at the end, so the row selected beforehand is part of
 * the input. When nothing matches, the selection stays where it was.
 */
#include "phonebook/searchphone.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "phonebook/phone_book_forms.h"

namespace {

class SearchDialog : public PhoneBookForms {
protected:
    void SetUp() override {
        start(contact("Office", "111", "office@firm.ua") +
              contact("Post office", "222", "post@mail.ua") +
              contact("Анна", "0501234567", "anna@firm.ua") + kBlankRecord);
        // The field to search in is named before the search opens.
        search->ensureControls();
    }
    // Opens the search beside the open book and types the text to find.
    void openSearch(const QString& text, QRadioButton* field) {
        click(book->sbSeting);
        ASSERT_TRUE(search->isVisible());
        search->edSearch->setText(text);
        // Sent through the window system on purpose: if the modal book blocked the search window,
        // this click would be refused and the field would stay unchosen.
        clickAsUser(field);
    }
    // The rows selected after each of `clicks` presses of "Искать".
    std::vector<int> find(int clicks) {
        std::vector<int> rows;
        for (int i = 0; i < clicks; ++i) {
            clickAsUser(search->SpeedButton1);
            rows.push_back(book->selectedRow());
        }
        return rows;
    }
};

TEST_F(SearchDialog, StandsOnTopBesideTheModalBookAndCyclesThroughMatches) {
    throughBook([&] {
        openSearch(QStringLiteral("ffice"), search->rbName);
        EXPECT_FALSE(search->isModal());
        EXPECT_TRUE(search->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(book->selectedRow(), 1);
        // Both names containing "ffice" are in rows 1 and 2. From row 1 the presses give 2, then 1
        // after passing row 3, then 2 again.
        EXPECT_EQ(find(3), (std::vector<int>{2, 1, 2}));
        click(book->sbExit);
    });
    EXPECT_FALSE(search->isVisible());
}

// One search: `rows` lists the selection expected after each press, and its length sets the number
// of presses.
struct Step {
    const char* name;
    QString text;
    bool byEmail;
    int from;  // the row selected before the search
    std::vector<int> rows;
};

class SearchSteps : public SearchDialog, public ::testing::WithParamInterface<Step> {};

TEST_P(SearchSteps, SelectTheNextMatch) {
    const Step& step = GetParam();
    throughBook([&] {
        openSearch(step.text, step.byEmail ? search->rbEmail : search->rbName);
        // The row is clicked after the search has opened and before the first press, since the
        // search goes on from the selection.
        clickRow(step.from);
        EXPECT_EQ(find(static_cast<int>(step.rows.size())), step.rows);
        click(book->sbExit);
    });
}

// With "office" just row 2 matches, as row 1 has a capital letter, so a second press comes round
// to row 2 itself. "0501" occurs in a phone number alone, which neither field searches, so row 1
// stays selected.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchSteps,
    ::testing::Values(Step{"letter_case_counts", "office", false, 1, {2, 2}},
                      Step{"empty_text_matches_nothing", "", false, 2, {2}},
                      Step{"phone_by_name", "0501", false, 1, {1}},
                      Step{"phone_by_email", "0501", true, 1, {1}},
                      Step{"email_wraps_around", "post@", true, 3, {2}},
                      Step{"last_contact_goes_on_at_row_one", "ffice", false, 3, {1}},
                      Step{"cyrillic_text", "нн", false, 1, {3}},
                      Step{"cyrillic_letter_case_counts", "анна", false, 1, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchDialog, CancelAndTheCloseBoxHideIt) {
    throughBook([&] {
        openSearch(QStringLiteral("Anna"), search->rbName);
        clickAsUser(search->SpeedButton2);
        EXPECT_FALSE(search->isVisible());
        click(book->sbSeting);
        search->close();
        EXPECT_FALSE(search->isVisible());
        EXPECT_TRUE(book->isVisible());
        // Text and field stay for the next showing.
        click(book->sbSeting);
        EXPECT_EQ(search->edSearch->text(), QStringLiteral("Anna"));
        EXPECT_TRUE(search->rbName->isChecked());
        click(book->sbExit);
    });
}

}  // namespace
