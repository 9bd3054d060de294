/*
 * Checks the exact bytes of the HTTP requests made from provider descriptions, and the verdicts
 * drawn from the providers' answers. A description, either written in the test or taken from the
 * shipped catalogue, goes with the user's values and a message into sendRequest, which returns a
 * ProviderRequest or a refusal text; bytesOf turns both into one string to compare. stateRequest
 * is checked the same way for a delivery state query. judge takes a status and a body and is
 * checked for its kind, fault, message id and words. No connection is opened.
 */
#include "gates/logic/provider_request.h"

#include <gtest/gtest.h>

#include "gates/logic/provider_answer.h"
#include "gates/logic/provider_catalogue.h"
#include "net/logic/base64.h"

namespace {

const std::filesystem::path kShipped = std::filesystem::path(PARLINO_SOURCE_DIR) / "data";

// Loaded at the first call and kept until the program ends, so the references that provider()
// hands out stay valid across tests.
const gates::ProviderCatalogue& shipped() {
    static const gates::ProviderCatalogue catalogue = gates::loadProviders(kShipped, kShipped);
    return catalogue;
}

const gates::ProviderDescription& provider(const char* name) {
    const auto* found = shipped().find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// The members are filled by position, so the order matters: swapping account and token would still
// compile. The last member is left empty in these tests.
gates::ProviderValues valuesFor(std::string provider, std::string server, std::string account,
                                std::string token, std::string sender = "") {
    return {std::move(provider), std::move(server), std::move(account),
            std::move(token),    std::move(sender), ""};
}

// The prefix keeps the two outcomes apart: request bytes begin with a method such as GET or POST,
// never with "refused: ". One string comparison thus covers success and refusal, and a failure
// prints the reason.
std::string bytesOf(const std::variant<gates::ProviderRequest, std::string>& request) {
    if (const auto* why = std::get_if<std::string>(&request)) {
        return "refused: " + *why;
    }
    return std::get<gates::ProviderRequest>(request).bytes;
}

// Every position fills a placeholder in its own escaping: nothing a value
// holds reaches the request's syntax.
TEST(ProviderRequestTest, EachPositionEscapesWhatAValueHolds) {
    // Holds something special for each position: & and = split queries and forms, the quote and
    // backslash end or escape JSON strings, CR LF ends a header line, + and % have meaning in URL
    // encoding, and the Cyrillic letters take two bytes each in UTF-8.
    const std::string nasty = "a&b=c\"d\\e\r\nf Жё+%";
    // The token is used in query field k and JSON member j, so both have to be listed under
    // "secret" or the description would not load. Basic credentials need no such mark. The
    // server's plain http address needs plainHttp.
    auto parsed = gates::parseProvider("p", R"({"title": "T", "source": "s", "plainHttp": true,
        "fields": {"server": {"caption": "S"}, "account": {"caption": "A"},
                   "token": {"caption": "K"}, "sender": {"caption": "F"}},
        "method": "POST", "url": "{server}/u/{account}",
        "query": {"q": "{text}", "k": "{token}"}, "secret": ["k", "j"],
        "headers": {"X-From": "{sender}"},
        "json": {"t": "{text}", "j": "{token}", "n": 1},
        "auth": {"basic": ["{account}", "{token}"]},
        "success": {"status": [200]}})");
    ASSERT_TRUE(std::holds_alternative<gates::ProviderDescription>(parsed))
        << std::get<std::string>(parsed);
    // Refers into parsed, which has to outlive d.
    const auto& d = std::get<gates::ProviderDescription>(parsed);
    // The server has a path of its own, /base, which must stay in front of the description's path.
    // The slash and question mark in the account must not open a new path segment or a query.
    gates::ProviderValues values =
        valuesFor("p", "http://127.0.0.1:8080/base", "me/you?", nasty, "Sender");
    const std::string bytes = bytesOf(gates::sendRequest(d, values, {"+1", nasty, true}));
    // Percent encoding works byte by byte: a blank becomes %20, Ж becomes %D0%96, and a typed +
    // becomes %2B so that it is not read as a blank.
    const std::string query = "a%26b%3Dc%22d%5Ce%0D%0Af%20%D0%96%D1%91%2B%25";
    // JSON escapes the quote, the backslash and the line break but leaves UTF-8 as it is. The
    // number 1 stays a number, and the members keep the order of the description, t before j, not
    // the alphabetical one.
    const std::string json = R"({"t":"a&b=c\"d\\e\r\nf Жё+%","j":"a&b=c\"d\\e\r\nf Жё+%","n":1})";
    // Pins the order of the headers as well as their values. Host carries the port, the
    // credentials are encoded from the raw account and token, and Content-Length counts bytes
    // rather than characters, so each Cyrillic letter adds two.
    EXPECT_EQ(bytes, "POST /base/u/me%2Fyou%3F?q=" + query + "&k=" + query +
                         " HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n"
                         "Authorization: Basic " +
                         net::basicCredentials("me/you?", nasty) +
                         "\r\nX-From: Sender\r\nContent-Type: application/json\r\n"
                         "Content-Length: " +
                         std::to_string(json.size()) + "\r\nConnection: close\r\n\r\n" + json);

    // A form escapes as forms do; a header value that would break its line is refused.
    auto form = gates::parseProvider("p", R"({"title": "T", "source": "s", "plainHttp": true,
        "fields": {"server": {"caption": "S"}, "sender": {"caption": "F"}},
        "method": "POST", "url": "{server}/", "headers": {"X-From": "{sender}"},
        "form": {"a b": "{text}"}, "success": {"status": [200]}})");
    const auto& f = std::get<gates::ProviderDescription>(form);
    values.sender = "x";
    // The search starts at the blank line that ends the headers, so it matches at the very start
    // of the body. In a form a blank turns into + in names and values alike: the field "a b" is
    // sent as a+b.
    EXPECT_NE(bytesOf(gates::sendRequest(f, values, {"+1", nasty, true}))
                  .find("\r\n\r\na+b=a%26b%3Dc%22d%5Ce%0D%0Af+%D0%96%D1%91%2B%25"),
              std::string::npos);
    // A full line break, a lone LF and a NUL. The NUL string is built with its length of 3, since
    // the plain constructor would stop at the NUL and leave a harmless "x".
    for (const std::string& breaking :
         {std::string("x\r\nInjected: 1"), std::string("x\ny"), std::string("x\0y", 3)}) {
        values.sender = breaking;
        // The refusal is a fixed text that does not repeat the value.
        EXPECT_EQ(bytesOf(gates::sendRequest(f, values, {"+1", "t", false})),
                  "refused: Значение для заголовка запроса содержит перевод строки или "
                  "управляющий символ; запрос не отправлен")
            << breaking;
    }
}

