#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/logic/command_line.h"
#include "cli/logic/exit_status.h"
#include "cli/send_command.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Parlino"));
    const std::vector<std::string> args(argv + 1, argv + argc);
    const cli::Parsed parsed = cli::parse(args, gates::gateTable());
    if (std::holds_alternative<cli::ShowHelp>(parsed)) {
        std::fputs(cli::helpText(gates::gateTable()).c_str(), stdout);
        return cli::kAllSent;
    }
    if (std::holds_alternative<cli::ShowVersion>(parsed)) {
        std::printf("parlino-send %s\n", PARLINO_VERSION);
        return cli::kAllSent;
    }
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        std::fprintf(stderr, "parlino-send: %s\nПодробнее: parlino-send --help\n",
                     error->message.c_str());
        return cli::kBadUsage;
    }
    return sendCommand(std::get<cli::Request>(parsed));
}
