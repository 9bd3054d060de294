/*
 * Checks that the master key lives in the desktop's secret service, that passwords protected with
 * it can be read by freshly built objects, and that an unreachable service gives a prompt failure.
 * The Keychain tests share one keyring within a session, so their order matters.
 */
#include "platform/keychain_key_holder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <cstdlib>
#include <string_view>

#include "platform/logic/password_protection.h"
#include "platform/posix/key_file_holder.h"
#include "support/temp_folder.h"

// These run only inside a D-Bus session of their own with a fresh GNOME
// Keyring (ctest keychain_session), never against the user's keychain.
class Keychain : public testing::Test {
protected:
    // A missing variable means the test was not started by its session script; a value other than
    // "1" means the daemon failed. Skipping here keeps the test's body from running.
    void SetUp() override {
        const char* session = std::getenv("PARLINO_KEYCHAIN_SESSION");
        if (!session) {
            GTEST_SKIP() << "needs its own secret service: run ctest -R keychain_session";
        }
        if (std::string_view(session) != "1") {
            GTEST_SKIP() << "gnome-keyring-daemon did not start in this session";
        }
    }
};

// Has to run before the next test, which may leave a key in the same keyring and so break the
// check that it starts empty.
TEST_F(Keychain, HoldsTheKeyAcrossHolders) {
    KeychainKeyHolder keychain;
    ASSERT_FALSE(keychain.load()) << "the keyring of this session starts empty";
    MasterKey key{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<unsigned char>(255 - i);
    }
    ASSERT_TRUE(keychain.store(key));
    // A new holder does the loading, so the key cannot come from the memory of the one that stored
    // it.
    EXPECT_EQ(KeychainKeyHolder().load(), key);
}

TEST_F(Keychain, PasswordsSurviveARunWithTheKeyInTheKeychainOnly) {
    TempFolder folder;
    std::string blob;
    {
        // Stands for the first run: at the closing brace the holders are gone, and the blob and
        // the keyring's contents remain.
        KeychainKeyHolder keychain;
        KeyFileHolder keyFile(folder.path() / "master.key");
        FallbackKeyHolder holder(keychain, keyFile);
        PasswordProtection passwords(holder);
        blob = passwords.protect("s3cr3t").value();
    }
    // An empty folder shows that the fallback to master.key was not used.
    EXPECT_TRUE(folder.fileNames().empty());
    KeychainKeyHolder keychain;
    KeyFileHolder keyFile(folder.path() / "master.key");
    FallbackKeyHolder holder(keychain, keyFile);
    PasswordProtection passwords(holder);
    EXPECT_EQ(passwords.unprotect(blob), "s3cr3t");
}

// Start-up must not hang where no secret service can be reached.
TEST(NoSecretService, TheKeychainAnswersNothingQuickly) {
    // The variable is not put back, so a test added after this one would inherit the dead address.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=/nonexistent/parlino-bus"));
    KeychainKeyHolder keychain(std::chrono::milliseconds(1500));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(keychain.load());
    EXPECT_FALSE(keychain.store(MasterKey{}));
    // If both calls wait out their 1500 ms they take 3000, which leaves a second to spare.
    EXPECT_LT(timer.elapsed(), 4000);
}
