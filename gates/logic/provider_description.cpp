/*
 * Parses a provider's JSON description into a checked ProviderDescription, and finds values in
 * answers by pointer. parseProvider reads the JSON and calls parsed, which takes the keys in turn
 * with small readers; a reader that meets something unfit throws Unusable, and parseProvider
 * returns its reason. checkPlaceholders runs last, since it compares the templates with the
 * fields, alphabet and secrets read before. valuesAt is separate from the parse: it walks an
 * answer by recursion in collect.
 */
#include "gates/logic/provider_description.h"

#include <algorithm>
#include <set>

#include "common/composed.h"
#include "common/utf8.h"

namespace gates {

namespace {

using Json = nlohmann::ordered_json;

// Why a description is left out; thrown inside the parse only.
struct Unusable {
    std::string why;
};

// Does not return, so the readers need no else after a failed test. The key comes from the file
// and is cut to a printable prefix of 40.
[[noreturn]] void badKey(const std::string& key) {
    throw Unusable{composed::fill(composed::kProviderUnknownKey, {utf8::printablePrefix(key, 40)})};
}
[[noreturn]] void badValue(const std::string& key) {
    throw Unusable{composed::fill(composed::kProviderBadValue, {utf8::printablePrefix(key, 40)})};
}

// An unknown key is refused rather than passed over, so that a misspelled one is reported and does
// not silently lack effect.
void onlyKeys(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            badKey(key);
        }
    }
}

// Null stands for an absent key only. A key with a JSON null is returned as a value, and the type
// tests of the callers refuse it. The pointer leads into object.
const Json* member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// required asks for the key, not for content: an empty string passes, so a caller that needs more
// has to test for it.
std::string text(const Json& object, const char* key, bool required = false) {
    const Json* value = member(object, key);
    if (!value) {
        if (required) {
            throw Unusable{composed::fill(composed::kProviderMissingKey, {key})};
        }
        return {};
    }
    if (!value->is_string()) {
        badValue(key);
    }
    return value->get<std::string>();
}

// Absent means false; a value other than true or false is refused, the string "true" too.
bool flag(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value && !value->is_boolean()) {
        badValue(key);
    }
    return value && value->get<bool>();
}

Pairs pairs(const Json& object, const char* key) {
    Pairs out;
    const Json* value = member(object, key);
    if (!value) {
        return out;
    }
    if (!value->is_object()) {
        badValue(key);
    }
    for (const auto& [name, each] : value->items()) {
        if (!each.is_string() || name.empty()) {
            badValue(key);
        }
        out.emplace_back(name, each.get<std::string>());
    }
    return out;
}

// The placeholders a template names, "{name}" each; a lone brace is no template.
std::vector<std::string> placeholders(const std::string& pattern, const char* key) {
    std::vector<std::string> names;
    // In "{to}-{id}" the brace at 0 finds its end at 3 and gives "to"; the loop goes on from there
    // and finds "id". In "{{to}}" the next brace is another opening one, so the template is
    // refused. "{}" gives an empty name, which checkPlaceholders turns down as unknown.
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '}') {
            badValue(key);
        }
        if (pattern[at] != '{') {
            continue;
        }
        const std::size_t end = pattern.find_first_of("{}", at + 1);
        if (end == std::string::npos || pattern[end] != '}') {
            badValue(key);
        }
        names.push_back(pattern.substr(at + 1, end - at - 1));
        at = end;
    }
    return names;
}

JsonTest jsonTest(const Json& value) {
    if (!value.is_object()) {
        badValue("json");
    }
    onlyKeys(value, {"pointer", "equals"});
    JsonTest test{text(value, "pointer", true), {}};
    if (!test.pointer.starts_with('/')) {
        badValue("pointer");
    }
    if (const Json* equals = member(value, "equals")) {
        // Leaving equals out means that any non-empty value will do. An empty list would read the
        // same in fits, so it is refused.
        if (!equals->is_array() || equals->empty()) {
            badValue("equals");
        }
        for (const auto& each : *equals) {
            if (!each.is_string()) {
                badValue("equals");
            }
            test.equals.push_back(each.get<std::string>());
        }
    }
    return test;
}

