/*
 * Stores contact groups as JSON and reads them back, with Windows-1251 in memory and UTF-8 in the
 * file. Reading is all or nothing: a missing field, a wrong type or a refused name is thrown as an
 * exception, which parse turns into an empty result and a message. Store puts this on disk; load
 * comes before save, since it records whether the present file was unreadable and must be moved
 * aside first.
 */
#include "phonebook/logic/groups_file.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "common/composed.h"
#include "common/cp1251.h"
#include "common/file_io.h"

namespace groups_file {
namespace {

using nlohmann::json;

// Demands both presence and the exact JSON type, so callers can iterate or convert the result
// without checking again. The reference points into object.
const json& field(const json& object, const char* name, json::value_t type) {
    auto at = object.find(name);
    if (at == object.end() || at->type() != type) {
        throw std::invalid_argument(composed::fill(composed::kGroupsFileField, {name}));
    }
    return *at;
}

std::string textField(const json& object, const char* name) {
    return cp1251::fromUtf8(field(object, name, json::value_t::string).get<std::string>());
}

}  // namespace

std::string text(const ContactGroups& groups) {
    // Starts as an array, not a null value, so that having no groups is written as [], which parse
    // accepts; null would fail its type check.
    json list = json::array();
    for (const ContactGroup& group : groups.all()) {
        json members = json::array();
        for (const GroupMember& member : group.members) {
            members.push_back(
                {{"name", cp1251::toUtf8(member.name)}, {"tel", cp1251::toUtf8(member.tel)}});
        }
        list.push_back({{"name", cp1251::toUtf8(group.name)}, {"members", std::move(members)}});
    }
    json file = {{"version", 1}, {"groups", std::move(list)}};
    return file.dump(2) + "\n";
}

std::optional<ContactGroups> parse(std::string_view text, std::string* error) {
    try {
        const json file = json::parse(text);
        if (!file.is_object()) {
            throw std::invalid_argument(composed::fill(composed::kGroupsFileField, {"groups"}));
        }
        ContactGroups groups;
        for (const json& group : field(file, "groups", json::value_t::array)) {
            if (!group.is_object()) {
                throw std::invalid_argument(composed::fill(composed::kGroupsFileField, {"name"}));
            }
            const std::string name = groups.add(textField(group, "name"));
            // Its members would have no group to stay in.
            if (name.empty()) {
                throw std::invalid_argument(composed::fill(composed::kGroupsFileField, {"name"}));
            }
            for (const json& member : field(group, "members", json::value_t::array)) {
                if (!member.is_object()) {
                    throw std::invalid_argument(
                        composed::fill(composed::kGroupsFileField, {"members"}));
                }
                groups.join({textField(member, "name"), textField(member, "tel")}, name);
            }
        }
        groups.Modified = false;
        return groups;
    } catch (const json::parse_error& e) {
        // Syntax errors are caught ahead of std::exception, their base class, because they carry
        // the byte position shown here.
        if (error) {
            *error = composed::fill(composed::kGroupsFileSyntax, {std::to_string(e.byte)});
        }
        return std::nullopt;
    } catch (const std::exception& e) {
        if (error) {
            *error = e.what();
        }
        return std::nullopt;
    }
}

ContactGroups Store::load(std::string* notice) {
    setAside_ = false;
    std::error_code ec;
    // Looks at the link itself, so a symbolic link whose target is gone counts as present, not as
    // a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) {
        return {};
    }
    std::string why;
    std::optional<std::string> bytes = fileio::readFile(file_, &why);
    std::optional<ContactGroups> groups;
    if (bytes) {
        groups = parse(*bytes, &why);
    }
    if (groups) {
        return std::move(*groups);
    }
    setAside_ = true;
    if (notice) {
        *notice = composed::fill(composed::kGroupsFileUnread, {file_.string(), why});
    }
    return {};
}

bool Store::save(const ContactGroups& groups, std::string* error) {
    if (setAside_) {
        if (!fileio::moveAside(file_, error)) {
            return false;
        }
        // Cleared only once the move has succeeded: a failed move is tried again by the next save,
        // and a failed write below does not cause a second move.
        setAside_ = false;
    }
    return fileio::writeFileAtomically(file_, text(groups), error);
}

}  // namespace groups_file
