/*
 * Checks contact groups from the typed name to the places they are stored and used: cleaning and
 * matching of names, joining and pruning of members, the JSON file, recipient boxes, imports and
 * exports. Literals here are UTF-8, so win() converts them on the way in and cp1251::toUtf8()
 * converts results back for comparison. shown() reduces the groups to a map that ignores the order
 * of the groups but keeps that of their members. Each test builds its own groups and books.
 */
#include "phonebook/logic/contact_groups.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "phonebook/logic/contact_export.h"
#include "phonebook/logic/contact_import.h"
#include "phonebook/logic/group_recipients.h"
#include "phonebook/logic/groups_file.h"
#include "support/temp_folder.h"
#include "support/win_bytes.h"

namespace {

// Each group's members as "name/number" in UTF-8, for one comparison.
std::map<std::string, std::vector<std::string>> shown(const ContactGroups& groups) {
    std::map<std::string, std::vector<std::string>> out;
    for (const ContactGroup& group : groups.all()) {
        // operator[] makes the entry before the members are walked, so a group without members
        // still shows up, with an empty list.
        auto& members = out[cp1251::toUtf8(group.name)];
        for (const GroupMember& m : group.members) {
            members.push_back(cp1251::toUtf8(m.name) + "/" + cp1251::toUtf8(m.tel));
        }
    }
    return out;
}

GroupMember member(const char* name, const char* tel) {
    return {win(name), win(tel)};
}

TEST(GroupName, IsOneLineWithoutTheRecipientSeparators) {
    // Separators, tabs and line breaks count as blanks, runs of blanks shrink to one and the ends
    // are trimmed: "a ; b" becomes "a b", and separators alone leave nothing. A leading @ stays
    // part of the name.
    const std::pair<const char*, const char*> cases[] = {
        {"  Родители 5А ", "Родители 5А"},
        {"Родители,5А", "Родители 5А"},
        {"a ; b", "a b"},
        {"a\tb\r\nc", "a b c"},
        {" , ; ", ""},
        {"@Друзья", "@Друзья"},
    };
    for (const auto& [typed, name] : cases) {
        EXPECT_EQ(cp1251::toUtf8(ContactGroups::cleanName(win(typed))), name) << typed;
    }
}

TEST(Groups, AreSortedFoundByEitherCaseAndKeepMembersByNameAndNumber) {
    ContactGroups groups;
    EXPECT_EQ(groups.add(win("родители 5А")), win("родители 5А"));
    EXPECT_EQ(groups.add(win("Родители  5а")), win("родители 5А"));  // the one there already
    // A name that cleans to nothing makes no group, as the two names expected below confirm.
    EXPECT_EQ(groups.add(" ; "), "");
    // Кружок is made on the spot, while РОДИТЕЛИ 5А finds the existing group and leaves its
    // spelling alone.
    groups.setGroupsOf(member("Ольга", "0501"), {win("Кружок"), win("РОДИТЕЛИ 5А")});
    groups.setGroupsOf(member("Ольга", "0502"), {win("Кружок")});
    EXPECT_EQ(groups.names(), (std::vector{win("Кружок"), win("родители 5А")}));
    EXPECT_EQ(groups.groupsOf(member("Ольга", "0501")),
              (std::vector{win("Кружок"), win("родители 5А")}));
    // Out of the groups not named again.
    groups.setGroupsOf(member("Ольга", "0501"), {win("кружок")});
    // A group that loses its last member stays, empty. In Кружок the 0501 member is neither
    // doubled nor moved behind 0502.
    EXPECT_EQ(shown(groups), (std::map<std::string, std::vector<std::string>>{
                                 {"Кружок", {"Ольга/0501", "Ольга/0502"}}, {"родители 5А", {}}}));
    EXPECT_TRUE(groups.Modified);
}

TEST(Groups, KeepOnlyMembersThatAreContactsOfTheBook) {
    TPhoneBook book;
    book.AddEntry(win("Анна"), "", "1");
    book.AddEntry(win("Борис"), "", "2");
    ContactGroups groups;
    for (const char* name : {"Анна", "Борис", "Вера"}) {
        // Вера gets the number of Борис, so only her name tells her apart, and a check by number
        // alone would keep her. The std::string makes this a comparison of text; two const char*
        // would compare addresses.
        groups.join(member(name, name == std::string("Анна") ? "1" : "2"), "A");
    }
    // Cleared so that the check below speaks for keepContactsOf() alone and not for the joins.
    groups.Modified = false;
    groups.keepContactsOf(book);
    EXPECT_EQ(shown(groups)["A"], (std::vector<std::string>{"Анна/1", "Борис/2"}));
    EXPECT_TRUE(groups.Modified);
    book.DeleteEntry(1);
    groups.keepContactsOf(book);
    EXPECT_EQ(shown(groups)["A"], (std::vector<std::string>{"Борис/2"}));
}

// Strains the file format with quotes and a backslash that need escaping, one member in two groups
// and a group without members. Modified is cleared at the end, so the sample passes for groups
// without changes.
ContactGroups sampleGroups() {
    ContactGroups groups;
    groups.join(member("Ольга \"Оля\" Петренко", "+380 50 111"), win("Родители 5А"));
    groups.join(member("Иван\\", "0502"), win("Родители 5А"));
    groups.join(member("Иван\\", "0502"), "Team");
    groups.add(win("Пустая"));
    groups.Modified = false;
    return groups;
}

TEST(GroupsFile, GivesBackWhatItWasWrittenFrom) {
    const ContactGroups groups = sampleGroups();
    const std::string text = groups_file::text(groups);
    EXPECT_NE(text.find("\"Родители 5А\""), std::string::npos) << "UTF-8 as it is:\n" << text;
    std::string error;
    const auto back = groups_file::parse(text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->all(), groups.all());
    EXPECT_FALSE(back->Modified);
}

TEST(GroupsFile, RefusesWhatIsNoGroupsFileSayingWhy) {
    // Each text is paired with a word its message must contain. The rows run from broken JSON,
    // through a top level without an array of groups, to a group or member that lacks a field or
    // has one of the wrong type. A name of separators alone is refused like a missing one.
    const std::pair<const char*, const char*> cases[] = {
        {"", "JSON"},
        {"{\"groups\": [", "JSON"},
        {"\xFF\xFE{}", "JSON"},  // not UTF-8
        {"[]", "groups"},
        {"{}", "groups"},
        {"{\"groups\": {}}", "groups"},
        {"{\"groups\": [{\"members\": []}]}", "name"},
        {"{\"groups\": [{\"name\": 5, \"members\": []}]}", "name"},
        {"{\"groups\": [{\"name\": \" ; \", \"members\": []}]}", "name"},
        {"{\"groups\": [{\"name\": \"A\"}]}", "members"},
        {"{\"groups\": [{\"name\": \"A\", \"members\": [{\"name\": \"x\"}]}]}", "tel"},
        {"{\"groups\": [{\"name\": \"A\", \"members\": [7]}]}", "members"},
    };
    for (const auto& [text, named] : cases) {
        std::string error;
        EXPECT_FALSE(groups_file::parse(text, &error)) << text;
        EXPECT_NE(error.find(named), std::string::npos) << text << " → " << error;
    }
}

TEST(GroupsFile, ABadFileIsToldOfAndMovedAsideOnlyWhenTheGroupsAreFirstWritten) {
    TempFolder folder;
    const auto file = folder.path() / groups_file::kFileName;
    groups_file::Store store(file);
    std::string notice;
    EXPECT_TRUE(store.load(&notice).empty());
    EXPECT_EQ(notice, "") << "a missing file is no group";

    const std::string bad = "{\"groups\": [{\"name\": \"A\", \"members\": [";
    ASSERT_TRUE(fileio::writeFileAtomically(file, bad));
    // Loading only reports: the notice names the file, and its bytes stay on disk as they were.
    EXPECT_TRUE(store.load(&notice).empty());
    EXPECT_NE(notice.find(file.string()), std::string::npos) << notice;
    EXPECT_EQ(fileio::readFile(file), bad);

    ContactGroups groups;
    groups.join(member("Анна", "1"), "B");
    ASSERT_TRUE(store.save(groups));
    EXPECT_EQ(fileio::readFile(folder.path() / "groups.json.bad"), bad);
    // This save finds a file the store wrote itself; moving that aside too would replace the kept
    // bad copy with good groups.
    ASSERT_TRUE(store.save(groups));  // moved aside once
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"groups.json", "groups.json.bad"}));
    EXPECT_EQ(shown(store.load(&notice)), shown(groups));
}

