#pragma once
// Builds a final test: its pages into tablework_final and its drawn questions into
// quiz_data_new3.

void BuildFinalQuiz();
void BuildFinalQuizAuthoring();