AnswerRule answerRule(const Json& value, const char* key, bool withFault) {
    if (!value.is_object()) {
        badValue(key);
    }
    if (withFault) {
        onlyKeys(value, {"status", "json", "text", "fault"});
    } else {
        onlyKeys(value, {"status", "json", "text"});
    }
    AnswerRule rule;
    if (const Json* statuses = member(value, "status")) {
        if (!statuses->is_array()) {
            badValue("status");
        }
        for (const auto& each : *statuses) {
            if (!each.is_number_integer() || each.get<int>() < 100 || each.get<int>() > 599) {
                badValue("status");
            }
            rule.statuses.push_back(each.get<int>());
        }
    }
    if (const Json* json = member(value, "json")) {
        rule.json = jsonTest(*json);
    }
    if (const Json* starts = member(value, "text")) {
        if (!starts->is_array() || starts->empty()) {
            badValue("text");
        }
        for (const auto& each : *starts) {
            // Every body starts with the empty string, so an empty entry would make the rule's
            // text test fit any answer.
            if (!each.is_string() || each.get<std::string>().empty()) {
                badValue("text");
            }
            rule.textStarts.push_back(each.get<std::string>());
        }
    }
    // fits returns on the text starts before it looks at json, so a rule with both would have its
    // JSON test ignored.
    if (rule.json && !rule.textStarts.empty()) {
        badValue(key);
    }
    return rule;
}

ProviderFault faultNamed(const std::string& name) {
    static const std::pair<const char*, ProviderFault> kFaults[] = {
        {"credentials", ProviderFault::Credentials},
        {"number", ProviderFault::Number},
        {"balance", ProviderFault::Balance},
        {"other", ProviderFault::Other},
    };
    for (const auto& [word, fault] : kFaults) {
        if (name == word) {
            return fault;
        }
    }
    badValue("fault");
}

void readFields(ProviderDescription& d, const Json& root) {
    const Json* fields = member(root, "fields");
    if (!fields || !fields->is_object()) {
        throw Unusable{composed::fill(composed::kProviderMissingKey, {"fields"})};
    }
    for (const auto& item : fields->items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        // A field is known by the name of its slot, and the slot's value is the index in d.fields,
        // so the enumerators must stay within that array.
        const auto slot = std::find_if(kProviderSlots.begin(), kProviderSlots.end(),
                                       [&](ProviderSlot s) { return key == slotName(s); });
        if (slot == kProviderSlots.end()) {
            badKey(key);
        }
        if (!value.is_object()) {
            badValue(key);
        }
        onlyKeys(value, {"caption", "example", "optional"});
        d.fields[static_cast<std::size_t>(*slot)] = ProviderField{
            text(value, "caption", true), text(value, "example"), flag(value, "optional")};
    }
}

void readAuth(ProviderDescription& d, const Json& root) {
    const Json* auth = member(root, "auth");
    if (!auth) {
        return;
    }
    // Exactly one way to sign in. The size test also makes begin valid in the last branch, where
    // the one key is none of the three.
    if (!auth->is_object() || auth->size() != 1) {
        badValue("auth");
    }
    if (const Json* basic = member(*auth, "basic")) {
        if (!basic->is_array() || basic->size() != 2 || !(*basic)[0].is_string() ||
            !(*basic)[1].is_string()) {
            badValue("basic");
        }
        d.auth = ProviderAuth::Basic;
        d.authUser = (*basic)[0].get<std::string>();
        d.authSecret = (*basic)[1].get<std::string>();
    } else if (member(*auth, "bearer")) {
        d.auth = ProviderAuth::Bearer;
        d.authSecret = text(*auth, "bearer");
    } else if (const Json* header = member(*auth, "header")) {
        if (!header->is_object()) {
            badValue("header");
        }
        onlyKeys(*header, {"name", "value"});
        d.auth = ProviderAuth::Header;
        d.authHeader = text(*header, "name", true);
        d.authSecret = text(*header, "value", true);
        // A space, a colon or a line break in the name would spoil the header line, so only
        // letters, digits, hyphen and underscore pass.
        if (d.authHeader.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                           "0123456789-_") != std::string::npos) {
            badValue("name");
        }
    } else {
        badKey(auth->begin().key());
    }
}

