// Which files the commands that hand a loan's figures on refuse: a row cut short, a field that
// does not convert, a file that stops inside its last row. A whole file, dated or not, passes.

#include "workfile/PaymentRowCheck.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvel {
namespace {

const QByteArray kHeader =
    "\"Loan Name: \",\"Car\"\r\n\"Amount of Loan ($): \",1000\r\n"
    "\"Initial Interest Rate (%): \",6\r\n\"Years in Loan: \",1\r\n"
    "\"Loan Starting Date: \",#2025-01-15#\r\n";
const QByteArray kRow1 = "\"Year 1\",\"Payment 1\",#2025-02-15#,6,86.0664,5,81.0664,0,918.9336\r\n";
const QByteArray kRow2 =
    "\"Year 1\",\"Payment 2\",#2025-03-15#,6,86.0664,4.5947,81.4717,0,837.4619\r\n";

struct Case {
    const char* name;
    QByteArray rows;
    std::optional<int> line;  // the first line that is not a payment row
};

TEST(PaymentRowCheck, FindsTheFirstLineThatIsNotAPaymentRow) {
    const Case cases[] = {
        {"Whole", kRow1 + kRow2, std::nullopt},
        {"HeaderAlone", "", std::nullopt},
        {"BlankLinesAtTheEnd", kRow1 + kRow2 + "\r\n  \r\n", std::nullopt},
        {"Undated", "\"Year 1\",\"Payment 1\",,6,86.0664,5,81.0664,0,918.9336\r\n", std::nullopt},
        // Cut in the middle of the balance: nine fields that convert, but no line end.
        {"EndsInsideTheLastRow", kRow1 + kRow2.left(kRow2.size() - 6), 7},
        {"CutToFewerFields", kRow1.left(30) + "\r\n" + kRow2, 6},
        {"InterestReadsTen",
         kRow1 + "\"Year 1\",\"Payment 2\",#2025-03-15#,6,86.0664,ten,81.4717,0,837.4619\r\n", 7},
        {"EmptyBalance", "\"Year 1\",\"Payment 1\",#2025-02-15#,6,86.0664,5,81.0664,0,\r\n", 6},
        {"RateNotANumber", "\"Year 1\",\"Payment 1\",#2025-02-15#,six,86.0664,5,81.0664,0,1\r\n",
         6},
        {"DateThatIsNoDate",
         "\"Year 1\",\"Payment 1\",#2025-02-30#,6,86.0664,5,81.0664,0,918.9336\r\n", 6},
        {"TenFields", "\"Year 1\",\"Payment 1\",#2025-02-15#,6,86.0664,5,81.0664,0,918.9336,1\r\n",
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstLineNotAPaymentRow(kHeader + c.rows), c.line);
    }
}

TEST(PaymentRowCheck, MessageNamesTheFileAndTheLine) {
    EXPECT_EQ(notAPaymentRowMessage("/tmp/loan.dat", 7),
              "Korvel cannot read '/tmp/loan.dat': line 7 is not a payment row.");
}

}  // namespace
}  // namespace korvel
