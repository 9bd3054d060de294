#pragma once

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/tr_mark.h"

// What one SMS provider's HTTP API asks for, read from its description file
// (data/providers/NAME.json): the engine of the provider gate fills the
// request from it and judges the answer by it, so that a provider is data.
namespace gates {

// The values the user gives, the same four for every provider; a description
// names those it uses, with its own captions.
enum class ProviderSlot { Server, Account, Token, Sender };
inline constexpr std::array kProviderSlots{ProviderSlot::Server, ProviderSlot::Account,
                                           ProviderSlot::Token, ProviderSlot::Sender};
// The placeholder's name in a description ("server", "account"...).
const char* slotName(ProviderSlot slot);

// The Russian captions of the shipped descriptions, marked so that the
// dialog and the messages show them in the user's language; a caption the
// program does not know (a user's own description's) is shown as written.
inline constexpr const char* kShippedCaptions[] = {
    PARLINO_TR_NOOP("Messages", "Адрес сервера"),
    PARLINO_TR_NOOP("Messages", "Пользователь"),
    PARLINO_TR_NOOP("Messages", "Пароль"),
    PARLINO_TR_NOOP("Messages", "Отправитель"),
    PARLINO_TR_NOOP("Messages", "Отправитель (from)"),
    PARLINO_TR_NOOP("Messages", "Номер отправителя (From)"),
};

struct ProviderField {
    std::string caption;  // UTF-8, as the description gives it
    std::string example;  // the box's placeholder; may be empty
    bool optional = false;
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

enum class ProviderAuth { None, Basic, Bearer, Header };
enum class ProviderBody { None, Form, Json };
enum class NumberForm { Plus, Digits };
enum class ProviderFault { Credentials, Number, Balance, Other };

// Values found at a JSON pointer, "*" standing for each member or element.
struct JsonTest {
    std::string pointer;
    // Every value found is one of these; empty: found, and no empty string.
    std::vector<std::string> equals;
};

// An answer a rule fits: one of its statuses (any when none), and its body's
// JSON test or text start, where given.
struct AnswerRule {
    std::vector<int> statuses;
    std::optional<JsonTest> json;
    std::vector<std::string> textStarts;
};

struct FaultRule {
    AnswerRule when;
    ProviderFault fault;
};

// How a message's state is asked for after the send ({id}: the provider's
// message id), and the provider's states in the journal's words.
struct StateQuery {
    std::string url;
    Pairs query;
    std::string pointer;                        // where the state is in the answer
    std::map<std::string, std::string> states;  // provider's -> pending, sent, delivered...
};

// Several numbers of one text in one request, {to} filled with them joined
// so: the answer's success counts for each of them.
struct JoinedNumbers {
    std::string with;
    std::size_t most = 2;  // numbers in one request at most
};

struct ProviderDescription {
    std::string name;   // the file's name without ".json": the stored choice
    std::string title;  // UTF-8, as the list shows it
    std::array<std::optional<ProviderField>, kProviderSlots.size()> fields;
    bool plainHttp = false;  // an http:// server is allowed
    std::string method;
    std::string url;
    Pairs query;
    Pairs headers;
    ProviderBody body = ProviderBody::None;
    Pairs form;
    nlohmann::ordered_json json;
    ProviderAuth auth = ProviderAuth::None;
    std::string authHeader;            // Header: its name
    std::string authUser, authSecret;  // Basic: both; Bearer and Header: the secret
    // The query, form and JSON fields that may carry {token}.
    std::vector<std::string> secretFields;
    NumberForm number = NumberForm::Plus;
    std::optional<JoinedNumbers> joined;  // none: one number a request
    // {alphabet}: the provider's word for a text in GSM 7-bit and in UCS-2.
    std::optional<std::pair<std::string, std::string>> alphabet;
    AnswerRule success;
    std::string idPointer;  // where the message id is; empty: none
    // Where the error text is, the first found of them; none: the whole body.
    std::vector<std::string> errorPointers;
    std::vector<FaultRule> faults;
    std::optional<StateQuery> state;

    const std::optional<ProviderField>& field(ProviderSlot slot) const {
        return fields[static_cast<std::size_t>(slot)];
    }
};

// The description, or why it cannot be used (Russian, marked for
// translation, with the JSON library's words where it would not parse).
std::variant<ProviderDescription, std::string> parseProvider(std::string name,
                                                             std::string_view text);

// The values at pointer ("/a/*/b": each member or element of a).
std::vector<const nlohmann::json*> valuesAt(const nlohmann::json& document,
                                            std::string_view pointer);

}  // namespace gates
