#include "cli/logic/command_line.h"

#include <algorithm>
#include <optional>

namespace cli {

namespace {

// Options that take a value, and where it goes.
struct Valued {
    const char* name;
    std::optional<std::string> Request::*field;
};

constexpr Valued kValued[] = {
    {"--gate", &Request::gate},
    {"--operator", &Request::operatorName},
    {"--subject", &Request::subject},
    {"--text", &Request::text},
};

struct Flag {
    const char* name;
    bool Request::*field;
};

constexpr Flag kFlags[] = {
    {"--translit", &Request::translit},
    {"--dry-run", &Request::dryRun},
    {"--quiet", &Request::quiet},
    {"--json", &Request::json},
};

std::string gateNames(std::span<const gates::GateRow> table) {
    std::string names;
    for (const auto& row : table) {
        names += (names.empty() ? "" : ", ") + std::string(row.name);
    }
    return names;
}

}  // namespace

Parsed parse(const std::vector<std::string>& args, std::span<const gates::GateRow> table) {
    Request request;
    std::vector<std::string> numbers;
    bool optionsOver = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
        const std::string name = arg.substr(0, arg.find('='));
        bool known = false;
        for (const auto& flag : kFlags) {
            if (arg == flag.name) {
                request.*flag.field = true;
                known = true;
            }
        }
        for (const auto& option : kValued) {
            if (name != option.name) {
                continue;
            }
            known = true;
            if (name.size() < arg.size()) {
                request.*option.field = arg.substr(name.size() + 1);
            } else if (i + 1 < args.size()) {
                request.*option.field = args[++i];
            } else {
                return UsageError{"Параметру " + name + " не задано значение"};
            }
        }
        if (!known) {
            return UsageError{"Неизвестный параметр: " + arg};
        }
    }
    if (request.gate && !std::any_of(table.begin(), table.end(), [&](const gates::GateRow& row) {
            return *request.gate == row.name;
        })) {
        return UsageError{"Неизвестный шлюз: " + *request.gate + " (есть: " + gateNames(table) +
                          ")"};
    }
    if (numbers.empty() || numbers.front().empty()) {
        return UsageError{"Не указан номер телефона"};
    }
    if (numbers.size() > 1) {
        return UsageError{"Лишний аргумент: " + numbers[1] + " (номер указывается один)"};
    }
    request.number = numbers.front();
    return request;
}

std::string helpText(std::span<const gates::GateRow> table) {
    std::string text =
        "Использование: parlino-send [параметры] НОМЕР [< сообщение.txt]\n"
        "Отправляет SMS через шлюзы и с настройками программы Parlino.\n"
        "Текст берётся из --text или со стандартного ввода (UTF-8 или Windows-1251).\n"
        "\n"
        "  --gate ИМЯ          шлюз (по умолчанию из настроек):\n";
    for (const auto& row : table) {
        text +=
            "                        " + std::string(row.name) + "  " + row.optionsCaption + "\n";
    }
    text +=
        "  --operator ИМЯ      оператор из operator.dat (по умолчанию из настроек)\n"
        "  --subject ТЕКСТ     тема письма\n"
        "  --cyrillic          отправлять кириллицу\n"
        "  --no-cyrillic       не отправлять кириллицу (по умолчанию)\n"
        "  --translit          транслитерировать текст перед отправкой\n"
        "  --text ТЕКСТ        текст сообщения вместо стандартного ввода\n"
        "  --dry-run           показать, что ушло бы на сервер, ничего не отправляя\n"
        "  --quiet             не показывать ход отправки\n"
        "  --json              напечатать итог одним объектом JSON\n"
        "  --help              эта справка\n"
        "  --version           версия программы\n"
        "\n"
        "Код выхода: 0 все части отправлены; 1 часть не отправлена или отправка\n"
        "остановлена; 2 неверные параметры или настройки; 3 нет нужного файла данных.\n";
    return text;
}

}  // namespace cli
