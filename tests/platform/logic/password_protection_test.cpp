/*
 * Tests how passwords are encrypted into blobs under a master key that a holder keeps between
 * runs. A recording holder stands in for the real storage and counts loads and stores, so the
 * tests can tell when a key is looked up, made or refused. Separate PasswordProtection objects
 * over one holder play successive runs, and separate holders play different users.
 */
#include "platform/logic/password_protection.h"

#include <gtest/gtest.h>

namespace {

// Counts what is asked of it; refuses to keep a key when told to.
class RecordingHolder : public MasterKeyHolder {
public:
    std::optional<MasterKey> held;
    bool accepts = true;
    int loads = 0;
    int stores = 0;

    std::optional<MasterKey> load() override {
        ++loads;
        return held;
    }
    bool store(const MasterKey& key) override {
        ++stores;
        if (accepts) {
            // A refused key leaves `held` as it was, so a test can see that nothing was kept.
            held = key;
        }
        return accepts;
    }
};

// The bytes above 0x7F show that a password passes through unchanged as raw bytes, whatever its
// encoding.
const std::string kPassword = "s3cr3t-\xCF\xE0\xF0\xEE\xEB\xFC";

}  // namespace

TEST(PasswordProtection, RoundTripAcrossRunsWithTheKeptKey) {
    RecordingHolder holder;
    std::string blob;
    {
        PasswordProtection first(holder);
        blob = first.protect(kPassword).value();
        EXPECT_EQ(first.unprotect(blob), kPassword);
        EXPECT_NE(first.protect(kPassword), blob);  // a fresh nonce each time
        EXPECT_EQ(first.unprotect(first.protect("").value()), "");
    }
    EXPECT_EQ(blob.find(kPassword), std::string::npos);
    // Three calls to protect made a single key, stored once; the second object below has to find
    // it through the holder.
    EXPECT_EQ(holder.stores, 1);
    PasswordProtection second(holder);
    EXPECT_EQ(second.unprotect(blob), kPassword);
}

TEST(PasswordProtection, AnExistingKeyIsUsedAndNeverReplaced) {
    RecordingHolder holder;
    holder.held = MasterKey{1, 2, 3};
    PasswordProtection passwords(holder);
    auto blob = passwords.protect(kPassword);
    ASSERT_TRUE(blob);
    passwords.unprotect(*blob);
    passwords.protect(kPassword);
    // Three operations share one load, so the key is remembered after the first use.
    EXPECT_EQ(holder.loads, 1);
    EXPECT_EQ(holder.stores, 0);
    EXPECT_EQ(holder.held, (MasterKey{1, 2, 3}));
}

TEST(PasswordProtection, ReadingWithoutAKeyMakesNone) {
    RecordingHolder holder;
    PasswordProtection passwords(holder);
    EXPECT_FALSE(passwords.unprotect(std::string(64, 'x')));
    EXPECT_EQ(holder.stores, 0);
    ASSERT_TRUE(passwords.protect(kPassword));
    // The failed read already looked for a key, and protect does not look again: it goes straight
    // to making and storing one.
    EXPECT_EQ(holder.loads, 1);
    EXPECT_EQ(holder.stores, 1);
}

TEST(PasswordProtection, ABlobThatDoesNotOpenIsRefused) {
    RecordingHolder holder;
    PasswordProtection passwords(holder);
    std::string blob = passwords.protect(kPassword).value();

    RecordingHolder otherHolder;
    PasswordProtection otherUser(otherHolder);
    otherUser.protect("x");
    EXPECT_FALSE(otherUser.unprotect(blob));

    for (std::size_t i = 0; i < blob.size(); ++i) {
        std::string tampered = blob;
        // Flipping the lowest bit at each position in turn shows that no byte of the blob goes
        // unchecked, whichever part it belongs to.
        tampered[i] = static_cast<char>(tampered[i] ^ 0x01);
        EXPECT_FALSE(passwords.unprotect(tampered)) << "byte " << i;
    }
    // The cut lengths include nothing at all, one byte, one byte less than the blob's overhead
    // beyond the password, and a blob lacking just its last byte.
    for (std::size_t size :
         {std::size_t{0}, std::size_t{1}, blob.size() - kPassword.size() - 1, blob.size() - 1}) {
        EXPECT_FALSE(passwords.unprotect(blob.substr(0, size))) << "size " << size;
    }
    EXPECT_FALSE(passwords.unprotect(blob + "x"));
}

TEST(PasswordProtection, NoKeptKeyMeansNoBlob) {
    RecordingHolder holder;
    holder.accepts = false;
    PasswordProtection passwords(holder);
    EXPECT_FALSE(passwords.protect(kPassword));
    // The second try must fail as well: a key the holder refused may not linger in memory and
    // produce a blob that no later run could open.
    EXPECT_FALSE(passwords.protect(kPassword));
    EXPECT_FALSE(holder.held);
}