TEST(GroupRecipients, StandForTheirMembersNumbers) {
    ContactGroups groups;
    groups.join(member("Ольга", "0501"), win("Родители 5А"));
    groups.join(member("Иван", "0502"), win("Родители 5А"));
    // A member without a number adds nothing to the expansion, so this group of three gives two
    // numbers.
    groups.join(member("Почта", ""), win("Родители 5А"));
    groups.join(member("Иван", "0502"), win("Кружок"));
    // A number of blanks counts as none, and a group of such members alone is refused like the
    // empty one.
    groups.join(member("Без номера", " "), win("Без номеров"));
    groups.add(win("Пустая"));
    struct Case {
        const char* box;
        const char* expanded;  // or the refusal's start
        bool refused;
    };
    // "0700, @Кружок; @Родители 5А" gives 0700, then 0502 for the first group and 0501, 0502 for
    // the second: a number met twice is not merged. A box that names a group is joined anew with
    // ", ", so a trailing semicolon turns into a trailing ", ". Refusals count recipients from 1,
    // which makes the bare @ in "0700; @ ;0800" number 2.
    const Case cases[] = {
        {"0501", "0501", false},
        {"  050 1; 0502 ", "  050 1; 0502 ", false},  // no group: as typed
        {"@Родители 5А", "0501, 0502", false},
        {"@родители 5а", "0501, 0502", false},
        {" @ Родители  5А ;", "0501, 0502, ", false},
        {"0700, @Кружок; @Родители 5А", "0700, 0502, 0501, 0502", false},
        {"@Родители", "Группы «Родители» нет", true},
        {"0700, @Нет такой", "Группы «Нет такой» нет", true},
        {"@Пустая", "В группе «Пустая» нет ни одного контакта", true},
        {"@Без номеров", "В группе «Без номеров» нет ни одного контакта", true},
        {"0700; @ ;0800", "Получатель 2: после «@» нет имени группы", true},
    };
    for (const Case& c : cases) {
        const group_recipients::Expanded out = group_recipients::expand(win(c.box), groups);
        if (c.refused) {
            ASSERT_TRUE(out.refusal) << c.box;
            // rfind() with position 0 can match only at the start, so the message may go on after
            // the expected text.
            EXPECT_EQ(out.refusal->rfind(c.expanded, 0), 0u) << *out.refusal;
        } else {
            // The text after << is built only when the check fails, which is when refusal holds a
            // value to dereference.
            EXPECT_FALSE(out.refusal) << c.box << " → " << *out.refusal;
            EXPECT_EQ(cp1251::toUtf8(out.box), c.expanded) << c.box;
        }
    }
    // The members come in the order of the numbers and with the same repeats, so Иван appears once
    // for each group.
    const auto members = group_recipients::expand(win("@Кружок, @Родители 5А"), groups).members;
    EXPECT_EQ(members, (std::vector{member("Иван", "0502"), member("Ольга", "0501"),
                                    member("Иван", "0502")}));
}

