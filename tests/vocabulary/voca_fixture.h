#pragma once
// A learner's run with a record's words in the word list, and what the vocabulary tests do
// on the pages: find the page on screen, type into the focused box, read the score row and
// the sounds played.

#include "demo_voca_media.h"
#include "harness/harness.h"
#include "platform/db.h"
#include "shell/module.h"
#include "vocabulary/vocabulary_forms.h"

#include <QApplication>
#include <QTest>

#include <utility>
#include <vector>

namespace vocatest {

struct Word {
    QString word;
    QString korean;
};

class VocaTest : public harness::ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        MakeLearnerRun();
        RegisterVocabularyForms();
        QString error;
        ASSERT_TRUE(build::WriteVocabularyPictures(inst->program(), &error))
            << error.toStdString();
        GrammarModule& m = Module();
        m.WordSoundFolder = QStringLiteral("D:\\A_Oakmere\\ABCSound\\");
        m.VocaEnabled = QStringLiteral("YES");
        RecordContext& c = m.Rec;
        c.CurRecordNo = 1;
        c.CurTopicNo = 1;
        c.CurPageNo = 1;
        c.CurTitle = QStringLiteral("명사의 복수형 1");
        c.CurKind = QStringLiteral("Lesson");
        c.CurUseForm = QStringLiteral("frmLesson");
        c.CurWordNo = 8;
        c.CurHasWords = QStringLiteral("YES");
    }

    // The record's words in word_book, in this order, as the loader leaves them.
    void Words(const std::vector<Word>& words) {
        QString sql = QStringLiteral("DELETE FROM word_book;");
        int n = 0;
        for (const Word& w : words)
            sql += QStringLiteral("INSERT INTO word_book (word, Page, korean, recordno, scode, "
                                  "orderno) VALUES (%1, 1, %2, 1, 'x', %3);")
                       .arg(w.word.isNull() ? QStringLiteral("NULL") : plat::Quote(w.word),
                            plat::Quote(w.korean))
                       .arg(++n);
        inst->Sql(inst->program() + QStringLiteral("/testword_im.mdb"), sql);
    }
    // n plain words "word1" .. "wordn"-like: real short English words with their meanings.
    static std::vector<Word> Plain(int n) {
        static const std::vector<Word> pool = {
            {"apple", "사과"},   {"bread", "빵"},     {"chair", "의자"},   {"dog", "개"},
            {"egg", "달걀"},     {"fish", "물고기"},  {"grape", "포도"},   {"house", "집"},
            {"ice", "얼음"},     {"juice", "주스"},   {"king", "왕"},      {"lemon", "레몬"},
            {"milk", "우유"},    {"nose", "코"},      {"orange", "오렌지"}, {"pen", "펜"},
            {"queen", "여왕"},   {"river", "강"},     {"snow", "눈"},      {"tree", "나무"},
            {"uncle", "삼촌"},   {"violin", "바이올린"}, {"water", "물"},  {"box", "상자"},
            {"yard", "마당"}};
        return {pool.begin(), pool.begin() + n};
    }

    // The page of type F on screen, made the active window so that keys reach its focus.
    template <class F> static F* Live() { return harness::ActiveForm<F>(5); }

    // Keys into whatever has the focus, one character at a time, as a learner types.
    static void Type(const QString& text) {
        for (QChar ch : text) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr) << "no focus for " << QString(ch).toStdString();
            QTest::keyClicks(w, QString(ch));
        }
    }
    static void Press(Qt::Key key) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, key);
    }

    // The learner's score row of the current record, column by column; empty without a row.
    QString Score(const char* column, int record = 1) {
        plat::Database db =
            plat::Database::Open(inst->suiteMain() + QStringLiteral("/DbScore_s1.mdb"));
        plat::Recordset rs =
            db.OpenRecordset(QStringLiteral("Select * from score where recordno=%1").arg(record));
        const QString s = rs.Eof() ? QString() : rs.Text(QLatin1String(column));
        rs.Close();
        db.Close();
        return s;
    }
    bool HasScoreRow(int record = 1) { return !Score("recordno", record).isEmpty(); }

    // The names of the sounds played, in order ("wrongit.wav", "queueing", ...).
    static QStringList Sounds() {
        QStringList out;
        for (const harness::PlayedSound& s : harness::Seen().sounds)
            out << s.path.section(QLatin1Char('/'), -1);
        return out;
    }
    static int Played(const QString& name) { return int(Sounds().count(name)); }
    static QStringList Boxes() {
        QStringList out;
        for (const harness::ShownBox& b : harness::Seen().boxes)
            out << b.text;
        return out;
    }
};

} // namespace vocatest
