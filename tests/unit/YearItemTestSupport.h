#pragma once

// A program run on a real temporary folder for the yearly window's tests: a clock the test sets,
// message boxes recorded, and a file system that can refuse one kind of operation on files of one
// name (CI runs as root, so permissions prove nothing there).

#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "program/Program.h"
#include "tests/support/GuardedFileSystem.h"
#include "tests/support/TestDialogs.h"
#include "workfile/WorkFile.h"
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

// The chosen operation fails with "No space left on device" on every file whose name contains
// `refusedName`.
class RefusingFileSystem final : public testing::GuardedFileSystem {
public:
    using Op = GuardedFileSystem::Op;
    std::optional<Op> refused;
    QString refusedName;
    // Called before each operation that changes a file: "create", "rename", "link", "remove".
    std::function<void(const char* op, const QString& path)> observe;

private:
    std::error_code refusal(Op op, const QString& path) override {
        if (op == refused && QFileInfo(path).fileName().contains(refusedName))
            return std::make_error_code(std::errc::no_space_on_device);
        if (observe) {
            static const std::pair<Op, const char*> names[] = {{Op::Create, "create"},
                                                               {Op::Rename, "rename"},
                                                               {Op::Link, "link"},
                                                               {Op::Remove, "remove"}};
            for (const auto& [which, name] : names) {
                if (which == op) observe(name, path);
            }
        }
        return {};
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
    // Questions are answered No.
    testing::RecordingDialogs dialogs_{MessageAnswer::No};
    testing::FixedClock clock_{QDate(1998, 2, 3)};
    std::unique_ptr<Program> program_;
};

}  // namespace korvel::yeartest
