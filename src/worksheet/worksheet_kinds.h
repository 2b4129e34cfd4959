#pragma once
// Which worksheet a record has: the kind of fill that writes its lines, and the report
// templates that print its student and teacher copies.

#include <QString>

enum class WorksheetKind {
    None,        // no fill and no template
    NoWorksheet, // a record whose worksheet is not given: the notice, nothing else
    FinalMix,
    PairsBasic,
    DirectQuiz,
    PairsQuiz,
    RenumberQuiz,
    LetterBoxes,
    ThreeQuestions,
    OneQuestion,
    SwappedQuestions,
    TwoQuestions,
    WordBank,
    BracketChoices,
};

struct WorksheetPlan {
    WorksheetKind kind = WorksheetKind::None;
    QString student; // template file names in AuthoringFolder; empty: none
    QString teacher;
};

// The plan of a record number: one row of a fixed table per run of records.
WorksheetPlan WorksheetFor(int recordNo);
