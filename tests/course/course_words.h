#pragma once
// The course walk's vocabulary steps: the scripted learner works a record's word study,
// matching quiz and spelling quiz as they come up after its start, with the words of the
// record from the demo data, up to the hand-over to the record's own page; and works out what
// the steps must have saved on the record's score row.

#include <QSet>
#include <QString>

namespace walk {

struct PlanRow;

// The vocabulary columns of a score row as the learner expects them.
struct WordColumns {
    QString s1, s2, s3;
};

class WordSteps {
public:
    // The three steps of the record on screen. On a failure the learner goes back to the table
    // of contents and the result is false.
    bool Walk(const PlanRow& row);

    // What the steps of the last record walked saved.
    WordColumns saved;
    // The step forms worked, and those that got a wrong answer first and its retry.
    QSet<QString> worked, retried;
};

} // namespace walk
