#pragma once

// A program run on a real temporary folder for the yearly window's tests: a clock the test sets,
// message boxes recorded, and a file system that can refuse one kind of operation on files of one
// name (CI runs as root, so permissions prove nothing there).

#include "engine/WorkFile.h"
#include "forms/Program.h"
#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "yearitem/YearItem.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Failures print texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace korvel::yeartest {

class RecordedDialogs final : public Dialogs {
public:
    std::vector<QString> messages;
    MessageAnswer messageBox(const QString&, const QString& text, MessageButtons buttons,
                             MessageIcon) override {
        messages.push_back(text);
        return buttons == MessageButtons::OK ? MessageAnswer::OK : MessageAnswer::No;
    }
    std::optional<QString> fileDialog(FileDialogKind, const QString&) override {
        return std::nullopt;
    }
    void printerSetup() override {}
};

class SetClock final : public Clock {
public:
    QDate day{1998, 2, 3};
    QDate today() const override { return day; }
};

// The real file system, except that the chosen operation fails with "No space left on device"
// on every file whose name contains `refusedName`.
class RefusingFileSystem final : public FileSystem {
public:
    enum class Op { None, Create, Link, Rename, Remove };
    Op refused = Op::None;
    QString refusedName;
    // Called before each operation that changes a file: "create", "rename", "link", "remove".
    std::function<void(const char* op, const QString& path)> observe;

    std::error_code readFile(const QString& path, QByteArray& contents) override {
        return real().readFile(path, contents);
    }
    bool exists(const QString& path) override { return real().exists(path); }
    std::error_code create(const QString& path, Handle& handle) override {
        if (refuses(Op::Create, path)) return full();
        if (observe) observe("create", path);
        return real().create(path, handle);
    }
    std::error_code write(Handle handle, const char* data, std::size_t size,
                          std::size_t& written) override {
        return real().write(handle, data, size, written);
    }
    std::error_code flush(Handle handle) override { return real().flush(handle); }
    std::error_code close(Handle handle) override { return real().close(handle); }
    std::error_code rename(const QString& from, const QString& to) override {
        if (refuses(Op::Rename, to)) return full();
        if (observe) observe("rename", to);
        return real().rename(from, to);
    }
    std::error_code link(const QString& existing, const QString& newName) override {
        if (refuses(Op::Link, newName)) return full();
        if (observe) observe("link", newName);
        return real().link(existing, newName);
    }
    std::error_code remove(const QString& path) override {
        if (refuses(Op::Remove, path)) return full();
        if (observe) observe("remove", path);
        return real().remove(path);
    }
    std::error_code modificationTime(const QString& path, Time& time) override {
        return real().modificationTime(path, time);
    }
    std::error_code setModificationTime(const QString& path, Time time) override {
        return real().setModificationTime(path, time);
    }
    std::error_code flushFolder(const QString& folder) override {
        return real().flushFolder(folder);
    }

private:
    static FileSystem& real() { return systemFileSystem(); }
    static std::error_code full() { return std::make_error_code(std::errc::no_space_on_device); }
    bool refuses(Op op, const QString& path) const {
        return op == refused && QFileInfo(path).fileName().contains(refusedName);
    }
};

struct Loan {
    QString amount = QStringLiteral("100000");
    QString rate = QStringLiteral("7.5");
    QString term = QStringLiteral("30");
    QString start = QStringLiteral("1/15/1997");
    bool years = true;
};

class YearFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path();
        start();
    }

    void start() {
        program_ = std::make_unique<Program>(Services{fs_, dialogs_, clock_}, folder_);
        program_->start();
    }

    MDIForm1& main() { return program_->main(); }
    YearItem* yearItem() { return program_->window<YearItem>(); }
    YearItem& shown() {
        YearItem* item = yearItem();
        if (!item) throw std::runtime_error("YearItem is not loaded");
        return *item;
    }
    QString file(const QString& name) const { return folder_ + u'/' + name; }

    void calculate(const Loan& loan = Loan()) {
        MDIForm1& m = main();
        m.p.text = loan.amount;
        m.r.text = loan.rate;
        m.YM.text = loan.term;
        m.d.text = loan.start;
        (loan.years ? m.OptionYear : m.OptionMonth).onClick();
        click(m.NewLoanCalculation);
    }
    static void click(Control& control) {
        ASSERT_TRUE(control.enabled) << control.qualifiedName().toStdString() << " is disabled";
        control.onClick();
    }
    void openYear(int k) { click(main().YearButton(k)); }

    static QByteArray read(const QString& path) {
        QByteArray data;
        systemFileSystem().readFile(path, data);
        return data;
    }
    static void write(const QString& path, const QByteArray& data) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(data);
    }
    static FileSystem::Time timeOf(const QString& path) {
        FileSystem::Time time = -1;
        systemFileSystem().modificationTime(path, time);
        return time;
    }
    // The lines of a file written with CR LF ends.
    static QList<QByteArray> lines(const QByteArray& data) {
        QList<QByteArray> out = data.split('\n');
        if (!out.isEmpty() && out.back().isEmpty()) out.pop_back();
        for (QByteArray& line : out)
            line.chop(1);
        return out;
    }
    // The fields of a schedule line (no field of the program's rows holds a comma).
    static QList<QByteArray> fields(const QByteArray& line) { return line.split(','); }

    // The working file cut after the row of payment `last`, as extra payments leave it.
    void cutWorkFileAfter(int last) {
        QList<QByteArray> all = lines(read(file("workfile.dat")));
        QByteArray out;
        for (qsizetype i = 0; i < 5 + last && i < all.size(); ++i)
            out += all[i] + "\r\n";
        write(file("workfile.dat"), out);
    }

    QTemporaryDir dir_;
    QString folder_;
    RefusingFileSystem fs_;
    RecordedDialogs dialogs_;
    SetClock clock_;
    std::unique_ptr<Program> program_;
};

}  // namespace korvel::yeartest
