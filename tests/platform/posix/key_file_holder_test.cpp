/*
 * Checks where a master key is kept. KeyFileHolder writes it to a file and gives it back only if
 * that file is private, no link and of the right length; FallbackKeyHolder joins two holders,
 * storing in the first that accepts but preferring the second's key when loading. That opposite
 * order lets a key stored while the first was down win over the older one.
 */
#include "platform/posix/key_file_holder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/file_io.h"
#include "support/memory_key_holder.h"
#include "support/temp_folder.h"

namespace {

unsigned modeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    // The mask drops the file type bits and leaves the permissions; lstat reports on a link
    // itself, not its target.
    return st.st_mode & 07777;
}

const MasterKey kKey{0xde, 0xad, 0xbe, 0xef, 0, 0xff};

class RefusingHolder : public MasterKeyHolder {
public:
    std::optional<MasterKey> load() override { return std::nullopt; }
    bool store(const MasterKey&) override { return false; }
};

}  // namespace

TEST(KeyFileHolder, KeepsTheKeyInAPrivateFile) {
    TempFolder folder;
    KeyFileHolder holder(folder.path() / "Parlino" / "master.key");
    // Loading before any store finds nothing and creates nothing, not even the folder.
    EXPECT_FALSE(holder.load());
    EXPECT_TRUE(folder.fileNames().empty());
    ASSERT_TRUE(holder.store(kKey));
    EXPECT_EQ(modeOf(folder.path() / "Parlino"), 0700u);
    EXPECT_EQ(modeOf(folder.path() / "Parlino" / "master.key"), 0600u);
    // A new holder has to read from disk, so the match does not rest on anything the first one
    // remembers.
    EXPECT_EQ(KeyFileHolder(folder.path() / "Parlino" / "master.key").load(), kKey);

    MasterKey other = kKey;
    other[31] = 7;
    ASSERT_TRUE(holder.store(other));
    EXPECT_EQ(holder.load(), other);
    EXPECT_EQ(modeOf(folder.path() / "Parlino" / "master.key"), 0600u);
    EXPECT_EQ(std::filesystem::directory_iterator(folder.path() / "Parlino")->path().filename(),
              "master.key");
}

TEST(KeyFileHolder, RefusesAFileOthersCouldReadOrThatIsNoKey) {
    TempFolder folder;
    auto file = folder.path() / "master.key";
    KeyFileHolder holder(file);
    ASSERT_TRUE(holder.store(kKey));

    ::chmod(file.c_str(), 0640);
    EXPECT_FALSE(holder.load());
    ::chmod(file.c_str(), 0600);
    // The same content loads again at 0600, so only the mode had caused the refusal.
    EXPECT_EQ(holder.load(), kKey);

    auto elsewhere = folder.path() / "real.key";
    ASSERT_TRUE(KeyFileHolder(elsewhere).store(kKey));
    auto link = folder.path() / "link.key";
    // The target is a key its own holder stored, so the link alone is the reason to refuse.
    std::filesystem::create_symlink(elsewhere, link);
    EXPECT_FALSE(KeyFileHolder(link).load());

    // Empty, one byte short and one byte long: a key is 32 bytes.
    for (std::string content : {std::string(), std::string(31, 'k'), std::string(33, 'k')}) {
        ASSERT_TRUE(fileio::writeFileAtomically(file, content));
        EXPECT_FALSE(holder.load()) << content.size();
    }
}

TEST(KeyFileHolder, StoreFailsWhereNoFolderCanBe) {
    TempFolder folder;
    ASSERT_TRUE(fileio::writeFileAtomically(folder.path() / "Parlino", "a file"));
    EXPECT_FALSE(KeyFileHolder(folder.path() / "Parlino" / "master.key").store(kKey));
}

TEST(FallbackKeyHolder, KeepsInTheFirstThatAcceptsAndPrefersTheFallbacksKey) {
    MemoryKeyHolder keychain;
    RefusingHolder deadKeychain;
    TempFolder folder;
    KeyFileHolder keyFile(folder.path() / "master.key");

    FallbackKeyHolder working(keychain, keyFile);
    ASSERT_TRUE(working.store(kKey));
    EXPECT_EQ(keychain.load(), kKey);
    EXPECT_FALSE(keyFile.load());
    EXPECT_EQ(working.load(), kKey);

    // The keychain did not answer one run: a new key went to the file.
    MasterKey newer = kKey;
    newer[0] = 1;
    FallbackKeyHolder broken(deadKeychain, keyFile);
    ASSERT_TRUE(broken.store(newer));
    EXPECT_EQ(broken.load(), newer);
    // Answering again, the keychain's older key must not win.
    EXPECT_EQ(working.load(), newer);

    RefusingHolder deadFile;
    EXPECT_FALSE(FallbackKeyHolder(deadKeychain, deadFile).store(kKey));
}
