#pragma once
// What the lesson drill tests do on a drill page: read the learner's score, count the pass
// sounds, find the focused box and its ink, press Enter in a box, close every form.

#include "harness/harness.h"
#include "lessons/lesson_drill_page.h"
#include "platform/db.h"

#include <QColor>
#include <QPalette>
#include <QTest>

namespace drilltest {

class DrillTest : public harness::ProgramTest {
  protected:
    // A column of the learner's score row of a record, "(none)" without a row.
    QString ScoreOf(int record, const char* column) {
        plat::Database db =
            plat::Database::Open(inst->suiteMain() + QStringLiteral("/DbScore_s1.mdb"));
        plat::Recordset rs =
            db.OpenRecordset(QStringLiteral("Select * from score where recordno=%1").arg(record));
        const QString s = rs.Eof() ? QStringLiteral("(none)") : rs.Text(QLatin1String(column));
        rs.Close();
        db.Close();
        return s;
    }
    QString S4(int record) { return ScoreOf(record, "s4"); }
    // How often the pass sound has played.
    static int PassSounds() {
        int n = 0;
        for (const harness::PlayedSound& s : harness::Seen().sounds)
            if (s.path.endsWith(QStringLiteral("contestbegin.wav"), Qt::CaseInsensitive)) ++n;
        return n;
    }
    static int Focused(const LessonDrillPage& page) {
        for (std::size_t i = 0; i < page.txtWord.size(); ++i)
            if (page.txtWord[i]->hasFocus()) return int(i);
        return -1;
    }
    static QColor Ink(const plat::TextBox* t) { return t->palette().color(QPalette::Text); }
    static void Enter(plat::TextBox* t) {
        t->SetFocus();
        QTest::keyClick(t, Qt::Key_Return);
    }
    static void CloseAll() {
        plat::UnloadAllForms();
        harness::Pump(5);
    }
};

} // namespace drilltest