// A separator that no number in any form holds, and a bound that keeps the
// request short.
void readJoined(ProviderDescription& d, const Json& root) {
    constexpr std::int64_t kMostJoined = 100;
    const Json* recipients = member(root, "recipients");
    if (!recipients) {
        return;
    }
    if (!recipients->is_object()) {
        badValue("recipients");
    }
    onlyKeys(*recipients, {"joinedWith", "most"});
    const std::string with = text(*recipients, "joinedWith", true);
    if (with.empty() || with.find_first_not_of(" ,;") != std::string::npos) {
        badValue("joinedWith");
    }
    const Json* most = member(*recipients, "most");
    // Below 2 there is nothing to join. The value is compared as a signed 64-bit number, so a
    // negative one is refused before the conversion to size_t could make it huge.
    if (!most || !most->is_number_integer() || most->get<std::int64_t>() < 2 ||
        most->get<std::int64_t>() > kMostJoined) {
        badValue("most");
    }
    d.joined = JoinedNumbers{with, most->get<std::size_t>()};
}

void readState(ProviderDescription& d, const Json& root) {
    const Json* state = member(root, "state");
    if (!state) {
        return;
    }
    if (!state->is_object()) {
        badValue("state");
    }
    onlyKeys(*state, {"url", "query", "value", "states"});
    StateQuery query{
        text(*state, "url", true), pairs(*state, "query"), text(*state, "value", true), {}};
    static const std::set<std::string, std::less<>> kJournalStates{"pending", "sent", "delivered",
                                                                   "failed", "cancelled"};
    // name is the provider's word and journal the one it is mapped to. Several words may share a
    // state, such as "queued" and "accepted" for "pending".
    for (const auto& [name, journal] : pairs(*state, "states")) {
        if (!kJournalStates.contains(journal)) {
            badValue(name);
        }
        query.states[name] = journal;
    }
    // Without a mapped word no answer could be understood, and valuesAt finds nothing for a
    // pointer that lacks the leading slash.
    if (query.states.empty() || !query.pointer.starts_with('/')) {
        badValue("state");
    }
    d.state = std::move(query);
}

// Each placeholder is one the engine fills, in a position where it may
// stand; the secret only in the authorization or a field marked secret.
void checkPlaceholders(const ProviderDescription& d) {
    std::set<std::string, std::less<>> known{"to", "text"};
    for (ProviderSlot slot : kProviderSlots) {
        // Only slots the description declares can be filled. server is left out, since checkUrl
        // handles it and allows it solely at the start of a URL.
        if (d.field(slot) && slot != ProviderSlot::Server) {
            known.insert(slotName(slot));
        }
    }
    if (d.alphabet) {
        known.insert("alphabet");
    }
    auto isSecretField = [&](const std::string& name) {
        return std::find(d.secretFields.begin(), d.secretFields.end(), name) !=
               d.secretFields.end();
    };
    auto check = [&](const std::string& pattern, const char* key, bool secretAllowed,
                     bool idAllowed = false) {
        for (const auto& name : placeholders(pattern, key)) {
            // The id exists only once a provider has taken the message, so it is allowed in the
            // state request and nowhere else.
            const bool allowed = known.contains(name) || (idAllowed && name == "id");
            if (!allowed) {
                throw Unusable{composed::fill(composed::kProviderUnknownPlaceholder, {name})};
            }
            // The token may stand in the authorization and in a query, form or JSON field listed
            // as secret; in a URL or one of the headers it is refused.
            if (name == "token" && !secretAllowed) {
                throw Unusable{composed::fill(composed::kProviderSecretPlaced, {key})};
            }
        }
    };
    auto checkUrl = [&](const std::string& url, bool idAllowed) {
        const bool server = url.starts_with("{server}");
        if (server && !d.field(ProviderSlot::Server)) {
            throw Unusable{composed::fill(composed::kProviderUnknownPlaceholder, {"server"})};
        }
        // A fixed URL must be https, or http where plainHttp is set. With {server} the start comes
        // from the user's field instead, and substr(8) drops those 8 characters, as check would
        // refuse a name missing from known.
        if (!server && !url.starts_with("https://") &&
            !(d.plainHttp && url.starts_with("http://"))) {
            badValue("url");
        }
        check(server ? url.substr(8) : url, "url", false, idAllowed);
        if (url.find_first_of("?# ") != std::string::npos) {
            badValue("url");
        }
    };
    checkUrl(d.url, false);
    for (const auto& [name, value] : d.query) {
        check(value, name.c_str(), isSecretField(name));
    }
    for (const auto& [name, value] : d.form) {
        check(value, name.c_str(), isSecretField(name));
    }
    for (const auto& [name, value] : d.headers) {
        check(value, name.c_str(), false);
    }
    if (d.body == ProviderBody::Json) {
        // Top-level strings are templates, and numbers and flags stand as they are. Null, lists
        // and nested objects are refused, so no template can hide unchecked inside one.
        for (const auto& [name, value] : d.json.items()) {
            if (value.is_string()) {
                check(value.get<std::string>(), name.c_str(), isSecretField(name));
            } else if (!value.is_boolean() && !value.is_number()) {
                badValue(name);
            }
        }
    }
    check(d.authUser, "auth", true);
    check(d.authSecret, "auth", true);
    if (d.state) {
        checkUrl(d.state->url, true);
        for (const auto& [name, value] : d.state->query) {
            check(value, name.c_str(), isSecretField(name), true);
        }
    }
}