// Adds the contacts to the caller's book and returns the groups of this import alone. The text
// must be one that read() accepts, since its result is dereferenced at once.
ContactGroups imported(TPhoneBook& book, const std::string& file) {
    ContactGroups groups;
    contact_import::addTo(book, *contact_import::read(file), &groups);
    return groups;
}

TEST(GroupsImport, TakesVCardCategoriesAndGoogleGroupMembership) {
    // The escaped comma belongs to the name and does not split it; cleaning then turns "Кружок,
    // шахматы" into "Кружок шахматы". The blank item after the last comma makes no group, and the
    // second CATEGORIES line adds to the first.
    const std::string vcards =
        "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ольга\r\nTEL:0501\r\n"
        "CATEGORIES:Родители 5А,Кружок\\, шахматы, \r\nCATEGORIES:Team\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Иван\r\nTEL:0502\r\nEND:VCARD\r\n";
    // The star alone does not rule a label out: myContacts and starred are dropped, but "* Друзья"
    // stays a group, star included.
    const std::string google =
        "Name,Group Membership,Phone 1 - Value\r\n"
        "Ольга,* myContacts ::: Родители 5А ::: * starred,0501\r\n"
        "Иван,* myContacts ::: * Друзья ::: Team,0502\r\n"
        "Вера,* myContacts,0503\r\n";
    using Groups = std::map<std::string, std::vector<std::string>>;
    TPhoneBook book;
    EXPECT_EQ(shown(imported(book, vcards)), (Groups{{"Кружок шахматы", {"Ольга/0501"}},
                                                     {"Родители 5А", {"Ольга/0501"}},
                                                     {"Team", {"Ольга/0501"}}}));
    TPhoneBook googleBook;
    EXPECT_EQ(shown(imported(googleBook, google)), (Groups{{"* Друзья", {"Иван/0502"}},
                                                           {"Родители 5А", {"Ольга/0501"}},
                                                           {"Team", {"Иван/0502"}}}));
    // A contact found in the book joins the groups the file names too.
    ContactGroups both = imported(book, vcards);
    contact_import::addTo(book, *contact_import::read(google), &both);
    // Ольга, Иван, Вера and the blank slot make 4, so contacts met again were not added twice.
    EXPECT_EQ(book.Count, 4);
    EXPECT_EQ(shown(both)["Team"], (std::vector<std::string>{"Ольга/0501", "Иван/0502"}));
}

