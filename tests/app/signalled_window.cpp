// The program's windows in a process of their own, for the tests of how a
// run ends on a signal. Made as main.cpp makes them, over the data and
// settings of the folder given, with real message boxes; the text given is
// sent at once by the stored gate. Each box shown is told on standard output.
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "app/program.h"
#include "app/smsmain.h"
#include "support/memory_key_holder.h"
#include "ui/message_box_reporter.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 3) {
        std::fprintf(stderr, "usage: parlino_signalled_window FOLDER TEXT\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    MessageBoxReporter reporter;
    RegFileStore store(folder / "config" / "settings.reg");
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    Session session(DataFolder(folder), reporter, store, passwords);
    Program program(session);
    reporter.setOwner(program.fmMain());
    program.endOnSignals(reporter);
    TfmMain* main = program.fmMain();
    main->show();
    main->mmOutput->setPlainText(QString::fromUtf8(argv[2]));
    QTimer::singleShot(0, main, &TfmMain::sbSendClick);

    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        static QWidget* told = nullptr;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box != told) {
            told = box;
            std::printf("box: %s\n", box->text().toUtf8().constData());
            std::fflush(stdout);
        }
    });
    boxes.start(20);
    return QApplication::exec();
}
