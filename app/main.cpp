#include <QApplication>
#include <QThreadPool>

#include "app/font_config_preload.h"
#include "app/program.h"
#include "app/smsmain.h"
#include "common/tr_mark.h"
#include "platform/desktop_contrast.h"
#include "platform/keychain_key_holder.h"
#include "platform/posix/key_file_holder.h"
#include "platform/qt_settings.h"
#include "platform/single_instance.h"
#include "translations/translations.h"
#include "ui/look.h"
#include "ui/message_box_reporter.h"
#include "ui/pictures.h"

int main(int argc, char** argv) {
    FontConfigPreload fontConfig;
    QApplication app(argc, argv);
    // Qt's raster painter splits a tall gradient fill among the threads of the global
    // pool; the first paint's scroll bar alone started five of them. Nothing of the
    // program is painted large enough to gain from more than one.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QApplication::setApplicationName(QStringLiteral("Parlino"));
    // Ties the windows to the menu entry, whose icon the desktop then shows.
    QApplication::setDesktopFileName(QStringLiteral("org.parlino.Parlino"));
    QApplication::setWindowIcon(pictures::programIcon());
    fontConfig.wait();
    QApplication::setFont(look::applicationFont());
    // The main window ends the program itself, also when it sits hidden in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
    keepQtSettingsUnwritten();

    RegFileStore settingsStore(RegFileStore::defaultFile());
    // Before any window or message: the choice takes effect at a start.
    translations::installChosen(settingsStore.open());
    SingleInstance instance(SingleInstance::defaultFolder(
        QString::fromStdString(settingsStore.file().parent_path().string())));
    MessageBoxReporter reporter;
    if (!instance.claim()) {
        if (instance.askRunningCopyToShow()) {
            return 0;
        }
        reporter.error(PARLINO_TR_NOOP("Messages", "Программа уже запущена, но не отвечает"));
        return 1;
    }
    if (!instance.guarded()) {
        reporter.report({Reporter::Icon::Warning, false, Reporter::kErrorTitle,
                         instance.unguardedNotice().toStdString()});
    }
    // The secret service keeps the master key; where it does not answer, a private file does.
    KeychainKeyHolder keychain;
    KeyFileHolder keyFile(settingsStore.file().parent_path() / "master.key");
    FallbackKeyHolder holder(keychain, keyFile);
    PasswordProtection passwords(holder);
    DataFolder data = DataFolder::forProgram(QCoreApplication::applicationDirPath().toStdString());
    if (std::string error; !data.copyWrittenFiles(&error)) {
        reporter.error(error);
    }
    Session session(std::move(data), reporter, settingsStore, passwords);
    session.soleCopy = instance.guarded();
    session.desktopHighContrast = desktop_contrast::asks;

    Program program(session);
    reporter.setOwner(program.fmMain());
    if (session.endRequested) {
        return 1;
    }
    program.endOnSignals(reporter);
    QObject::connect(&instance, &SingleInstance::showRequested, program.fmMain(),
                     &TfmMain::N1Click);
    program.fmMain()->show();
    return QApplication::exec();
}
