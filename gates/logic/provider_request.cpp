/*
 * Turns a provider's description and the user's values into the exact bytes of an HTTP/1.1
 * request, either to send a message or to ask about its state. Both public builders hand a Filler
 * to one common routine, which resolves the address, fills path, query and body, and then writes
 * the header lines. Placeholders are replaced in the parsed parts of the description, and each
 * value is escaped for the place it lands in. Any step may throw Refused, which the two builders
 * turn into the reason they return.
 */
#include "gates/logic/provider_request.h"

#include "common/composed.h"
#include "common/cp1251.h"
#include "common/trimmed.h"
#include "gates/logic/phone_access.h"
#include "gates/logic/provider_settings.h"
#include "net/logic/base64.h"
#include "net/logic/url_encode.h"

namespace gates {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Thrown inside a build only: why the request cannot be made.
struct Refused {
    std::string why;
};

// What fills each placeholder, before its position escapes it.
class Filler {
public:
    // Keeps references and pointers only, so what it is given must outlive it. A null message or
    // id marks a value that this kind of request does not have.
    Filler(const ProviderDescription& d, const ProviderValues& values,
           const ProviderMessage* message, const std::string* id)
        : d_(d), values_(values), message_(message), id_(id) {}

    // The message's own values come before the stored slots. A name that nothing matches gives an
    // empty string, which for a query, form or JSON field means the field is left out.
    std::string value(const std::string& name) const {
        if (name == "to" && message_) {
            return message_->number;
        }
        if (name == "text" && message_) {
            return message_->text;
        }
        if (name == "alphabet" && message_ && d_.alphabet) {
            return message_->ucs2 ? d_.alphabet->second : d_.alphabet->first;
        }
        if (name == "id" && id_) {
            return *id_;
        }
        for (ProviderSlot slot : kProviderSlots) {
            if (name == slotName(slot)) {
                return values_.of(slot);
            }
        }
        return {};
    }

    // The template with each placeholder's value escaped by escape.
    template <typename Escape>
    std::string fill(const std::string& pattern, Escape escape) const {
        // Only the pattern is scanned, never a value put into it: a message text that contains
        // "{token}" goes out with those very characters. For "/sms/{id}/state" the loop copies
        // "/sms/", adds the escaped id, then copies "/state" and stops, as no further brace is
        // found.
        std::string out;
        for (std::size_t at = 0; at < pattern.size();) {
            const std::size_t open = pattern.find('{', at);
            out += pattern.substr(at, open - at);
            if (open == std::string::npos) {
                break;
            }
            const std::size_t close = pattern.find('}', open);
            out += escape(value(pattern.substr(open + 1, close - open - 1)));
            at = close + 1;
        }
        return out;
    }

    std::string plain(const std::string& pattern) const {
        return fill(pattern, [](std::string v) { return v; });
    }

private:
    const ProviderDescription& d_;
    const ProviderValues& values_;
    const ProviderMessage* message_;
    const std::string* id_;
};

// A header value takes no line break nor any other control character.
std::string headerValue(std::string value) {
    for (char ch : value) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // Cyrillic text would be refused as control characters. A tab (0x09) is refused too.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            throw Refused{PARLINO_TR_NOOP("Messages",
                                          "Значение для заголовка запроса содержит перевод "
                                          "строки или управляющий символ; запрос не отправлен")};
        }
    }
    return value;
}

// Writes name=value pairs joined by "&", for the URL query or, with form set, for a form body.
// Values are filled in plain first and encoded once here, so an "&" or "=" inside a message text
// cannot start another field.
std::string joined(const Pairs& pairs, const Filler& filler, bool form) {
    std::string out;
    for (const auto& [name, pattern] : pairs) {
        const std::string value = filler.plain(pattern);
        // An optional field left empty is left out.
        if (value.empty() && pattern.find('{') != std::string::npos) {
            // With an empty sender, the pattern "{sender}" drops its field, while a pattern that
            // is empty in the description itself still goes out as "name=".
            continue;
        }
        out += (out.empty() ? "" : "&") + net::percentEncode(name, form) + "=" +
               net::percentEncode(value, form);
    }
    return out;
}

// Only fields the description defines and does not mark optional are demanded. A value of blanks
// alone counts as missing, and the refusal names the field by its caption.
void requireValues(const ProviderDescription& d, const ProviderValues& values) {
    for (ProviderSlot slot : kProviderSlots) {
        const auto& field = d.field(slot);
        if (field && !field->optional && trimmed(values.of(slot)).empty()) {
            throw Refused{composed::fill(composed::kProviderNoValue, {field->caption})};
        }
    }
}

