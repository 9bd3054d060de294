// The groups of contacts as the phone book window and its entry dialog keep them.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <map>

#include "phonebook/logic/groups_file.h"
#include "phonebook/phone_book_forms.h"

namespace {

using Groups = std::map<std::string, std::vector<std::string>>;

// Lets a test compare two views of the groups: what the file holds after saving, and what the
// entry dialog's list shows with its checks. Groups is a map, so the order of groups in the file
// is not compared, but the order of members within one is.
class GroupsWindow : public PhoneBookForms {
protected:
    // Each group's members as "name/number", as the file holds them.
    Groups groupsFile() const {
        Groups out;
        const auto text = fileio::readFile(fixture.dataFile(groups_file::kFileName));
        // A missing file is parsed as a text that is no JSON. When parsing gives nothing, the
        // result is an empty map, so an empty map alone does not prove that a file exists.
        const auto groups = groups_file::parse(text.value_or("<none>"));
        for (const ContactGroup& group : groups ? groups->all() : std::vector<ContactGroup>{}) {
            // Taking the reference creates the entry even for a group without members, so {"B",
            // {}} can be told from a group that is gone.
            auto& members = out[cp1251::toUtf8(group.name)];
            for (const GroupMember& m : group.members) {
                members.push_back(cp1251::toUtf8(m.name) + "/" + cp1251::toUtf8(m.tel));
            }
        }
        return out;
    }
    void writeGroups(const std::string& json) { fixture.writeData(groups_file::kFileName, json); }
    QStringList listed() const {
        QStringList shown;
        for (int i = 0; i < add->lbGroups->count(); ++i) {
            const QListWidgetItem* item = add->lbGroups->item(i);
            shown << (item->checkState() == Qt::Checked ? "[x] " : "[ ] ") + item->text();
        }
        return shown;
    }
    void newGroup(const QString& name) {
        add->edNewGroup->setText(name);
        click(add->sbNewGroup);
    }
};

TEST_F(GroupsWindow, TheEntryDialogGrowsRightwardAndAddsCheckedGroups) {
    start(kBlankRecord);
    throughBook([&] {
        throughEntry(book->sbStatic, [&] {
            // The contact's own fields stay in the left part: the name's box ends at 88 + 209 =
            // 297, and the list of groups begins at 308 or beyond.
            EXPECT_EQ(add->size(), QSize(484, 151));
            EXPECT_EQ(add->edName->geometry(), QRect(88, 16, 209, 21));
            EXPECT_EQ(add->edEmail->geometry(), QRect(88, 80, 209, 21));
            EXPECT_EQ(add->BitBtn1->geometry(), QRect(64, 112, 89, 25));
            EXPECT_EQ(add->BitBtn2->geometry(), QRect(168, 112, 89, 25));
            EXPECT_GE(add->lbGroups->x(), 308);
            EXPECT_EQ(listed(), QStringList{});
            typeText(add->edName, QStringLiteral("Ольга"));
            typeText(add->edTel, QStringLiteral("0501"));
            newGroup(QStringLiteral("Родители, 5А"));
            // Enter in the new group's box adds it and leaves the dialog open.
            add->edNewGroup->setFocus();
            typeText(add->edNewGroup, QStringLiteral("Кружок"));
            // Return in a dialog commonly presses its default button, which would save the contact
            // and close the dialog here.
            QTest::keyClick(add->edNewGroup, Qt::Key_Return);
            EXPECT_TRUE(add->isVisible());
            EXPECT_EQ(add->edNewGroup->text(), QString());
            newGroup(QStringLiteral("родители 5а"));  // the one there already
            // The comma typed in the name is dropped, and the second spelling, in small letters,
            // finds the same group and adds no row. Кружок stands first though it was added last.
            EXPECT_EQ(listed(), (QStringList{"[x] Кружок", "[x] Родители 5А"}));
            // Space over the current group takes its check off.
            add->lbGroups->setFocus();
            add->lbGroups->setCurrentRow(0);
            QTest::keyClick(add->lbGroups, Qt::Key_Space);
            EXPECT_EQ(listed(), (QStringList{"[ ] Кружок", "[x] Родители 5А"}));
            click(add->BitBtn1);
        });
        // After saving, the groups stay in the list but their checks are off, so the next contact
        // does not inherit them.
        EXPECT_EQ(listed(), (QStringList{"[ ] Кружок", "[ ] Родители 5А"}));
        click(book->sbExit);
    });
    // A group is saved even when nobody is in it: Кружок lost its only check and remains, empty.
    EXPECT_EQ(groupsFile(), (Groups{{"Кружок", {}}, {"Родители 5А", {"Ольга/0501"}}}));
    EXPECT_EQ(bookFile(), contact("Ольга", "0501") + kBlankRecord);
}

TEST_F(GroupsWindow, AChangedContactTakesItsGroupsAlongAndADeletedOneLeavesThem) {
    // Anna is in A alone and Boris in both groups, so the change touches one membership and the
    // deletion two.
    const std::string anna = R"({"name": "Анна", "tel": "1"})";
    const std::string boris = R"({"name": "Борис", "tel": "2"})";
    writeGroups(R"({"groups": [{"name": "A", "members": [)" + anna + "," + boris +
                R"(]}, {"name": "B", "members": [)" + boris + "]}]}");
    start(contact("Анна", "1") + contact("Борис", "2") + kBlankRecord);
    throughBook([&] {
        clickRow(1);
        throughEntry(book->sbClear, [&] {
            // The dialog opens for the chosen contact with its present groups checked.
            EXPECT_EQ(listed(), (QStringList{"[x] A", "[ ] B"}));
            // Members are stored by name and number, so changing both would cut the contact off
            // from A unless the member is rewritten with it.
            add->edName->setText(QStringLiteral("Анна К"));
            add->edTel->setText(QStringLiteral("11"));
            click(add->BitBtn1);
        });
        clickRow(2);
        // This button deletes the chosen row, here Boris.
        click(book->sbAbout);
        click(book->sbExit);
    });
    // B loses its last member and is still kept.
    EXPECT_EQ(groupsFile(), (Groups{{"A", {"Анна К/11"}}, {"B", {}}}));
    EXPECT_EQ(bookFile(), contact("Анна К", "11") + kBlankRecord);
}

TEST_F(GroupsWindow, ImportFillsThemAndExportWritesThemBack) {
    start(contact("Иван", "0502") + kBlankRecord);
    const auto vcf = fixture.folder.path() / "in.vcf";
    const auto csv = fixture.folder.path() / "out.csv";
    // Иван is already in the book with the same number, so his card can add only groups, while
    // Ольга is new in both book and group.
    ASSERT_TRUE(fileio::writeFileAtomically(
        vcf,
        "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ольга\r\nTEL:0501\r\nCATEGORIES:Родители 5А\r\n"
        "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:4.0\r\nFN:Иван\r\nTEL:0502\r\n"
        "CATEGORIES:Родители 5А,Team\r\nEND:VCARD\r\n"));
    throughBook([&] {
        // The function given here answers in place of the file dialog, which would otherwise wait
        // for a user. It is set again before the export, because that needs another path.
        book->setAskFileName([&](QFileDialog&) { return QString::fromStdString(vcf.string()); });
        book->miImport->trigger();
        book->setAskFileName([&](QFileDialog&) { return QString::fromStdString(csv.string()); });
        book->miExport->trigger();
        click(book->sbExit);
    });
    // Members follow the order of the cards, not of the book, where Иван comes first.
    EXPECT_EQ(groupsFile(),
              (Groups{{"Родители 5А", {"Ольга/0501", "Иван/0502"}}, {"Team", {"Иван/0502"}}}));
    EXPECT_EQ(bookFile(), contact("Иван", "0502") + contact("Ольга", "0501") + kBlankRecord);
    // A contact's groups share one column, joined by " ::: ". The empty field between the commas
    // is the missing e-mail.
    EXPECT_EQ(fileio::readFile(csv),
              "\xEF\xBB\xBFName,Phone 1 - Value,E-mail 1 - Value,Group Membership\r\n"
              "Иван,0502,,Team ::: Родители 5А\r\nОльга,0501,,Родители 5А\r\n");
}

TEST_F(GroupsWindow, ABadFileIsToldOfOnceAndKeptUntilTheGroupsChange) {
    // The JSON breaks off in the middle, so it cannot be parsed.
    const std::string bad = "{\"groups\": [{\"name\": \"A\"";
    writeGroups(bad);
    start(contact("Анна", "1") + kBlankRecord);
    // Fatal, because the next check reads the first report.
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_NE(
        fixture.reporter.reports[0].text.find(fixture.dataFile(groups_file::kFileName).string()),
        std::string::npos);
    // The book goes on; a contact added in no group leaves the file alone.
    throughBook([&] {
        throughEntry(book->sbStatic, [&] {
            typeText(add->edName, QStringLiteral("Борис"));
            click(add->BitBtn1);
        });
        click(book->sbExit);
    });
    // Saving the book alone must not touch the damaged file, whose bytes may still be of use to
    // the user.
    EXPECT_EQ(fileio::readFile(fixture.dataFile(groups_file::kFileName)), bad);
    throughBook([&] {
        throughEntry(book->sbStatic, [&] {
            typeText(add->edName, QStringLiteral("Вера"));
            newGroup(QStringLiteral("B"));
            click(add->BitBtn1);
        });
        click(book->sbExit);
    });
    // The first change of the groups needs a new file, so the damaged one is set aside under
    // another name before its place is taken.
    EXPECT_EQ(fileio::readFile(fixture.dataFile("groups.json.bad")), bad);
    EXPECT_EQ(groupsFile(), (Groups{{"B", {"Вера/"}}}));
    // Neither of the two saves told of the damage again.
    EXPECT_EQ(fixture.reporter.reports.size(), 1u);
}

}  // namespace
