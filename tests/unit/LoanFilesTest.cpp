// Open, Save, Save As, the save question and the closing sequence, on real temporary folders.

#include "LoanFilesTestSupport.h"

#include "program/LogicActs.h"

#include <QFile>

#include <sys/stat.h>

using namespace korvel;
using namespace korvel::testing;

namespace {

// Checks how a loan moves between the working file, the loan file it was saved to, and korvel.lst,
// which names that loan file. SetUp writes a working file that differs from the saved loan in
// contents and time. A case then starts the program, queues answers and file choices, fires a
// handler, and compares bytes, times, the list and the boxes of the main window. Equal times on
// the working file and the loan file stand for a saved loan, and different ones bring up the save
// question. Answers must be queued before the handler runs, because it takes them while running.
constexpr FileSystem::Time kEarlier = 880'000'000'123'456'789;  // 1997, with nanoseconds
// Both times have a part below the second, so a copy that kept only whole seconds would fail the
// comparisons.
constexpr FileSystem::Time kLater = 890'000'000'987'654'321;

// A working file and a loan file that differ: the loan was changed since it was saved.
class LoanFiles : public ProgramFixture {
protected:
    // Runs before each case, and again at the start of each row in the cases with tables. Those
    // rows count messages from zero, so the base set-up has to clear what the dialogs recorded.
    // Files with other names stay in the folder between rows.
    void SetUp() override {
        ProgramFixture::SetUp();
        work_ = dataFile("workfile.dat");
        list_ = dataFile("korvel.lst");
        loan_ = otherFile("saved loan.dat");
        // A space in one name and an umlaut in the other take paths that need care with encoding
        // through opening, saving and the list.
        other_ = otherFile("Haus \u00fcber Wasser.dat");
        workText_ = workFileText("Changed", "120000", 2);
        loanText_ = workFileText("Saved", "100000", 3);
        // A term of 18 months instead of 5 years, so that opening this loan has to switch the main
        // window from years to months.
        otherText_ = QByteArray(workFileText("Other", "50000", 5))
                         .replace("\"Years in Loan: \",5", "\"Months in Loan: \",18");
        writeFile(work_, workText_);
        // The time is set after the bytes are written, since writing would replace it.
        setTime(work_, kLater);
        writeFile(loan_, loanText_);
        setTime(loan_, kEarlier);
        writeFile(other_, otherText_);
        // Only 7 nanoseconds away from the time of `loan_`: mixing up the two files, or rounding a
        // time, shows up as a difference.
        setTime(other_, kEarlier + 7);
        writeFile(list_, loanListNaming(loan_));
    }

    // The main window shows the file `other_`.
    void expectOtherLoaded() {
        EXPECT_EQ(readFile(work_), otherText_);
        // The working file takes over the time of the opened file, so the two count as equal and
        // the next Open has nothing to ask.
        EXPECT_EQ(timeOf(work_), kEarlier + 7);
        EXPECT_EQ(main().LoanFileName.text, other_);
        EXPECT_EQ(readFile(list_), loanListNaming(other_));
        EXPECT_EQ(main().LoanName.text, "Other");
        EXPECT_EQ(main().p.text, "50000");
        EXPECT_EQ(main().r.text, "7.5");
        EXPECT_EQ(main().YM.text, "18");
        EXPECT_EQ(main().d.text, "1/15/1997");
        EXPECT_TRUE(main().OptionMonth.selected);
        EXPECT_FALSE(main().OptionYear.selected);
        EXPECT_EQ(main().YearOrMonth.text, "Months");
        EXPECT_EQ(program_->state().LoanMonths, 18);
        // 18 months reach into a second year, so the buttons of years 1 and 2 are enabled.
        EXPECT_EQ(enabledYearButtons(), (std::vector<int>{1, 2}));
    }