ProviderDescription parsed(std::string name, const Json& root) {
    if (!root.is_object()) {
        throw Unusable{PARLINO_TR_NOOP("Messages", "в файле нет объекта JSON")};
    }
    onlyKeys(root, {"title",  "source",   "fields",   "plainHttp", "method",  "url",
                    "query",  "headers",  "form",     "json",      "auth",    "secret",
                    "number", "alphabet", "counting", "charset",   "success", "id",
                    "error",  "faults",   "state",    "recipients"});
    ProviderDescription d;
    d.name = std::move(name);
    d.title = text(root, "title", true);
    // source must be there as a string, but its value is not kept.
    text(root, "source", true);
    readFields(d, root);
    d.plainHttp = flag(root, "plainHttp");
    d.method = text(root, "method", true);
    if (d.method != "GET" && d.method != "POST") {
        badValue("method");
    }
    d.url = text(root, "url", true);
    d.query = pairs(root, "query");
    d.headers = pairs(root, "headers");
    for (const auto& [header, value] : d.headers) {
        if (header.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                     "0123456789-") != std::string::npos) {
            badValue(header);
        }
    }
    const bool form = member(root, "form") != nullptr;
    const Json* json = member(root, "json");
    // A form or JSON body goes with POST only, and just one of them may be given, since d.body
    // names a single kind.
    if ((form || json) && d.method == "GET") {
        badValue("method");
    }
    if (form && json) {
        badValue("json");
    }
    if (form) {
        d.body = ProviderBody::Form;
        d.form = pairs(root, "form");
    } else if (json) {
        if (!json->is_object()) {
            badValue("json");
        }
        d.body = ProviderBody::Json;
        d.json = *json;
    }
    readAuth(d, root);
    if (const Json* secret = member(root, "secret")) {
        if (!secret->is_array()) {
            badValue("secret");
        }
        for (const auto& each : *secret) {
            if (!each.is_string()) {
                badValue("secret");
            }
            d.secretFields.push_back(each.get<std::string>());
        }
    }
    const std::string number = text(root, "number");
    // An absent number and "plus" both leave the default form; only "digits" changes it.
    if (number == "digits") {
        d.number = NumberForm::Digits;
    } else if (!number.empty() && number != "plus") {
        badValue("number");
    }
    readJoined(d, root);
    if (const Json* alphabet = member(root, "alphabet")) {
        if (!alphabet->is_object()) {
            badValue("alphabet");
        }
        onlyKeys(*alphabet, {"gsm7", "ucs2"});
        d.alphabet = std::pair{text(*alphabet, "gsm7", true), text(*alphabet, "ucs2", true)};
    }
    // What the engine has of counting and character sets.
    if (const std::string counting = text(root, "counting");
        !counting.empty() && counting != "gsm") {
        badValue("counting");
    }
    if (const std::string charset = text(root, "charset"); !charset.empty() && charset != "UTF-8") {
        badValue("charset");
    }
    const Json* success = member(root, "success");
    if (!success) {
        throw Unusable{composed::fill(composed::kProviderMissingKey, {"success"})};
    }
    d.success = answerRule(*success, "success", false);
    // A success rule has to name its statuses, since fits takes an empty list as any status, error
    // pages included.
    if (d.success.statuses.empty()) {
        badValue("success");
    }
    d.idPointer = text(root, "id");
    if (!d.idPointer.empty() && !d.idPointer.starts_with('/')) {
        badValue("id");
    }
    if (const Json* error = member(root, "error")) {
        if (!error->is_array() || error->empty()) {
            badValue("error");
        }
        for (const auto& each : *error) {
            if (!each.is_string() || !each.get<std::string>().starts_with('/')) {
                badValue("error");
            }
            d.errorPointers.push_back(each.get<std::string>());
        }
    }
    if (const Json* faults = member(root, "faults")) {
        if (!faults->is_array()) {
            badValue("faults");
        }
        // The order is kept, and judge takes the first rule that fits, so a broad rule placed
        // early hides those after it.
        for (const auto& each : *faults) {
            AnswerRule when = answerRule(each, "faults", true);
            d.faults.push_back({std::move(when), faultNamed(text(each, "fault", true))});
        }
    }
    readState(d, root);
    // A state is asked for by the message id, so a description that reads no id from the answer
    // cannot have one.
    if (d.state && d.idPointer.empty()) {
        throw Unusable{composed::fill(composed::kProviderMissingKey, {"id"})};
    }
    checkPlaceholders(d);
    return d;
}

