// A rewritten working file never takes the time of a saved loan whose contents differ, even when
// the file system's clock does not move at all between the writes.

#include "platform/FileSystem.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>

namespace korvel {
namespace {

// The real file system, except that every new file gets one and the same time, as on a disk
// whose clock step is longer than the whole test.
class FrozenClockFileSystem final : public FileSystem {
public:
    static constexpr Time kNow = 1'700'000'000'000'000'000;

    std::error_code readFile(const QString& p, QByteArray& c) override {
        return real_.readFile(p, c);
    }
    bool exists(const QString& p) override { return real_.exists(p); }
    std::error_code create(const QString& p, Handle& h) override {
        const auto error = real_.create(p, h);
        if (!error) open_[h] = p;
        return error;
    }
    std::error_code write(Handle h, const char* d, std::size_t s, std::size_t& w) override {
        return real_.write(h, d, s, w);
    }
    std::error_code flush(Handle h) override { return real_.flush(h); }
    std::error_code close(Handle h) override {
        const auto error = real_.close(h);
        if (!error) real_.setModificationTime(open_[h], kNow);
        open_.erase(h);
        return error;
    }
    std::error_code rename(const QString& f, const QString& t) override {
        return real_.rename(f, t);
    }
    std::error_code link(const QString& e, const QString& n) override { return real_.link(e, n); }
    std::error_code remove(const QString& p) override { return real_.remove(p); }
    std::error_code modificationTime(const QString& p, Time& t) override {
        return real_.modificationTime(p, t);
    }
    std::error_code setModificationTime(const QString& p, Time t) override {
        return real_.setModificationTime(p, t);
    }
    std::error_code flushFolder(const QString& f) override { return real_.flushFolder(f); }

private:
    FileSystem& real_ = systemFileSystem();
    std::map<Handle, QString> open_;
};

TEST(FilesTime, ARewriteNeverTakesTheTimeOfADifferentSavedLoan) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FrozenClockFileSystem fs;
    Files files(fs);
    const QString work = dir.path() + "/workfile.dat", a = dir.path() + "/a.dat",
                  b = dir.path() + "/b.dat";
    const Files::Replace later{true, QString()};

    ASSERT_FALSE(files.writeWhole(work, "first", later).failed());
    ASSERT_FALSE(files.copyKeepingTime(work, a).failed());  // a.dat: "first"
    ASSERT_FALSE(files.writeWhole(work, "second", later).failed());
    ASSERT_FALSE(files.copyKeepingTime(work, b).failed());  // b.dat: "second", a time ahead
    ASSERT_FALSE(files.copyKeepingTime(a, work).failed());  // opened a.dat again
    ASSERT_FALSE(files.writeWhole(work, "third", later).failed());

    const auto timeA = files.modificationTime(a), timeB = files.modificationTime(b),
               timeWork = files.modificationTime(work);
    ASSERT_TRUE(timeA && timeB && timeWork);
    EXPECT_NE(*timeWork, *timeA);
    EXPECT_NE(*timeWork, *timeB);
    EXPECT_GT(*timeWork, *timeB);
}

}  // namespace
}  // namespace korvel
