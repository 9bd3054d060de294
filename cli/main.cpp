/*
 * Starts the command: sets the language, parses the arguments, then prints help, version or a
 * usage error, or passes the request to sendCommand. The language comes before parsing because the
 * help and the error texts are translated as they are printed.
 */
#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/logic/command_line.h"
#include "cli/logic/exit_status.h"
#include "cli/send_command.h"
#include "common/tr_mark.h"
#include "platform/logic/reg_file_store.h"
#include "translations/translations.h"

namespace {

constexpr const char* kMore = PARLINO_TR_NOOP("Messages", "Подробнее: parlino-send --help");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Parlino"));
    {
        // The window's language, by the same rule and the same stored choice.
        RegFileStore store(RegFileStore::defaultFile());
        translations::installChosen(store.open());
    }
    // Drops the program's name, which parse does not expect.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const cli::Parsed parsed = cli::parse(args, gates::gateTable());
    if (std::holds_alternative<cli::ShowHelp>(parsed)) {
        std::fputs(translations::message(cli::helpText(gates::gateTable())).toUtf8().constData(),
                   stdout);
        return cli::kAllSent;
    }
    if (std::holds_alternative<cli::ShowVersion>(parsed)) {
        std::printf("parlino-send %s\n", PARLINO_VERSION);
        return cli::kAllSent;
    }
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        // Errors go to standard error, so a script reading standard output never takes them for a
        // result.
        std::fprintf(stderr, "parlino-send: %s\n%s\n",
                     translations::message(error->message).toUtf8().constData(),
                     translations::message(kMore).toUtf8().constData());
        return cli::kBadUsage;
    }
    // The other three alternatives have returned by now, so std::get cannot throw here.
    return sendCommand(std::get<cli::Request>(parsed));
}
