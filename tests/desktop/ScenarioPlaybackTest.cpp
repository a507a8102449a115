// Every scenario script played through the real widgets gives the same output as korvel-cli.

#include "automation/ScriptRunner.h"
#include "platform/FileSystem.h"
#include "tests/desktop/WidgetDriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace korvel::testing {
namespace {

namespace fs = std::filesystem;

// The folder is fixed at build time and holds, for a scenario x, the script x.kvs and the recorded
// output x.out, with x.setup and x.expect as optional folders.
const fs::path kScenarios = KORVEL_SCENARIO_DIR;

// Directory order is unspecified, so the names are sorted to keep the order of the tests stable.
// Each stem also becomes a test's name, which GoogleTest limits to letters, digits and
// underscores.
std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScenarios)) {
        if (entry.path().extension() == ".kvs") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray readAll(const fs::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Paths are relative to `folder` and sorted, so that two trees in different places can be compared
// as lists. The lock file is left out of both.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != "korvel.lock") {
            names.push_back(fs::relative(entry.path(), folder).string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Copies a setup folder as cp -p does: the times matter to the rule on unsaved changes.
void copyTree(const fs::path& from, const fs::path& to) {
    // The iterator gives a folder before its contents, so each target folder exists by the time a
    // file is copied into it.
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
            // The time is set after the copy, since writing the file would otherwise replace it
            // with the present time.
            fs::last_write_time(target, fs::last_write_time(entry.path()));
        }
    }
}

class ScenarioPlayback : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioPlayback, SameOutputThroughTheWidgets) {
    const std::string name = GetParam();
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString data = work.filePath("data");
    ASSERT_TRUE(QDir().mkpath(data));
    const fs::path setup = kScenarios / (name + ".setup");
    if (fs::is_directory(setup)) copyTree(setup, data.toStdString());

    QString script = QString::fromUtf8(readAll(kScenarios / (name + ".kvs")));
    const auto status = QRegularExpression("^# status: *(\\d+)").match(script);
    const int expectedStatus = status.hasMatch() ? status.captured(1).toInt() : 0;
    script.replace("@DATA@", data);

    QStringList withoutView;
    // The factory and its callback hold `withoutView` by reference, so the list has to outlive the
    // run. Each form name is kept once, however often it is reported.
    const DriverFactory widgets = [&withoutView](Program& program) {
        auto driver = std::make_unique<desktop::WidgetDriver>(program);
        driver->onFinished = [&withoutView](const QStringList& forms) {
            for (const QString& f : forms) {
                if (!withoutView.contains(f)) withoutView << f;
            }
        };
        return driver;
    };
    std::istringstream in(script.toStdString());
    std::ostringstream out, err;
    const int exitStatus = runScript(in, out, err, data, systemFileSystem(), widgets);
    // Objects given to deleteLater() normally wait for an event loop. They are destroyed here, so
    // that none lingers into the next scenario.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A window shown only by the logic would leave its part of the output untried.
    EXPECT_TRUE(withoutView.isEmpty()) << "no view for " << withoutView.join(", ").toStdString();
    EXPECT_EQ(exitStatus, expectedStatus) << err.str();
    // The temporary folder's path differs on each run, so it is turned back into the mark used in
    // the recorded output.
    const QString shown = QString::fromStdString(out.str()).replace(data, "@DATA@");
    EXPECT_EQ(shown.toStdString(), readAll(kScenarios / (name + ".out")).toStdString());

    // And the program folder holds what it holds after korvel-cli.
    const fs::path expect = kScenarios / (name + ".expect");
    // The folder is optional: a scenario without one is judged by its exit status and output
    // alone.
    if (!fs::is_directory(expect)) return;
    EXPECT_EQ(filesIn(data.toStdString()), filesIn(expect));
    for (const std::string& file : filesIn(expect)) {
        SCOPED_TRACE(file);
        QByteArray held = readAll(fs::path(data.toStdString()) / file);
        // The lists of loan files name them by full path, recorded with the folder as @DATA@.
        if (file == "korvel.lst" || file == "korvel.recent") held.replace(data.toUtf8(), "@DATA@");
        EXPECT_EQ(held, readAll(expect / file));
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioPlayback, ::testing::ValuesIn(scenarioNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace korvel::testing
