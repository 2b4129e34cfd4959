/*
 * Maps a record number to its worksheet kind and its student and teacher report templates through
 * one fixed table of record ranges. WorksheetFor scans the table and turns the first match into a
 * WorksheetPlan, with empty template names where the row has none.
 */
#include "worksheet/worksheet_kinds.h"

#include <initializer_list>

namespace {

struct Range {
    int first, last;
};

struct PlanRow {
    WorksheetKind kind;
    const char* student;
    const char* teacher;
    // Each range is inclusive on both ends; {16, 20} covers records 16 through 20.
    std::initializer_list<Range> records;
};

using K = WorksheetKind;

// Each record number stands in one row at most; a number in none has no worksheet kind.
const PlanRow kPlans[] = {
    {K::NoWorksheet, nullptr, nullptr,
     {{29, 29}, {56, 56}, {67, 67}, {95, 95}, {101, 101}, {107, 107}, {115, 115}, {127, 127},
      {133, 133}, {146, 146}, {152, 152}, {162, 162}, {170, 170}, {206, 206}, {216, 216},
      {220, 220}, {223, 223}, {230, 230}, {241, 241}, {253, 253}}},
    {K::FinalMix, "gram7.rpt", "gram7_T.rpt", {{94, 94}, {205, 205}, {252, 252}}},
    {K::FinalMix, "gram8.rpt", "gram8_t.rpt", {{126, 126}, {145, 145}, {169, 169}, {215, 215}}},
    {K::PairsBasic, "gram1.rpt", "gram1_T.rpt", {{1, 1}, {74, 74}}},
    {K::DirectQuiz, "gram2.rpt", "gram2_T.rpt", {{2, 7}}},
    {K::PairsQuiz, "gram1.rpt", "gram1_T.rpt", {{8, 13}}},
    {K::RenumberQuiz, "gram2.rpt", "gram2_t.rpt", {{14, 14}}},
    {K::LetterBoxes, "gram3.rpt", "gram3_T.rpt", {{15, 15}, {21, 21}, {45, 45}}},
    {K::ThreeQuestions, "gram4.rpt", "gram4_T.rpt", {{16, 20}}},
    {K::ThreeQuestions, "gram4.rpt", "gram4_t.rpt", {{22, 28}}},
    {K::PairsQuiz, "gram1.rpt", "gram1_T.rpt",
     {{75, 76}, {96, 97}, {102, 103}}},
    {K::OneQuestion, "gram4.rpt", "gram4_t.rpt",
     {{30, 44},   {46, 55},   {57, 66},   {68, 73},   {77, 93},   {98, 100},  {104, 106},
      {108, 114}, {116, 120}, {124, 125}, {137, 143}, {153, 161}, {163, 164}, {197, 204},
      {207, 207}, {209, 214}, {217, 219}, {221, 222}, {224, 229}, {231, 240}, {250, 251},
      {254, 255}}},
    {K::SwappedQuestions, "gram5.rpt", "gram5_t.rpt",
     {{121, 123}, {128, 132}, {134, 136}, {147, 151}}},
    {K::TwoQuestions, "gram5.rpt", "gram5_t.rpt", {{165, 166}, {208, 208}}},
    {K::TwoQuestions, "gram4.rpt", "gram4_t.rpt", {{256, 257}}},
    {K::WordBank, "gram6.rpt", "gram6_t.rpt", {{171, 182}}},
    {K::PairsBasic, "gram1.rpt", "gram1_t.rpt", {{183, 186}}},
    {K::PairsQuiz, "gram1.rpt", "gram1_t.rpt", {{187, 196}}},
    {K::BracketChoices, "gram5.rpt", "gram5_t.rpt", {{242, 248}}},
};

} // namespace

WorksheetPlan WorksheetFor(int recordNo) {
    // Returns at the first range that holds the number. For example, 18 gives ThreeQuestions with
    // gram4.rpt and gram4_T.rpt.
    for (const PlanRow& row : kPlans)
        for (const Range& r : row.records)
            if (recordNo >= r.first && recordNo <= r.last)
                return {row.kind, row.student ? QString::fromLatin1(row.student) : QString(),
                        row.teacher ? QString::fromLatin1(row.teacher) : QString()};
    // A number in no range, such as 258, gets kind None with both template names empty.
    return {};
}
