/*
 * Loads the transport module from a list of folders at run time, then sends one message through
 * the connection it supplies. The loader goes through the folders in order and, when it fails,
 * returns null and puts the reason in the caller's string.
 */
#include "gates/transport_loader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "common/file_io.h"
#include "gates/logic/email_gate.h"
#include "gates/transport.h"
#include "servers/scripted_server.h"
#include "support/recording_context.h"
#include "support/temp_folder.h"

using namespace std::chrono_literals;

namespace {

const std::filesystem::path kBuildTree = PARLINO_MODULE_FOLDER;

// RTLD_NOLOAD loads nothing: dlopen gives a handle only if the library is already in the process,
// so asking does not change the answer.
bool loaded(const std::filesystem::path& file) {
    return ::dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

}  // namespace

// This binary does not link the module, so it is loaded, not found in the process.
TEST(TransportLoader, LoadsTheModuleFromTheFirstFolderThatHoldsItAndItsSendsWork) {
    TempFolder empty;
    const std::filesystem::path module = kBuildTree / gates::TransportLoader::kFileName;
    // If the module were already present, the check after loading would pass without the loader
    // having done anything.
    ASSERT_FALSE(loaded(module));
    // The first folder is empty, so the loader has to pass over it and go on to the build tree.
    gates::TransportLoader loader({true, {empty.path(), kBuildTree}});
    std::string why;
    gates::Transport* transport = loader.transport(why);
    ASSERT_NE(transport, nullptr) << why;
    EXPECT_TRUE(loaded(module));
    // Asking again gives the same object, not a second transport.
    EXPECT_EQ(loader.transport(why), transport);

    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    gates::EmailGate gate("a@b.c", server.address(), {});
    // Both the connection and the local host name come from the loaded module, so the send proves
    // that its code works and not merely that it was found.
    RecordingContext context([transport] { return transport->connection(); },
                             {{2s, 1s}, {}, transport->localHostName()});
    EXPECT_EQ(context.run(gate, {"0501234567", "sms.op.ua", "", "hello", false}),
              (std::vector<std::string>{"started", "Отправлено 0 из 1", "Отправлено 1 из 1",
                                        "finished"}));
    EXPECT_EQ(server.bodies().size(), 1u);
}

TEST(TransportLoader, SaysWhyInRussianWhenTheModuleCannotBeLoaded) {
    TempFolder first;
    TempFolder second;
    const std::string prefix = "Не удалось загрузить модуль отправки: ";
    {
        // Not in the process either: this binary does not link it.
        gates::TransportLoader loader({true, {first.path(), second.path()}});
        std::string why;
        EXPECT_EQ(loader.transport(why), nullptr);
        // When no folder holds the file, the message names each folder searched, in the order
        // given.
        EXPECT_EQ(why, prefix + "не найден файл «libparlino_transport.so» в «" +
                           first.path().string() + "», «" + second.path().string() + "»");
    }
    {
        // A broken file is the reason; the build tree's module after it is not tried.
        ASSERT_TRUE(fileio::writeFileAtomically(first.path() / gates::TransportLoader::kFileName,
                                                "not a module"));
        gates::TransportLoader loader({false, {first.path(), kBuildTree}});
        std::string why;
        EXPECT_EQ(loader.transport(why), nullptr);
        EXPECT_EQ(
            why.rfind(prefix + (first.path() / gates::TransportLoader::kFileName).string(), 0), 0u)
            << why;
    }
}
