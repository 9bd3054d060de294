/*
 * Turns the command's arguments into a filled request, a call for the help or the version, or a
 * usage error, and builds the help text. Options are matched against small tables that pair a name
 * with the request member it sets, so one loop serves them all. Checks that need the whole line,
 * such as the gate's name, the part count and the presence of a number, wait until that loop is
 * over. Both entry points take the same gate table, so the help and the unknown-gate error name
 * the same gates.
 */
#include "cli/logic/command_line.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "common/composed.h"
#include "common/tr_mark.h"

namespace cli {

namespace {

// Options that take a value, and where it goes.
struct Valued {
    const char* name;
    // Optional, so that an option left out differs from one given an empty value: "--text=" stores
    // an empty string.
    std::optional<std::string> Request::*field;
};

constexpr Valued kValued[] = {
    {"--gate", &Request::gate},       {"--operator", &Request::operatorName},
    {"--subject", &Request::subject}, {"--text", &Request::text},
    {"--to-file", &Request::toFile},  {"--provider", &Request::provider},
};

// Not a row of kValued, whose members hold text: this value is kept aside as text and converted to
// a number after the loop.
constexpr const char* kMaxParts = "--max-parts";

struct Flag {
    const char* name;
    bool Request::*field;
};

// A flag must match the whole argument, so "--json=1" is refused as an unknown option.
constexpr Flag kFlags[] = {
    {"--translit", &Request::translit},
    {"--dry-run", &Request::dryRun},
    {"--quiet", &Request::quiet},
    {"--json", &Request::json},
};

// A count from 1 up, all digits.
std::optional<int> partCountOf(const std::string& text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars stops at the first character that is not part of a number, so the end is compared
    // too: "12x" is refused there, "-3" and "0" by the lower bound, and an empty or too large text
    // by the error code.
    if (error != std::errc() || end != text.data() + text.size() || count < 1) {
        return std::nullopt;
    }
    return count;
}

std::string gateNames(std::span<const gates::GateRow> table) {
    std::string names;
    for (const auto& row : table) {
        names += (names.empty() ? "" : ", ") + std::string(row.name);
    }
    return names;
}

}  // namespace

// Arguments are read left to right and the first one that decides the outcome ends the parse:
// "--help --bad" shows the help, "--bad --help" is an error. A repeated option keeps its last
// value.
Parsed parse(const std::vector<std::string>& args, std::span<const gates::GateRow> table) {
    Request request;
    std::optional<std::string> maxParts;
    std::vector<std::string> numbers;
    bool optionsOver = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Numbers may stand between options. After "--" everything is a number, even with a
        // leading dash. An empty argument is kept here, before arg[0] is looked at, and refused
        // after the loop.
        if (optionsOver || arg.empty() || arg[0] != '-' || arg == "-") {
            numbers.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsOver = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            return ShowHelp{};
        }
        if (arg == "--version") {
            return ShowVersion{};
        }
        if (arg == "--cyrillic" || arg == "--no-cyrillic") {
            request.cyrillic = arg == "--cyrillic";
            continue;
        }
        // Only the first "=" splits, so "--text=a=b" has the value "a=b"; without one, find gives
        // npos and the name is the whole argument.
        const std::string name = arg.substr(0, arg.find('='));
        bool known = false;
        for (const auto& flag : kFlags) {
            if (arg == flag.name) {
                request.*flag.field = true;
                known = true;
            }
        }
        // After "=", or the next argument.
        auto valueOf = [&]() -> std::optional<std::string> {
            if (name.size() < arg.size()) {
                return arg.substr(name.size() + 1);
            }
            if (i + 1 < args.size()) {
                // Moves the outer loop's index on, so the argument taken as a value is not read
                // again. It is taken whatever it looks like: "--text --json" sends the text
                // "--json".
                return args[++i];
            }
            return std::nullopt;
        };
        std::optional<std::string>* value = name == kMaxParts ? &maxParts : nullptr;
        for (const auto& option : kValued) {
            if (name == option.name) {
                value = &(request.*option.field);
            }
        }
        // The value is fetched only for an option that takes one, since fetching may use up the
        // next argument; done for a flag, it would swallow the number after it.
        if (value) {
            known = true;
            *value = valueOf();
            if (!*value) {
                return UsageError{composed::fill(composed::kNoValue, {name})};
            }
        }
        if (!known) {
            return UsageError{composed::fill(composed::kUnknownOption, {arg})};
        }
    }
    // Looked up after the loop, so only the last --gate given has to be in the table. With none
    // given, the member stays unset for the caller to settle.
    if (request.gate && !gates::rowNamed(table, *request.gate)) {
        return UsageError{
            composed::fill(composed::kUnknownGate, {*request.gate, gateNames(table)})};
    }
    if (maxParts) {
        const auto count = partCountOf(*maxParts);
        if (!count) {
            return UsageError{composed::fill(composed::kNotAPartCount, {kMaxParts, *maxParts})};
        }
        request.maxParts = *count;
    }
    // A file of numbers can replace those on the command line, but an empty number is refused even
    // when a file is given. The form of a number is not checked here: "abc" passes.
    if ((numbers.empty() && !request.toFile) ||
        std::any_of(numbers.begin(), numbers.end(), [](const auto& n) { return n.empty(); })) {
        return UsageError{PARLINO_TR_NOOP("Messages", "Не указан номер телефона")};
    }
    request.numbers = std::move(numbers);
    return request;
}

