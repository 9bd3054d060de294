#include <QCoreApplication>
#include <string>
#include <vector>

#include "cli/send_command.h"
#include "platform/logic/reg_file_store.h"
#include "translations/translations.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Parlino"));
    {
        // The window's language, by the same rule and the same stored choice.
        RegFileStore store(RegFileStore::defaultFile());
        translations::installChosen(store.open());
    }
    return runCommand(std::vector<std::string>(argv + 1, argv + argc), userPlace());
}