void collect(const nlohmann::json& at, std::string_view rest,
             std::vector<const nlohmann::json*>& found) {
    if (rest.empty()) {
        found.push_back(&at);
        return;
    }
    rest.remove_prefix(1);
    const std::size_t slash = rest.find('/');
    std::string token(rest.substr(0, slash));
    const std::string_view after = slash == std::string_view::npos ? "" : rest.substr(slash);
    if (token == "*") {
        if (at.is_object() || at.is_array()) {
            for (const auto& each : at) {
                collect(each, after, found);
            }
        }
        return;
    }
    // Runs after the split at slashes, so an escaped slash stays inside its name. Going on from i
    // + 1 keeps a fresh tilde from being read again: "~01" becomes "~1" and not a slash.
    for (std::size_t i = 0; (i = token.find('~', i)) != std::string::npos; ++i) {
        if (i + 1 < token.size() && (token[i + 1] == '0' || token[i + 1] == '1')) {
            token.replace(i, 2, token[i + 1] == '0' ? "~" : "/");
        }
    }
    if (at.is_object()) {
        const auto member = at.find(token);
        if (member != at.end()) {
            collect(*member, after, found);
        }
    } else if (at.is_array() && !token.empty() &&
               token.find_first_not_of("0123456789") == std::string::npos && token.size() < 9) {
        // At most 8 digits come this far, so stoul cannot overflow; an index past the end adds
        // nothing.
        const std::size_t index = std::stoul(token);
        if (index < at.size()) {
            collect(at[index], after, found);
        }
    }
}

}  // namespace

// The same word names the key in fields and the placeholder in templates, so a change here alters
// the format of the description files.
const char* slotName(ProviderSlot slot) {
    switch (slot) {
        case ProviderSlot::Server:
            return "server";
        case ProviderSlot::Account:
            return "account";
        case ProviderSlot::Token:
            return "token";
        case ProviderSlot::Sender:
            return "sender";
    }
    return "";
}

// Holds the description on success and the reason otherwise, so callers test which alternative is
// set. Text that is no JSON gets its own reason before any key is looked at.
std::variant<ProviderDescription, std::string> parseProvider(std::string name,
                                                             std::string_view text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return std::string(PARLINO_TR_NOOP("Messages", "это не JSON"));
    }
    try {
        return parsed(std::move(name), root);
    } catch (const Unusable& unusable) {
        return unusable.why;
    }
}

// The pointers lead into document, which must outlive them. An empty pointer, or one without a
// leading slash, finds nothing.
std::vector<const nlohmann::json*> valuesAt(const nlohmann::json& document,
                                            std::string_view pointer) {
    std::vector<const nlohmann::json*> found;
    if (pointer.starts_with('/')) {
        collect(document, pointer, found);
    }
    return found;
}

}  // namespace gates