// The gate lines follow the table, but the option lines are written by hand, so a new row in
// kValued or kFlags needs its own line here.
std::string helpText(std::span<const gates::GateRow> table) {
    // One marked text a line: the command translates the help line by line.
    std::string text =
        std::string(PARLINO_TR_NOOP(
            "Messages", "Использование: parlino-send [параметры] НОМЕР [< сообщение.txt]")) +
        "\n" +
        std::string(PARLINO_TR_NOOP(
            "Messages", "Отправляет SMS через шлюзы и с настройками программы Parlino.")) +
        "\n" +
        std::string(PARLINO_TR_NOOP(
            "Messages",
            "Текст берётся из --text или со стандартного ввода (UTF-8 или Windows-1251).")) +
        "\n" + "\n" +
        std::string(
            PARLINO_TR_NOOP("Messages", "  --gate ИМЯ          шлюз (по умолчанию из настроек):")) +
        "\n";
    for (const auto& row : table) {
        text += composed::fill(composed::kHelpGate, {row.name, row.optionsCaption}) + "\n";
    }
    // Line breaks are added outside the marked texts, so a text split at them still matches its
    // mark. The --max-parts line takes its number from kMostSmsUnasked and follows that constant
    // when it changes.
    text +=
        std::string(PARLINO_TR_NOOP(
            "Messages",
            "  --provider ИМЯ      провайдер шлюза provider (по умолчанию из настроек)")) +
        "\n" +
        std::string(PARLINO_TR_NOOP(
            "Messages",
            "  --operator ИМЯ      оператор из operator.dat (по умолчанию из настроек)")) +
        "\n" + std::string(PARLINO_TR_NOOP("Messages", "  --subject ТЕКСТ     тема письма")) +
        "\n" +
        std::string(PARLINO_TR_NOOP("Messages", "  --cyrillic          отправлять кириллицу")) +
        "\n" +
        std::string(PARLINO_TR_NOOP(
            "Messages", "  --no-cyrillic       не отправлять кириллицу (по умолчанию)")) +
        "\n" +
        std::string(PARLINO_TR_NOOP(
            "Messages", "  --translit          транслитерировать текст перед отправкой")) +
        "\n" +
        std::string(PARLINO_TR_NOOP(
            "Messages", "  --text ТЕКСТ        текст сообщения вместо стандартного ввода")) +
        "\n" +
        std::string(PARLINO_TR_NOOP("Messages",
                                    "  --to-file ФАЙЛ      номера из файла: по одному в строке или "
                                    "CSV с номером и именем")) +
        "\n" +
        std::string(PARLINO_TR_NOOP(
            "Messages",
            "  --dry-run           показать, что ушло бы на сервер, ничего не отправляя")) +
        "\n" + composed::fill(composed::kHelpMaxParts, {std::to_string(gates::kMostSmsUnasked)}) +
        "\n" +
        std::string(
            PARLINO_TR_NOOP("Messages", "  --quiet             не показывать ход отправки")) +
        "\n" +
        std::string(PARLINO_TR_NOOP("Messages",
                                    "  --json              напечатать итог одним объектом JSON")) +
        "\n" + std::string(PARLINO_TR_NOOP("Messages", "  --help              эта справка")) +
        "\n" + std::string(PARLINO_TR_NOOP("Messages", "  --version           версия программы")) +
        "\n" + "\n" +
        std::string(PARLINO_TR_NOOP(
            "Messages", "Код выхода: 0 все части отправлены; 1 часть не отправлена или отправка")) +
        "\n" +
        std::string(PARLINO_TR_NOOP(
            "Messages",
            "остановлена; 2 неверные параметры или настройки; 3 нет нужного файла данных.")) +
        "\n";
    return text;
}

}  // namespace cli