    // `savedFirst`: the save question was answered Yes, which copied the working file.
    void expectNothingChanged(bool savedFirst = false) {
        EXPECT_EQ(readFile(work_), workText_);
        EXPECT_EQ(timeOf(work_), kLater);
        // A Yes copies bytes and time together: the loan file then holds the changed loan with the
        // working file's time, while the working file itself stays as it was.
        EXPECT_EQ(readFile(loan_), savedFirst ? workText_ : loanText_);
        EXPECT_EQ(timeOf(loan_), savedFirst ? kLater : kEarlier);
        EXPECT_EQ(readFile(list_), loanListNaming(loan_));
        EXPECT_EQ(main().LoanFileName.text, loan_);
        EXPECT_EQ(main().LoanName.text, "Changed");
        EXPECT_EQ(enabledYearButtons(), (std::vector<int>{1, 2}));
    }

    // The question names `loan_`, the file korvel.lst named at the start, even in a case where the
    // box has come to show another name.
    void expectSavePrompt(const ShownMessage& message) {
        EXPECT_EQ(message.title, "Korvel");
        EXPECT_EQ(message.text, "Save Changes to '" + loan_ + "'");
        EXPECT_EQ(message.buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(message.icon, MessageIcon::Question);
    }

    // The texts keep what SetUp wrote. The files may change during a case, so these are what later
    // reads are compared with.
    QString work_, list_, loan_, other_;
    QByteArray workText_, loanText_, otherText_;
};

TEST_F(LoanFiles, OpenAfterAChangeFollowsTheAnswerToTheSaveQuestion) {
    struct Row {
        const char* name;
        MessageAnswer answer;
        // `goesOn` tells whether the action continues after the question, `savesFirst` whether the
        // loan file is replaced before it does.
        bool goesOn;
        bool savesFirst;
    };
    const Row rows[] = {
        {"Cancel", MessageAnswer::Cancel, false, false},
        {"box closed", MessageAnswer::Close, false, false},
        {"No", MessageAnswer::No, true, false},
        {"Yes", MessageAnswer::Yes, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        start();
        dialogs_.answers = {row.answer};
        // A choice is queued even for the rows that stop, so a file dialog coming up by mistake
        // would go on to open `other_` and be noticed.
        dialogs_.choices = {other_};
        main().Open.onClick();

        ASSERT_EQ(dialogs_.messages.size(), 1u);
        expectSavePrompt(dialogs_.messages[0]);
        if (!row.goesOn) {
            EXPECT_TRUE(dialogs_.fileDialogs.empty());
            expectNothingChanged();
            continue;
        }
        ASSERT_EQ(dialogs_.fileDialogs.size(), 1u);
        EXPECT_EQ(dialogs_.fileDialogs[0].kind, FileDialogKind::Open);
        EXPECT_EQ(dialogs_.fileDialogs[0].initialName, loan_);
        expectOtherLoaded();
        // With Yes the loan file must get the changed loan before Open replaces the working file;
        // the other way round, it would be given the contents of `other_`.
        EXPECT_EQ(readFile(loan_), row.savesFirst ? workText_ : loanText_);
        EXPECT_EQ(timeOf(loan_), row.savesFirst ? kLater : kEarlier);
    }
}

TEST_F(LoanFiles, ALoanFileWhoseTimeCannotBeReadIsNoProofOfASave) {
    // Equal times would ask nothing; a time that cannot be read must not pass for equal.
    setTime(loan_, kLater);
    // The times were made equal above, so the question below can only come from the failed reading
    // of the time.
    fs_.timeUnreadable = loan_;
    start();
    dialogs_.answers = {MessageAnswer::Cancel};
    dialogs_.choices = {other_};
    main().Open.onClick();

    ASSERT_EQ(dialogs_.messages.size(), 1u);
    expectSavePrompt(dialogs_.messages[0]);
    EXPECT_TRUE(dialogs_.fileDialogs.empty());
    EXPECT_EQ(readFile(work_), workText_);
}

TEST_F(LoanFiles, OpenClosesTheYearlyWindow) {
    start();
    main().YearButton(1).onClick();
    // Makes sure that the yearly window is up, without which its absence after Open would prove
    // nothing.
    ASSERT_NE(program_->loadedForm("YearItem"), nullptr);
    dialogs_.answers = {MessageAnswer::No};
    dialogs_.choices = {other_};
    main().Open.onClick();
    EXPECT_EQ(program_->loadedForm("YearItem"), nullptr);
    expectOtherLoaded();
}

TEST_F(LoanFiles, OpenRightAfterOpenOrSaveAsksNothing) {
    start();
    // One answer for two Opens: only the first finds a changed loan. After it the working file has
    // the time of `other_`, and a second question would find no answer.
    dialogs_.answers = {MessageAnswer::No};
    dialogs_.choices = {other_, other_};
    main().Open.onClick();
    // Text typed into the box does not touch the working file, so it is no change to save, and
    // loading the file again puts "Other" back.
    main().LoanName.text = "typed over";
    main().Open.onClick();  // the same file again: reloaded from disk
    EXPECT_EQ(dialogs_.messages.size(), 1u);
    expectOtherLoaded();

    main().Save.onClick();
    // An empty optional stands for a cancelled dialog. Save has just given `other_` the working
    // file's time, so Open comes to the dialog without asking.
    dialogs_.choices = {std::nullopt};
    main().Open.onClick();  // nothing answers a question: one would fail the test
    EXPECT_EQ(dialogs_.messages.size(), 1u);
    // Three dialogs: two in which `other_` was chosen and the cancelled one.
    EXPECT_EQ(dialogs_.fileDialogs.size(), 3u);
}

TEST_F(LoanFiles, OpenWithAnEmptyNameShowsTheWildcardAndKeepsItOnCancel) {
    // Without korvel.lst the program starts with an empty name in the box.
    QFile::remove(list_);
    start();
    ASSERT_EQ(main().LoanFileName.text, "");
    // Three ways to choose no file: cancelling, the wildcard left as it is, and an empty name. The
    // program is not restarted between them, so from the second pass on the box already shows the
    // wildcard.
    for (const std::optional<QString>& choice :
         {std::optional<QString>(), std::optional<QString>("*.*"), std::optional<QString>("")}) {
        SCOPED_TRACE(choice ? choice->toStdString() : "cancel");
        dialogs_.choices = {choice};
        main().Open.onClick();
        EXPECT_TRUE(dialogs_.messages.empty());
        ASSERT_FALSE(dialogs_.fileDialogs.empty());
        EXPECT_EQ(dialogs_.fileDialogs.back().initialName, "*.*");
        // The wildcard is put in the box before the dialog opens, not only after it was cancelled.
        EXPECT_EQ(dialogs_.fileDialogs.back().loanFileNameMeanwhile, "*.*");
        EXPECT_EQ(main().LoanFileName.text, "*.*");
        EXPECT_EQ(readFile(work_), workText_);
        EXPECT_FALSE(QFile::exists(list_));
    }
}

TEST_F(LoanFiles, OpenOfAFileThatCannotBeReadChangesNothing) {
    // A missing file is quietly no loan; a folder is named as not a regular file.
    const struct {
        QString chosen;
        bool refused;
    } cases[] = {{otherFile("no such loan.dat"), false}, {dir_.path(), true}, {"/", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        SetUp();
        start();
        dialogs_.answers = {MessageAnswer::No};
        dialogs_.choices = {c.chosen};
        main().Open.onClick();
        // The save question is always the first message. A folder adds its refusal as the second,
        // while a missing file adds none.
        ASSERT_EQ(dialogs_.messages.size(), c.refused ? 2u : 1u);
        if (c.refused) {
            EXPECT_EQ(dialogs_.messages.back().text,
                      "Korvel cannot read '" + c.chosen + "': it is not a regular file.");
        }
        expectNothingChanged();
    }
}

// `korvel FILE`: Open of that name once the program has started, the file dialog left out; a file
// that reading would hang on or that is too large is refused before the save question.
TEST_F(LoanFiles, AFileGivenAtStartIsOpenedAsOpenWould) {
    const QString fifo = otherFile("fifo");
    // The FIFO and the large file are made once, before the loop; each SetUp leaves them in place.
    // mkfifo takes the name as bytes in the file system's encoding.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = otherFile("large.dat");
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that must be refused.
        ASSERT_TRUE(file.resize(kReadLimit + 1));  // sparse: takes no room
    }
    struct Row {
        const char* name;
        QString path;
        bool opens;
        QString refusal;  // empty: the save question comes, as in Open
    };
    const Row rows[] = {
        {"a loan file", other_, true, {}},
        {"a missing file, as Open of one", otherFile("no such loan.dat"), false, {}},
        {"a folder", dir_.path(), false, "it is not a regular file."},
        {"a FIFO, which reading would wait on", fifo, false, "it is not a regular file."},
        {"larger than 64 MB", large, false, "it is larger than 64 MB."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        start();
        dialogs_.answers = {MessageAnswer::No};
        // Called directly, as no menu item takes a path. The program must have started already,
        // because opening replaces the loan it has loaded.
        LogicActs(*program_).openLoanFile(row.path);
        EXPECT_TRUE(dialogs_.fileDialogs.empty());
        // A single message in each row: either the save question or the refusal. For a refused
        // file this shows that the question never came up, and the queued No stays unused.
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        if (row.refusal.isEmpty()) {
            expectSavePrompt(dialogs_.messages[0]);
        } else {
            EXPECT_EQ(dialogs_.messages[0].text,
                      "Korvel cannot read '" + row.path + "': " + row.refusal);
            EXPECT_EQ(dialogs_.messages[0].buttons, MessageButtons::OK);
            EXPECT_EQ(dialogs_.messages[0].icon, MessageIcon::None);
        }
        if (row.opens) {
            expectOtherLoaded();
        } else {
            expectNothingChanged();
        }
    }
}

// Only a loan file is copied over the working file; anything else is refused after the save
// question has done what its answer said, from the Open dialog and from a recent item alike.
TEST_F(LoanFiles, OpenRefusesAFileThatIsNotALoanFile) {
    struct Kind {
        const char* name;
        QByteArray bytes;
    };
    // None of these has the quoted label `Loan Name: ` as its first field. Two of them hold it
    // further on, once in the second line and once as the second field, which must not be enough.
    const Kind kinds[] = {
        {"an exported schedule", "Year,Payment,Date,Rate (%)\r\n1,1,1997-01-15,7.5\r\n"},
        {"a text naming a loan field later", "Account,Holder\r\n\"Loan Name: \",\"X\"\r\n"},
        {"a working file's second line first", "\"Amount of Loan ($): \",100000\r\n"},
        {"the label as a number field", "1,\"Loan Name: \"\r\n"},
        {"an empty file", ""},
    };
    const QString recent = dataFile("korvel.recent");
    for (const Kind& kind : kinds) {
        for (const bool fromRecent : {false, true}) {
            for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
                SCOPED_TRACE(std::string(kind.name) + (fromRecent ? ", recent item" : ", Open") +
                             (answer == MessageAnswer::Yes ? ", saved first" : ""));
                SetUp();
                const QString notes = otherFile("notes.csv");
                writeFile(notes, kind.bytes);
                // The refused file stands first, so it is the one Recent1 opens, and the loan file
                // second. The list must be on disk before start(), which fills the menu from it.
                const QByteArray recentList =
                    "\"" + notes.toUtf8() + "\"\r\n\"" + loan_.toUtf8() + "\"\r\n";
                writeFile(recent, recentList);
                start();
                dialogs_.answers = {answer};
                if (fromRecent) {
                    main().Recent1.onClick();
                } else {
                    dialogs_.choices = {notes};
                    main().Open.onClick();
                }

                // The question comes first and the refusal second, so a Yes has already saved the
                // loan by the time the chosen file is turned down.
                ASSERT_EQ(dialogs_.messages.size(), 2u);
                expectSavePrompt(dialogs_.messages[0]);
                EXPECT_EQ(dialogs_.messages[1].title, "Korvel");
                EXPECT_EQ(dialogs_.messages[1].text,
                          "Korvel cannot open '" + notes + "': it is not a Korvel loan file.");
                EXPECT_EQ(dialogs_.messages[1].buttons, MessageButtons::OK);
                EXPECT_EQ(dialogs_.messages[1].icon, MessageIcon::None);
                EXPECT_EQ(readFile(notes), kind.bytes);
                // The save question's Yes put the loan saved at the top; the refusal adds nothing.
                const bool saved = answer == MessageAnswer::Yes;
                // After Yes the loan file moves from second place to the top and the refused file
                // drops to second; neither is listed twice. After No the list keeps its bytes.
                EXPECT_EQ(readFile(recent),
                          saved ? "\"" + loan_.toUtf8() + "\"\r\n\"" + notes.toUtf8() + "\"\r\n"
                                : recentList);
                EXPECT_EQ(main().Recent1.text, "&1 " + (saved ? loan_ : notes));
                expectNothingChanged(saved);
            }
        }
    }
}

TEST_F(LoanFiles, OpenWhoseCopyFailsShowsWhyAndNamesNoNewFile) {
    start();
    // Locked only after start(), so that start-up is not affected and the copy over the working
    // file is what fails.
    fs_.lockedFolder = folder_;
    dialogs_.answers = {MessageAnswer::No};
    dialogs_.choices = {other_};
    main().Open.onClick();

    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[1].text,
              "Korvel could not write '" + work_ + "': Permission denied");
    EXPECT_EQ(dialogs_.messages[1].buttons, MessageButtons::OK);
    EXPECT_EQ(dialogs_.messages[1].icon, MessageIcon::None);
    // The name in the box and in korvel.lst may change only once the copy has succeeded; otherwise
    // they would name a loan the working file does not hold.
    expectNothingChanged();
}

TEST_F(LoanFiles, SaveAndSaveAsCopyTheWorkingFileKeepingItsTime) {
    const QString fresh = otherFile("fresh loan.dat");
    struct Row {
        const char* name;
        bool saveAs;
        QString nameInBox;
        // An empty optional means a cancelled dialog, or a row in which no dialog comes up.
        std::optional<QString> choice;  // only where a dialog comes up
        FileDialogKind kind;
        QString target;  // empty: nothing is saved
    };
    const Row rows[] = {
        {"Save to the name in the box", false, loan_, std::nullopt, FileDialogKind::Save, loan_},
        {"Save with an empty box", false, "", fresh, FileDialogKind::Save, fresh},
        {"Save with the wildcard", false, "*.*", fresh, FileDialogKind::Save, fresh},
        {"Save cancelled", false, "", std::nullopt, FileDialogKind::Save, ""},
        {"Save As over an existing file", true, loan_, other_, FileDialogKind::SaveAs, other_},
        {"Save As to a new file", true, "", fresh, FileDialogKind::SaveAs, fresh},
        {"Save As cancelled", true, loan_, std::nullopt, FileDialogKind::SaveAs, ""},
        {"Save As to the wildcard", true, loan_, "*.*", FileDialogKind::SaveAs, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        // SetUp does not remove this file, so one saved by an earlier row would still be there and
        // hide a row that wrongly saves or fails to save.
        QFile::remove(fresh);
        start();
        main().LoanFileName.text = row.nameInBox;
        // Save As always asks for a name. Save asks only when the box holds no usable one, that is
        // when it is empty or shows the wildcard.
        const bool dialogExpected = row.saveAs || row.nameInBox.isEmpty() || row.nameInBox == "*.*";
        if (dialogExpected) dialogs_.choices = {row.choice};
        (row.saveAs ? main().Saveas : main().Save).onClick();

        EXPECT_TRUE(dialogs_.messages.empty());
        ASSERT_EQ(dialogs_.fileDialogs.size(), dialogExpected ? 1u : 0u);
        if (dialogExpected) {
            EXPECT_EQ(dialogs_.fileDialogs[0].kind, row.kind);
            EXPECT_EQ(dialogs_.fileDialogs[0].initialName, row.nameInBox);
        }
        if (row.target.isEmpty()) {
            EXPECT_EQ(main().LoanFileName.text, row.nameInBox);
            EXPECT_EQ(readFile(loan_), loanText_);
            EXPECT_EQ(readFile(other_), otherText_);
            EXPECT_FALSE(QFile::exists(fresh));
            // The wildcard is never taken as a file name; used as one, it would create a file of
            // that name in the current folder.
            EXPECT_FALSE(QFile::exists("*.*"));
        } else {
            EXPECT_EQ(main().LoanFileName.text, row.target);
            EXPECT_EQ(readFile(row.target), workText_);
            // The saved file takes the working file's time, which is what marks the loan as saved
            // when the times are compared later.
            EXPECT_EQ(timeOf(row.target), kLater);
        }
        EXPECT_EQ(readFile(work_), workText_);
        EXPECT_EQ(timeOf(work_), kLater);
        EXPECT_EQ(readFile(list_), loanListNaming(loan_));  // Save never rewrites korvel.lst
    }
}

TEST_F(LoanFiles, SaveIntoAFolderThatCannotBeWrittenKeepsThePreviousFile) {
    for (const bool saveAs : {false, true}) {
        SCOPED_TRACE(saveAs ? "Save As" : "Save");
        SetUp();
        start();
        // Locks the folder of the loan files, so the copy fails whichever of the two is the
        // target.
        fs_.lockedFolder = dir_.path();
        if (saveAs) dialogs_.choices = {other_};
        (saveAs ? main().Saveas : main().Save).onClick();

        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].text,
                  "Korvel could not write '" + (saveAs ? other_ : loan_) + "': Permission denied");
        // In the Save As row too the box keeps the old name, since nothing was written under the
        // chosen one.
        EXPECT_EQ(main().LoanFileName.text, loan_);
        EXPECT_EQ(readFile(loan_), loanText_);
        EXPECT_EQ(timeOf(loan_), kEarlier);
        EXPECT_EQ(readFile(other_), otherText_);
        // Lifted so that the lock does not reach into the next row.
        fs_.lockedFolder.clear();
    }
}

TEST_F(LoanFiles, NewCalculationAfterSaveAsStillOffersTheFileOfTheLoanList) {
    start();
    dialogs_.choices = {other_};
    main().Saveas.onClick();
    ASSERT_EQ(main().LoanFileName.text, other_);

    // A new amount and term make it a new calculation, which would replace the working file.
    main().p.text = "90000";
    main().YM.text = "15";
    dialogs_.answers = {MessageAnswer::No};
    main().NewLoanCalculation.onClick();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    // Save As gave `other_` the working file's time but left korvel.lst alone. The question goes
    // by the list: `loan_` still has kEarlier against kLater, so it comes up and names `loan_`,
    // not the name in the box.
    expectSavePrompt(dialogs_.messages[0]);
}

TEST_F(LoanFiles, ClosingSequenceFollowsTheAnswerToTheSaveQuestion) {
    struct Row {
        const char* name;
        bool byWindowClose;
        MessageAnswer answer;
        bool ends;
        bool savesFirst;
    };
    const Row rows[] = {
        {"Exit, Cancel", false, MessageAnswer::Cancel, false, false},
        {"Exit, box closed", false, MessageAnswer::Close, false, false},
        {"close, Cancel", true, MessageAnswer::Cancel, false, false},
        {"Exit, No", false, MessageAnswer::No, true, false},
        {"close, No", true, MessageAnswer::No, true, false},
        {"Exit, Yes", false, MessageAnswer::Yes, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        start();
        dialogs_.answers = {row.answer};
        // Only the rows that close the window give this a meaning; Exit returns nothing to
        // compare.
        bool closed = true;
        if (row.byWindowClose) {
            closed = program_->close(main());
        } else {
            main().Exit.onClick();
        }

        ASSERT_EQ(dialogs_.messages.size(), 1u);
        expectSavePrompt(dialogs_.messages[0]);
        EXPECT_EQ(program_->running(), !row.ends);
        if (row.byWindowClose) {
            // close() answers whether the window may go, so a Cancel has to come back as false to
            // keep it open.
            EXPECT_EQ(closed, row.ends);
        }
        EXPECT_EQ(readFile(loan_), row.savesFirst ? workText_ : loanText_);
        EXPECT_EQ(readFile(list_), loanListNaming(loan_));
        EXPECT_EQ(readFile(work_), workText_);
    }
}

TEST_F(LoanFiles, ExitRecordsTheNameInTheBoxForTheNextStart) {
    struct Row {
        const char* name;
        QString box;
        QByteArray list;
    };
    const Row rows[] = {
        {"empty box", "", "\"\"\r\n"},
        {"wildcard", "*.*", "\"*.*\"\r\n"},
        {"the loan file, unchanged since it was saved", loan_, loanListNaming(loan_)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        // The list first names another file, so that finding `loan_` in it afterwards shows that
        // Exit wrote it.
        writeFile(list_, loanListNaming(otherFile("older.dat")));
        // Equal times mean a saved loan, so the row with the loan file's name closes without a
        // question.
        setTime(loan_, kLater);
        start();
        main().LoanFileName.text = row.box;
        main().Exit.onClick();
        EXPECT_TRUE(dialogs_.messages.empty());  // no other loan file to compare with
        EXPECT_TRUE(program_->ended());
        EXPECT_EQ(readFile(list_), row.list);

        // A second start without SetUp, so the program reads the korvel.lst that Exit has just
        // written.
        start();
        // Cuts the opening quote in front and the closing quote, carriage return and line feed
        // behind. The wildcard's line has 7 bytes, so 3 are taken from position 1; the empty
        // name's has 4, which leaves none.
        EXPECT_EQ(main().LoanFileName.text, QString(row.list.mid(1, row.list.size() - 4)));
    }
}

// korvel.lst would keep `Smith "Main".dat` as `Smith 'Main'.dat`, and a later Save would then
// replace that other file without asking: such a name is refused wherever it enters.
TEST_F(LoanFiles, ANameKorvelLstCannotHoldIsRefusedWhereverItEnters) {
    enum class Via { OpenDialog, SaveTyped, SaveDialog, SaveAsDialog, ExitTyped };
    const struct {
        const char* name;
        Via via;
        QString bad;
    } rows[] = {
        {"Open dialog, quote", Via::OpenDialog, otherFile("Smith \"Main\".dat")},
        {"Save of the typed name, quote", Via::SaveTyped, otherFile("Smith \"Main\".dat")},
        {"Save of the typed name, line break", Via::SaveTyped, otherFile("Smith\nMain.dat")},
        {"Save dialog, carriage return", Via::SaveDialog, otherFile("Smith\rMain.dat")},
        {"Save As dialog, quote", Via::SaveAsDialog, otherFile("Smith \"Main\".dat")},
        {"closing with the typed name", Via::ExitTyped, otherFile("Smith \"Main\".dat")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        // The name the list would turn the quoted one into. Its contents differ from the working
        // file's, so a save landing on it would be noticed.
        const QString lookalike = otherFile("Smith 'Main'.dat");
        writeFile(lookalike, otherText_);
        // The file with the refused name exists as well, so opening it cannot fail merely because
        // it is missing.
        writeFile(row.bad, otherText_);
        start();
        // Meant for the routes on which the save question can come up; the others leave it unused.
        dialogs_.answers = {MessageAnswer::No};
        switch (row.via) {
            case Via::OpenDialog:
                dialogs_.choices = {row.bad};
                main().Open.onClick();
                break;
            case Via::SaveTyped:
                main().LoanFileName.text = row.bad;
                main().Save.onClick();
                break;
            case Via::SaveDialog:
                // An empty box is what makes Save bring up its dialog.
                main().LoanFileName.text.clear();
                dialogs_.choices = {row.bad};
                main().Save.onClick();
                break;
            case Via::SaveAsDialog:
                dialogs_.choices = {row.bad};
                main().Saveas.onClick();
                break;
            case Via::ExitTyped:
                main().LoanFileName.text = row.bad;
                main().Exit.onClick();
                // A name that cannot be recorded stops the closing, so the user can still correct
                // it.
                EXPECT_FALSE(program_->ended());
                break;
        }
        // The number of messages is left open, because the save question may come before the
        // refusal on some routes. The refusal has to be the last one.
        ASSERT_FALSE(dialogs_.messages.empty());
        EXPECT_EQ(dialogs_.messages.back().text,
                  "Korvel cannot use a loan file name with a double quote or a line break: '" +
                      row.bad + "'");
        EXPECT_EQ(readFile(lookalike), otherText_);
        EXPECT_EQ(readFile(row.bad), otherText_);
        EXPECT_EQ(readFile(list_), loanListNaming(loan_));
        EXPECT_EQ(readFile(work_), workText_);
    }
}

TEST_F(LoanFiles, RelativeNamesAreTakenFromTheCurrentFolder) {
    // The current folder belongs to the whole process, so it is noted here and put back at the end
    // for the tests that follow.
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    start();
    dialogs_.choices = {QStringLiteral("relative loan.dat")};
    main().Saveas.onClick();
    EXPECT_EQ(readFile(otherFile("relative loan.dat")), workText_);
    // The box keeps the name as it was chosen; it is not turned into a full path.
    EXPECT_EQ(main().LoanFileName.text, "relative loan.dat");

    // No answer is queued: the relative name in the box leads to the file just saved, whose time
    // equals the working file's, so Open asks nothing.
    dialogs_.choices = {QStringLiteral("saved loan.dat")};
    main().Open.onClick();
    EXPECT_EQ(readFile(work_), loanText_);
    EXPECT_EQ(main().LoanName.text, "Saved");
    QDir::setCurrent(current);
}

TEST_F(LoanFiles, TheWindowsCloseAfterExitDoesNotRunTheSequenceAgain) {
    start();
    dialogs_.answers = {MessageAnswer::No};
    main().Exit.onClick();
    ASSERT_TRUE(program_->ended());
    // With the list gone, a closing sequence that ran a second time would give itself away by
    // writing it again.
    QFile::remove(list_);
    EXPECT_TRUE(program_->close(main()));
    // Still only the question that Exit asked; closing the window adds none.
    EXPECT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_FALSE(QFile::exists(list_));
}

// A save question's Yes that cannot copy keeps the program running; a korvel.lst that cannot be
// written is said and the program ends all the same (only the remembered name is lost).
TEST_F(LoanFiles, ExitWhoseStepsCannotWrite) {
    struct Row {
        const char* name;
        bool changed;         // the save question comes up and is answered Yes
        bool lockLoanFolder;  // else the program folder cannot be written
        bool ends;
    };
    const Row rows[] = {
        {"Yes cannot copy", true, true, false},
        {"korvel.lst cannot be written", false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        // Equal times keep the save question away, so this row reaches the writing of korvel.lst
        // directly.
        if (!row.changed) setTime(loan_, kLater);
        start();
        // `dir_` holds the loan files and `folder_` the working file and korvel.lst, so each row
        // makes just one of the two steps fail.
        fs_.lockedFolder = row.lockLoanFolder ? dir_.path() : folder_;
        if (row.changed) dialogs_.answers = {MessageAnswer::Yes};
        main().Exit.onClick();

        ASSERT_FALSE(dialogs_.messages.empty());
        EXPECT_EQ(dialogs_.messages.back().text, "Korvel could not write '" +
                                                     (row.lockLoanFolder ? loan_ : list_) +
                                                     "': Permission denied");
        EXPECT_EQ(program_->ended(), row.ends);
        EXPECT_EQ(readFile(loan_), loanText_);
        // The list is unchanged in both rows for different reasons: in the first the sequence
        // stops before reaching it, in the second the write itself fails.
        EXPECT_EQ(readFile(list_), loanListNaming(loan_));
        fs_.lockedFolder.clear();
    }
}

}  // namespace