TEST(ProviderRequestTest, MissingValuesAndServersThatAreNoneAreRefused) {
    const auto& kannel = provider("kannel");
    struct Case {
        gates::ProviderValues values;
        const char* why;
    };
    // A missing value is reported under the Russian caption of its field. A server address needs
    // an http or https scheme and may not carry a user name, as in user@k. No row has a sender,
    // yet none is refused for that.
    const Case cases[] = {
        {valuesFor("kannel", "", "u", "p"),
         "Не указано значение «Адрес сервера». Укажите его в окне «Настройка провайдера»"},
        {valuesFor("kannel", "http://k", "", "p"),
         "Не указано значение «Пользователь». Укажите его в окне «Настройка провайдера»"},
        {valuesFor("kannel", "ftp://k", "u", "p"),
         "Адрес сервера провайдера должен иметь вид https://адрес[:порт] (или http://, где "
         "провайдер это допускает)"},
        {valuesFor("kannel", "http://user@k", "u", "p"),
         "Адрес сервера провайдера должен иметь вид https://адрес[:порт] (или http://, где "
         "провайдер это допускает)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bytesOf(gates::sendRequest(kannel, c.values, {"+1", "t", false})),
                  std::string("refused: ") + c.why)
            << c.values.server;
    }
}

// Each shipped description's request, as its reference shapes it.
TEST(ProviderRequestTest, ShippedProvidersRequestsByteForByte) {
    // A provider, the user's values and one message, with the full request they must give.
    struct Case {
        const char* provider;
        gates::ProviderValues values;
        gates::ProviderMessage message;
        std::string bytes;
    };
    // The form encoding again: the + of each number is %2B, while the blank after Hi is a bare +.
    const std::string twilioBody =
        "To=%2B15558675310&From=%2B15017122661&Body=Hi+%D0%9C%D0%B8%D1%80";
    // JSON carries the Cyrillic as plain UTF-8 and escapes just the quotes. The true flag of the
    // message shows up as type unicode.
    const std::string vonageBody =
        R"({"from":"Parlino","to":"447700900000","text":"Привет & \"пока\"","type":"unicode"})";
    // The two kannel rows differ in what the values change. Without a sender the whole from pair
    // is left out, not sent empty. A server address ending in a slash gives no double slash before
    // cgi-bin. The message flag chooses coding=2 or coding=0. The other providers are given an
    // empty server, so their host comes from the description.
    const Case cases[] = {
        {"kannel",
         valuesFor("kannel", "http://10.0.0.5:13013", "tester", "p&ss"),
         {"+380501234567", "Привет", true},
         "GET /cgi-bin/sendsms?username=tester&password=p%26ss&to=%2B380501234567&text=%D0%9F%D1%"
         "80%D0%B8%D0%B2%D0%B5%D1%82&charset=UTF-8&coding=2 HTTP/1.1\r\nHost: 10.0.0.5:13013\r\n"
         "Connection: close\r\n\r\n"},
        {"kannel",
         valuesFor("kannel", "https://sms.example.org/", "tester", "pass", "Shop"),
         {"+380501234567", "Hi", false},
         "GET /cgi-bin/sendsms?username=tester&password=pass&to=%2B380501234567&from=Shop&text=Hi&"
         "charset=UTF-8&coding=0 HTTP/1.1\r\nHost: sms.example.org\r\nConnection: close\r\n\r\n"},
        {"twilio",
         valuesFor("twilio", "", "AC123", "tok", "+15017122661"),
         {"+15558675310", "Hi Мир", true},
         "POST /2010-04-01/Accounts/AC123/Messages.json HTTP/1.1\r\nHost: api.twilio.com\r\n"
         "Authorization: Basic " +
             net::basicCredentials("AC123", "tok") +
             "\r\nAccept: application/json\r\nContent-Type: application/x-www-form-urlencoded\r\n"
             "Content-Length: " +
             std::to_string(twilioBody.size()) + "\r\nConnection: close\r\n\r\n" + twilioBody},
        {"vonage",
         valuesFor("vonage", "", "key1", "secret1", "Parlino"),
         {"447700900000", "Привет & \"пока\"", true},
         "POST /sms/json HTTP/1.1\r\nHost: rest.nexmo.com\r\nAuthorization: Basic " +
             net::basicCredentials("key1", "secret1") +
             "\r\nAccept: application/json\r\nContent-Type: application/json\r\nContent-Length: " +
             std::to_string(vonageBody.size()) + "\r\nConnection: close\r\n\r\n" + vonageBody},
        {"smsru",
         valuesFor("smsru", "", "", "ID-1"),
         {"79255070602", "hello world", false},
         "GET /sms/send?to=79255070602&msg=hello%20world&api_id=ID-1&json=1 HTTP/1.1\r\n"
         "Host: sms.ru\r\nConnection: close\r\n\r\n"},
    };
    for (const auto& c : cases) {
        // Kept in a variable because two things are checked, the bytes and the connection target.
        const auto request = gates::sendRequest(provider(c.provider), c.values, c.message);
        EXPECT_EQ(bytesOf(request), c.bytes) << c.provider;
        if (const auto* made = std::get_if<gates::ProviderRequest>(&request)) {
            // The character at index 4 tells the schemes apart: it is 's' in "https:" and ':' in
            // "http:". An empty server stands for the description's own address, which must use
            // TLS; testing that first also keeps the index away from an empty string.
            EXPECT_EQ(made->target.tls, c.values.server.empty() || c.values.server[4] == 's');
        }
    }
    // The message id is escaped like any path value, so the slash in SM/1 becomes %2F. A GET
    // without a body has neither Content-Type nor Content-Length.
    EXPECT_EQ(bytesOf(gates::stateRequest(provider("twilio"),
                                          valuesFor("twilio", "", "AC123", "tok"), "SM/1")),
              "GET /2010-04-01/Accounts/AC123/Messages/SM%2F1.json HTTP/1.1\r\nHost: "
              "api.twilio.com\r\nAuthorization: Basic " +
                  net::basicCredentials("AC123", "tok") +
                  "\r\nAccept: application/json\r\nConnection: close\r\n\r\n");
}

