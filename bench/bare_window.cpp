// The yardstick of the whole-program benchmark: a bare Qt window, built
// like the program, with an editor and a status bar and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setCentralWidget(new QPlainTextEdit(&window));
    window.setStatusBar(new QStatusBar(&window));
    window.resize(674, 452);
    window.show();
    return QApplication::exec();
}