TEST(GroupsExport, WritesThemBackAsEachFormatCarriesThem) {
    TempFolder folder;
    TPhoneBook book;
    book.AddEntry(win("Ольга"), "", "0501");
    book.AddEntry(win("Иван"), "", "0502");
    ContactGroups groups;
    groups.join(member("Ольга", "0501"), win("Родители 5А"));
    groups.join(member("Ольга", "0501"), "Team");
    groups.add(win("Пустая"));
    const auto written = [&](const ContactGroups& g, contact_export::Format format) {
        const auto file = folder.path() / "out";
        EXPECT_TRUE(contact_export::write(book, g, file, format));
        return fileio::readFile(file).value_or("");
    };
    const std::string vcf = written(groups, contact_export::Format::VCard);
    // Groups are written in sorted order, so Team comes first although it was joined second.
    EXPECT_NE(vcf.find("FN:Ольга\r\nTEL;VALUE=text;TYPE=cell:0501\r\nCATEGORIES:Team,Родители "
                       "5А\r\nEND:VCARD\r\n"),
              std::string::npos)
        << vcf;
    // The search starts at Иван's card, because Ольга's has a CATEGORIES line of its own.
    EXPECT_EQ(vcf.find("CATEGORIES", vcf.find("FN:Иван")), std::string::npos) << vcf;
    // The first three bytes are the UTF-8 byte order mark. Иван's row ends in an empty cell to
    // match the header's four columns.
    EXPECT_EQ(written(groups, contact_export::Format::Csv),
              "\xEF\xBB\xBFName,Phone 1 - Value,E-mail 1 - Value,Group Membership\r\n"
              "Ольга,0501,,Team ::: Родители 5А\r\nИван,0502,,\r\n");
    // Without groups the whole column goes, from the header and the rows alike.
    EXPECT_EQ(written({}, contact_export::Format::Csv),
              "\xEF\xBB\xBFName,Phone 1 - Value,E-mail 1 - Value\r\nОльга,0501,\r\nИван,0502,\r\n");
    for (auto format : {contact_export::Format::VCard, contact_export::Format::Csv}) {
        TPhoneBook again;
        auto back = imported(again, written(groups, format));
        EXPECT_EQ(shown(back)["Team"], shown(groups)["Team"]);
        EXPECT_EQ(shown(back)["Родители 5А"], shown(groups)["Родители 5А"]);
    }
}

}  // namespace