// The server and the path the URL template names.
PhoneAddress addressOf(const ProviderDescription& d, const ProviderValues& values,
                       const std::string& url, std::string& rest) {
    std::string origin;
    // A template that starts with "{server}" takes its origin from the user's stored address; 8 is
    // the length of that placeholder. What follows stays a template in rest, to be filled later
    // with path escaping.
    if (url.starts_with("{server}")) {
        origin = std::string(trimmed(values.server));
        rest = url.substr(8);
    } else {
        const std::size_t slash = url.find('/', url.find("//") + 2);
        origin = url.substr(0, slash);
        rest = slash == std::string::npos ? "" : url.substr(slash);
    }
    auto address = phoneAddressOf(PhoneAccess{origin, {}, {}, {}});
    if (!address) {
        throw Refused{PARLINO_TR_NOOP("Messages",
                                      "Адрес сервера провайдера должен иметь вид "
                                      "https://адрес[:порт] (или http://, где провайдер это "
                                      "допускает)")};
    }
    // Checked on the parsed address, so it holds for a server the user typed as well as for one
    // fixed in the description.
    if (!address->target.tls && !d.plainHttp) {
        throw Refused{PARLINO_TR_NOOP("Messages",
                                      "Этот провайдер принимает запросы только по HTTPS: "
                                      "укажите адрес, начинающийся с https://")};
    }
    address->target.caFile = values.caFile;
    return *address;
}

// An IPv6 address needs brackets, or its colons would run into the port's. The port is named only
// when it is not the scheme's default: "::1" on port 80 without TLS gives "[::1]", and port 8443
// with TLS gives "host:8443".
std::string hostHeaderOf(const net::HttpTarget& target) {
    const HostPort& server = target.server;
    std::string host =
        server.host.find(':') == std::string::npos ? server.host : "[" + server.host + "]";
    if (server.port != (target.tls ? 443 : 80)) {
        host += ":" + std::to_string(server.port);
    }
    return host;
}

ProviderRequest built(const ProviderDescription& d, const ProviderValues& values,
                      const Filler& filler, const std::string& method, const std::string& url,
                      const Pairs& query, bool withBody) {
    // A missing value is refused before any address is parsed. A state query skips this check and
    // leaves its empty fields out.
    if (withBody) {
        requireValues(d, values);
    }
    std::string rest;
    PhoneAddress address = addressOf(d, values, url, rest);
    ProviderRequest request;
    request.target = address.target;
    request.hostHeader = hostHeaderOf(address.target);
    // Only the filled-in values are escaped; the template's own slashes stay as separators, and
    // the address's base path goes in front.
    request.pathAndQuery =
        address.basePath + filler.fill(rest, [](const std::string& v) { return pathEscaped(v); });
    // The request line needs a path, so an address without one asks for the root.
    if (request.pathAndQuery.empty()) {
        request.pathAndQuery = "/";
    }
    if (const std::string q = joined(query, filler, false); !q.empty()) {
        request.pathAndQuery += "?" + q;
    }
    std::string body;
    // Stays null when there is no body, and that also decides below whether the content headers
    // are written.
    const char* contentType = nullptr;
    if (withBody && d.body == ProviderBody::Form) {
        body = joined(d.form, filler, true);
        contentType = "application/x-www-form-urlencoded";
    } else if (withBody && d.body == ProviderBody::Json) {
        // The ordered variant keeps the fields in the order in which they are added.
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        for (const auto& [name, value] : d.json.items()) {
            // Numbers, booleans and nested values are copied as they are; placeholders are filled
            // in top-level strings only. An empty result is dropped by the same rule as in
            // joined(). The value is stored unescaped, since dump() does the JSON escaping.
            if (!value.is_string()) {
                json[name] = value;
            } else if (std::string filled = filler.plain(value.get<std::string>());
                       !filled.empty() || value.get<std::string>().find('{') == std::string::npos) {
                json[name] = std::move(filled);
            }
        }
        // A text from a file or a pipe may hold bytes that are no UTF-8.
        body = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        contentType = "application/json";
    }
    std::string& r = request.bytes;
    r.append(method).append(" ").append(request.pathAndQuery).append(" HTTP/1.1").append(kCrLf);
    r.append("Host: ").append(request.hostHeader).append(kCrLf);
    switch (d.auth) {
        case ProviderAuth::Basic: {
            const std::string user = filler.plain(d.authUser);
            // Basic credentials are "user:password" split at the first colon, so the user "a:b"
            // with the password "c" would be read as the user "a" with the password "b:c".
            if (user.find(':') != std::string::npos) {
                throw Refused{PARLINO_TR_NOOP("Messages",
                                              "Имя для входа к провайдеру не может содержать "
                                              "двоеточие")};
            }
            r.append("Authorization: Basic ")
                .append(net::basicCredentials(user, filler.plain(d.authSecret)))
                .append(kCrLf);
            break;
        }
        // The secret goes into the header line as it is, so it must pass headerValue(): a line
        // break in it would begin a new header.
        case ProviderAuth::Bearer:
            r.append("Authorization: Bearer ")
                .append(headerValue(filler.plain(d.authSecret)))
                .append(kCrLf);
            break;
        case ProviderAuth::Header:
            r.append(d.authHeader)
                .append(": ")
                .append(headerValue(filler.plain(d.authSecret)))
                .append(kCrLf);
            break;
        case ProviderAuth::None:
            break;
    }
    for (const auto& [name, pattern] : d.headers) {
        r.append(name).append(": ").append(headerValue(filler.plain(pattern))).append(kCrLf);
    }
    if (contentType) {
        r.append("Content-Type: ").append(contentType).append(kCrLf);
        // The length counts bytes after UTF-8 encoding, not characters: a form or JSON body must
        // be complete before this line is written.
        r.append("Content-Length: ").append(std::to_string(body.size())).append(kCrLf);
    }
    // Asks the server to close the connection after its answer. The second line break is the blank
    // line that ends the headers, and the body follows it directly.
    r.append("Connection: close").append(kCrLf).append(kCrLf).append(body);
    return request;
}

}  // namespace

