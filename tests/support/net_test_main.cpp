#include <gtest/gtest.h>

#include <QCoreApplication>

// The sockets and the senders need an event loop at most, never a window.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
