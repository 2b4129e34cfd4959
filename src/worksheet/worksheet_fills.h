#pragma once
// The worksheet fills: each kind of worksheet writes its lines into tempword (and, by kind, the
// word bank, the final-test sections or a new question order) from the working tables that the
// click has just refilled. Plain database steps on the worksheet's lesson database.

#include "platform/db.h"
#include "worksheet/worksheet_kinds.h"

#include <QString>

// ---- Rules

// As many characters as the word: a blank stays a blank, every other character becomes "□".
QString LetterBoxMask(const QString& word);

// The choices of a bracket question in one line: "( much    many  )", or with a third choice
// "( much    many   a lot ) ". NULL when the first or second choice is unset.
plat::Value ChoiceLine(const plat::Value& q2, const plat::Value& q3, const plat::Value& q4);

// ---- Fills

enum class FillOutcome {
    Written,
    NoSections, // a final-test worksheet whose topic has no sections: nothing to print
};

// Runs the fill of `kind` (nothing for None and NoWorksheet). `lines` is the click's open
// result on the emptied tempword; `topicNo` is CurTopicNo.
FillOutcome RunFill(WorksheetKind kind, plat::Database& db, plat::Recordset& lines, int recordNo,
                    int topicNo);
