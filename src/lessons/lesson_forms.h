#pragma once
// The lesson forms routing can show by name.

// Installs the factory of each lesson form under its name.
void RegisterLessonForms();
