#pragma once
// Builds a final test: its pages into tablework_final and its drawn questions into
// quiz_data_new3.

namespace plat {
class Database;
}

void BuildFinalQuiz();
// The same through a connection the caller holds open to the lesson database to build in (the
// program's or the worksheet's), so that the file's schema is not read a second time.
void BuildFinalQuiz(plat::Database& lesson);
void BuildFinalQuizAuthoring();