const std::string& ProviderValues::of(ProviderSlot slot) const {
    switch (slot) {
        case ProviderSlot::Server:
            return server;
        case ProviderSlot::Account:
            return account;
        case ProviderSlot::Token:
            return token;
        case ProviderSlot::Sender:
            break;
    }
    return sender;
}

// The stored texts are converted from CP1251 to UTF-8, which all request building expects. The
// initialisers are matched by position, so they must keep the order of the fields in
// ProviderValues.
ProviderValues providerValuesOf(const Settings& s) {
    namespace own = provider_settings;
    auto utf8 = [&](const OwnSetting& setting) { return cp1251::toUtf8(ownText(s, setting)); };
    return {utf8(own::kName),  utf8(own::kServer), utf8(own::kAccount),
            utf8(own::kToken), utf8(own::kSender), utf8(own::kCaFile)};
}

std::variant<ProviderRequest, std::string> sendRequest(const ProviderDescription& d,
                                                       const ProviderValues& values,
                                                       const ProviderMessage& message) {
    try {
        return built(d, values, Filler(d, values, &message, nullptr), d.method, d.url, d.query,
                     true);
    } catch (const Refused& refused) {
        return refused.why;
    }
}

std::variant<ProviderRequest, std::string> stateRequest(const ProviderDescription& d,
                                                        const ProviderValues& values,
                                                        const std::string& id) {
    // An empty string, unlike a worded refusal, says that the description has no state query at
    // all.
    if (!d.state) {
        return std::string();
    }
    try {
        return built(d, values, Filler(d, values, nullptr, &id), "GET", d.state->url,
                     d.state->query, false);
    } catch (const Refused& refused) {
        return refused.why;
    }
}

// The JSON form is cut out of its quotes, so that it matches inside a longer string: a"b becomes
// a\"b. It is dumped with the same options as a request body, or the two could differ. An empty
// secret gives no forms, since an empty search text would match everywhere.
std::vector<std::string> writtenForms(const std::string& secret) {
    if (secret.empty()) {
        return {};
    }
    std::string json =
        nlohmann::json(secret).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return {secret, queryEscaped(secret), formEscaped(secret), pathEscaped(secret),
            json.substr(1, json.size() - 2)};
}

std::string queryEscaped(std::string_view text) {
    return net::percentEncode(text, false);
}

std::string formEscaped(std::string_view text) {
    return net::percentEncode(text, true);
}

std::string pathEscaped(std::string_view text) {
    return net::percentEncode(text, false);
}

}  // namespace gates
