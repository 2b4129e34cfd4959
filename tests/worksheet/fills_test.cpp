// The worksheet fills, each over a small fixture of the working tables it reads.

#include "worksheet/worksheet_fills.h"
#include "worksheet_fixture.h"

namespace {

using K = WorksheetKind;

// Fixture whose Fill runs one fill against the sheet database; Lines and Quiz read and seed the
// tables the fills use.
class FillsTest : public WorksheetTest {
protected:
    // Runs one fill the way the click does: on the emptied tempword, through its open result.
    FillOutcome Fill(K kind, int recordNo = 0, int topicNo = 0) {
        plat::Database db = plat::Database::Open(sheet);
        plat::Database::Refill write(db);
        // tempword is emptied first so that each call starts without the previous call's lines,
        // which the tests that call Fill several times rely on.
        plat::EmptyTable(db, QStringLiteral("tempword"));
        plat::Recordset lines = db.OpenRecordset(QStringLiteral("Select * from tempword"));
        // Kinds tested without a record or topic get 0 for both; the writes are committed only
        // after RunFill returns.
        const FillOutcome outcome = RunFill(kind, db, lines, recordNo, topicNo);
        write.Commit();
        return outcome;
    }
    // Reads tempword with the given space-separated column names, each row as strings in that
    // column order.
    std::vector<QStringList> Lines(const char* columns) {
        return Rows(sheet, QStringLiteral("Select * from tempword"),
                    QString::fromLatin1(columns).split(QLatin1Char(' ')));
    }
    // Seeds quiz_data_new3 from a VALUES list in the fixed order recordno, q1 to q4, a1, a2.
    void Quiz(const QString& values) {
        Sheet(QStringLiteral("INSERT INTO quiz_data_new3 (recordno, q1, q2, q3, q4, a1, a2) VALUES ") +
              values);
    }
};

// Spaces stay as they are and every other character becomes a box: 'an apple' keeps its one space,
// and the empty word gives an empty mask.
TEST(WorksheetRules, LetterBoxMaskKeepsBlanksAndBoxesEverythingElse) {
    struct Case {
        const char* word;
        const char* mask;
    } cases[] = {
        {"an apple", "□□ □□□□□"},
        {"", ""},
        {" I'm ", " □□□ "},
        {"blank", "□□□□□"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LetterBoxMask(QString::fromUtf8(c.word)), QString::fromUtf8(c.mask)) << c.word;
}

TEST_F(FillsTest, QuestionLinesByColumnMap) {
    // Four questions whose q2 to q4 mix empty strings and NULL, so each layout shows how unset
    // parts come out.
    Quiz(QStringLiteral("(5, 'Q-a', 'much', 'many', '', 'A-a', 'a2-a'),"
                        "(5, 'Q-b', 'much', 'many', 'a lot', 'A-b', NULL),"
                        "(5, 'Q-c', NULL, 'x', NULL, 'A-c', ''),"
                        "(5, 'Q-d', 'few', 'little', NULL, 'A-d', '')"));
    // Rows reads an unset column as the text null.
    const QString n = QStringLiteral("null");
    struct Case {
        K kind;
        // word1, word2, word3 of each of the four questions
        std::vector<QStringList> parts;
    } cases[] = {
        {K::OneQuestion, {{"Q-a", "", ""}, {"Q-b", "", ""}, {"Q-c", "", ""}, {"Q-d", "", ""}}},
        {K::ThreeQuestions,
         {{"Q-a", "much", "many"}, {"Q-b", "much", "many"}, {"Q-c", n, "x"}, {"Q-d", "few", "little"}}},
        {K::TwoQuestions, {{"Q-a", "much", ""}, {"Q-b", "much", ""}, {"Q-c", n, ""}, {"Q-d", "few", ""}}},
        {K::SwappedQuestions,
         {{"much", "Q-a", ""}, {"much", "Q-b", ""}, {n, "Q-c", ""}, {"few", "Q-d", ""}}},
        {K::BracketChoices,
         {{"( much    many  )", "Q-a", ""},
          {"( much    many   a lot ) ", "Q-b", ""},
          {n, "Q-c", ""},
          {"( few    little  )", "Q-d", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        Fill(c.kind);
        const auto got = Lines("word1 word2 word3 word4 word5 orderno recordno orderno2 vtitle "
                               "word6 word7 word8");
        ASSERT_EQ(got.size(), 4u);
        const QStringList answers[] = {{"A-a", "a2-a"}, {"A-b", n}, {"A-c", ""}, {"A-d", ""}};
        const QStringList unset{n, n, n, n, n, n}; // recordno, orderno2, vtitle, word6 to word8
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], c.parts[i] + answers[i] + QStringList{QString::number(i + 1)} + unset);
    }
}

// PairsBasic puts two basic_data rows on each line; recordno is the line number and orderno and
// orderno2 are the source rows' positions.
TEST_F(FillsTest, PairsPutTwoSourceRowsOnALine) {
    Sheet(QStringLiteral("INSERT INTO basic_data (recordno, word1, word2) VALUES "
                         "(1, 'box', 'boxes'), (1, 'city', 'cities'), (1, 'leaf', 'leaves'), "
                         "(1, 'child', 'children'), (1, 'tooth', 'teeth')"));
    Quiz(QStringLiteral("(8, 'one book', 'x', 'y', NULL, 'two books', ''),"
                        "(8, 'one fox', 'x', 'y', NULL, 'two foxes', '')"));
    const char* columns = "recordno orderno orderno2 word1 word2 word3 word4 word5";
    // An odd count leaves the last pair open: orderno2 0, no second half.
    Fill(K::PairsBasic);
    EXPECT_EQ(Lines(columns),
              (std::vector<QStringList>{{"1", "1", "2", "box", "boxes", "city", "cities", ""},
                                        {"2", "3", "4", "leaf", "leaves", "child", "children", ""},
                                        {"3", "5", "0", "tooth", "teeth", "", "", ""}}));
    // PairsQuiz pairs the q1 and a1 of two questions in the same way.
    Fill(K::PairsQuiz);
    EXPECT_EQ(Lines(columns),
              (std::vector<QStringList>{
                  {"1", "1", "2", "one book", "two books", "one fox", "two foxes", ""}}));
    // With no source rows the fill writes no lines.
    Sheet(QStringLiteral("DELETE FROM basic_data"));
    Fill(K::PairsBasic);
    EXPECT_TRUE(Lines(columns).empty());
}

TEST_F(FillsTest, LetterBoxesMaskTheWordsThatCount) {
    Sheet(QStringLiteral(
        "INSERT INTO basic_data3 (topicno, recordno, word1, word2, word3, word4, vtitle) VALUES "
        "(1, 15, 'an apple', 'Blank', 'blank', NULL, '사과 한 개'),"
        "(1, 16, 'other', 'record', 'Blank', 'Blank', 'x'),"
        "(2, 15, 'other', 'topic', 'Blank', 'Blank', 'y'),"
        "(1, 15, 'Blank', 'a cup of', 'tea', 'BLANK', '차 한 잔')"));
    // Only rows of record 15 in topic 1 are taken; the other two rows differ in record or topic.
    Fill(K::LetterBoxes, 15, 1);
    // word1 to word4 hold the masks and word5 to word8 the words. After the first word, only the
    // exact text Blank is dropped, leaving both mask and word empty. blank and BLANK are masked
    // like any other word, and NULL gives empty.
    EXPECT_EQ(Lines("recordno orderno orderno2 vtitle word1 word2 word3 word4 word5 word6 word7 "
                    "word8"),
              (std::vector<QStringList>{
                  {"15", "0", "0", "사과 한 개", "□□ □□□□□", "", "□□□□□", "", "an apple", "",
                   "blank", ""},
                  // The first word always counts, even when it reads "Blank".
                  {"15", "0", "0", "차 한 잔", "□□□□□", "□ □□□ □□", "□□□", "□□□□□", "Blank",
                   "a cup of", "tea", "BLANK"}}));
}

TEST_F(FillsTest, WordBankHoldsTheDistinctAnswersTwelveOfThemInSample) {
    struct Case {
        std::vector<const char*> answers; // nullptr: an unset answer
        QStringList bank;                 // basic_data after the fill
        int inSample;                     // how many of them reach sample
    } cases[] = {
        {{"is", "are", "Is", "is"}, {"is", "are"}, 2},
        {{"don't", "Don't", "doesn't", nullptr, "isn't"}, {"don't", "doesn't", "isn't"}, 3},
        {{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"},
         QString::fromLatin1("a b c d e f g h i j k l m n o").split(QLatin1Char(' ')),
         12},
    };
    for (const Case& c : cases) {
        // basic_data is seeded with a stray row; since the expected banks lack it, the fill must
        // clear basic_data before writing.
        Sheet(QStringLiteral("DELETE FROM quiz_data_new3; DELETE FROM basic_data;"
                             "INSERT INTO basic_data (word1) VALUES ('left over')"));
        QStringList rows;
        // A nullptr answer becomes SQL NULL; every other answer is quoted with plat::Quote.
        for (const char* a : c.answers)
            rows << QStringLiteral("(171, 'Q', NULL, NULL, NULL, %1, '')")
                        .arg(a ? plat::Quote(QString::fromUtf8(a)) : QStringLiteral("NULL"));
        Quiz(rows.join(QLatin1Char(',')));
        Fill(K::WordBank);
        QStringList bank;
        for (const QStringList& r :
             Rows(sheet, QStringLiteral("Select * from basic_data"), {QStringLiteral("word1")}))
            bank << r[0];
        // Duplicates are dropped regardless of case, keeping the first spelling, and NULL answers
        // are skipped: is, are, Is, is gives is and are.
        EXPECT_EQ(bank, c.bank);
        const auto sample = Rows(sheet, QStringLiteral("Select * from sample"),
                                 QString::fromLatin1("w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12")
                                     .split(QLatin1Char(' ')));
        ASSERT_EQ(sample.size(), 1u);
        // sample holds one row of twelve columns: the first bank words, up to twelve of them, and
        // the rest empty. Fifteen answers fill all twelve and leave three out.
        QStringList expected = c.bank.mid(0, c.inSample);
        while (expected.size() < 12)
            expected << QString();
        EXPECT_EQ(sample[0], expected);
        // The lines are those of one-part questions.
        EXPECT_EQ(Lines("word1 orderno").size(), c.answers.size());
    }
}

TEST_F(FillsTest, RenumberingPutsRecordsUpToSevenFirst) {
    Sheet(QStringLiteral("INSERT INTO quiz_data_new3 (recordno, orderno, q1) VALUES "
                         "(9, 4, 'r9'), (3, 5, 'r3'), (12, 1, 'r12'), (NULL, 7, 'none'), "
                         "(5, 5, 'r5'), (7, 1, 'r7'), (8, 1, 'r8')"));
    // Records up to 7 are numbered first, then the rest, each group in table order, so r9, r12 and
    // r8 become 4, 5 and 6 although 8 is the smallest. A NULL record gets 0, and the old ordernos
    // are ignored.
    Fill(K::RenumberQuiz);
    EXPECT_EQ(Rows(sheet, QStringLiteral("Select * from quiz_data_new3"),
                   {QStringLiteral("q1"), QStringLiteral("orderno")}),
              (std::vector<QStringList>{{"r9", "4"},
                                        {"r3", "1"},
                                        {"r12", "5"},
                                        {"none", "0"},
                                        {"r5", "2"},
                                        {"r7", "3"},
                                        {"r8", "6"}}));
    // This kind rewrites quiz_data_new3 in place and writes no lines to tempword.
    EXPECT_TRUE(Lines("orderno").empty());
}

TEST_F(FillsTest, FinalMixNumbersOnAcrossTheTopicsSections) {
    // Topic 14 has three sections, given as record ranges. Part B covers records 130 to 131, which
    // have no questions. The topic 15 section and the stray tablework_final row must not show up.
    Sheet(QStringLiteral(
        "INSERT INTO tablework_final_data VALUES "
        "(121, 14, 8, 'Quiz', 'Part A', 'g', 0, 'frmQuiz6', 'YES', '', 'A', 10, 'first', 123),"
        "(130, 14, 9, 'Quiz', 'Part B', 'g', 0, 'frmQuiz8', 'YES', '', 'B', 10, 'empty', 131),"
        "(124, 14, 10, 'Quiz', 'Part C', 'g', 0, 'frmQuiz8', 'YES', '', 'C', 10, 'second', 125),"
        "(121, 15, 1, 'Quiz', 'Other topic', 'g', 0, 'frmQuiz8', 'YES', '', 'X', 10, 'no', 125);"
        "INSERT INTO tablework_final (recordno) VALUES (999);"));
    Quiz(QStringLiteral("(124, 'q124', 'second part', NULL, NULL, 'a124', ''),"
                        "(121, 'q121', 'two', NULL, NULL, 'a121', ''),"
                        "(126, 'q126', 'x', NULL, NULL, 'a126', ''),"
                        "(123, 'q123', 'parts', NULL, NULL, 'a123', '')"));
    // Lines cover the questions whose record falls in a topic 14 section's range, in section order
    // and numbered on: 121 and 123 from Part A, then 124 from Part C. Record 126 lies in no range.
    // word2 carries q2 only for Part A's rows.
    EXPECT_EQ(Fill(K::FinalMix, 0, 14), FillOutcome::Written);
    EXPECT_EQ(Lines("orderno recordno word1 word2 word7 word3"),
              (std::vector<QStringList>{{"1", "121", "q121", "two", "a121", "null"},
                                        {"2", "121", "q123", "parts", "a123", "null"},
                                        {"3", "124", "q124", "null", "a124", "null"}}));
    // The sections themselves, whole, for the templates' headers.
    EXPECT_EQ(Rows(sheet, QStringLiteral("Select * from tablework_final"),
                   {QStringLiteral("recordno"), QStringLiteral("Title"), QStringLiteral("guide2"),
                    QStringLiteral("recordno2")}),
              (std::vector<QStringList>{{"121", "Part A", "first", "123"},
                                        {"130", "Part B", "empty", "131"},
                                        {"124", "Part C", "second", "125"}}));

    // A topic without sections: nothing to print, and no sections left behind.
    EXPECT_EQ(Fill(K::FinalMix, 0, 16), FillOutcome::NoSections);
    // tablework_final is emptied as well, so no section from topic 14 is left for the headers.
    EXPECT_TRUE(Rows(sheet, QStringLiteral("Select * from tablework_final"),
                     {QStringLiteral("recordno")})
                    .empty());
    // The fill also leaves tempword without lines.
    EXPECT_TRUE(Lines("orderno").empty());
}

} // namespace