// What each provider answers a message it takes, a refusal and an error.
TEST(ProviderRequestTest, AnswersJudgedByEachDescription) {
    using Kind = gates::ProviderVerdict::Kind;
    using Fault = gates::ProviderFault;
    // idOrWords is the message id for an accepted answer and the provider's words for the other
    // kinds.
    struct Case {
        const char* provider;
        int status;
        std::string body;
        Kind kind;
        Fault fault;
        std::string idOrWords;
    };
    // The status alone does not decide. A kannel 200 matches no rule, since acceptance there is
    // 202. For vonage one failed part makes the whole answer a fault: statuses 0 and 9 give
    // Balance with the words of the failed part, while two good parts give the first id, A. An
    // empty message list is NoRule rather than success. An smsru answer can say OK at the top and
    // ERROR for the number, and the number's entry wins. A body that is not JSON is shown itself,
    // without control characters.
    const Case cases[] = {
        {"kannel", 202, "0: Accepted for delivery", Kind::Accepted, Fault::Other, ""},
        {"kannel", 202, "3: Queued for later delivery", Kind::Accepted, Fault::Other, ""},
        {"kannel", 403, "Authorization failed for sendsms", Kind::Fault, Fault::Credentials,
         "Authorization failed for sendsms"},
        {"kannel", 400, "Invalid content-type", Kind::Fault, Fault::Other, "Invalid content-type"},
        {"kannel", 200, "Sent.", Kind::NoRule, Fault::Other, "Sent."},
        {"twilio", 201, R"({"sid": "SM1", "status": "queued"})", Kind::Accepted, Fault::Other,
         "SM1"},
        {"twilio", 401, R"({"code": 20003, "message": "Authenticate"})", Kind::Fault,
         Fault::Credentials, "Authenticate"},
        {"twilio", 400, R"({"code": 21211, "message": "Invalid 'To' Phone Number"})", Kind::Fault,
         Fault::Number, "Invalid 'To' Phone Number"},
        {"twilio", 500, "<html>\x01oops</html>", Kind::Fault, Fault::Other, "<html>oops</html>"},
        {"vonage", 200,
         R"({"message-count": "2", "messages": [{"status": "0", "message-id": "A"},
             {"status": "0", "message-id": "B"}]})",
         Kind::Accepted, Fault::Other, "A"},
        // Vonage answers 200 to a failure too.
        {"vonage", 200,
         R"({"messages": [{"status": "0"}, {"status": "9", "error-text": "Quota exceeded"}]})",
         Kind::Fault, Fault::Balance, "Quota exceeded"},
        {"vonage", 200, R"({"messages": [{"status": "4", "error-text": "Bad Credentials"}]})",
         Kind::Fault, Fault::Credentials, "Bad Credentials"},
        {"vonage", 200, R"({"messages": [{"status": "29", "error-text": "Non White-listed"}]})",
         Kind::Fault, Fault::Number, "Non White-listed"},
        {"vonage", 200, R"({"messages": []})", Kind::NoRule, Fault::Other, ""},
        {"smsru", 200,
         R"({"status": "OK", "status_code": 100, "sms": {"79255070602": {"status": "OK",
             "status_code": 100, "sms_id": "000000-10000000"}}, "balance": 4122.56})",
         Kind::Accepted, Fault::Other, "000000-10000000"},
        {"smsru", 200,
         R"({"status": "ERROR", "status_code": 200, "status_text": "Неправильный api_id"})",
         Kind::Fault, Fault::Credentials, "Неправильный api_id"},
        {"smsru", 200,
         R"({"status": "OK", "status_code": 100, "sms": {"7925": {"status": "ERROR",
             "status_code": 207, "status_text": "На этот номер нельзя отправлять сообщения"}}})",
         Kind::Fault, Fault::Number, "На этот номер нельзя отправлять сообщения"},
        {"smsru", 200,
         R"({"status": "OK", "sms": {"7925": {"status": "ERROR", "status_code": 201,
             "status_text": "Не хватает средств на лицевом счету"}}})",
         Kind::Fault, Fault::Balance, "Не хватает средств на лицевом счету"},
    };
    for (const auto& c : cases) {
        const auto verdict = gates::judge(provider(c.provider), c.status, c.body);
        EXPECT_EQ(verdict.kind, c.kind) << c.provider << " " << c.body;
        // The fault is compared for Kind::Fault rows alone; the Fault::Other in the other rows is
        // a filler.
        if (c.kind == Kind::Fault) {
            EXPECT_EQ(verdict.fault, c.fault) << c.provider << " " << c.body;
        }
        EXPECT_EQ(c.kind == Kind::Accepted ? verdict.id : verdict.words, c.idOrWords)
            << c.provider << " " << c.body;
    }
    // The provider's words are shown as printable text, 200 characters at most.
    const auto long_ = gates::judge(provider("twilio"), 400,
                                    R"({"message": ")" + std::string(300, 'x') + "\\u0007\"}");
    // The answer holds 300 letters and an escaped control character; exactly the first 200 letters
    // remain, with no mark of the cut.
    EXPECT_EQ(long_.words, std::string(200, 'x'));
}

}  // namespace
