#pragma once
// The quiz forms routing can show by name.

// Installs the factory of each quiz form under its name.
void RegisterQuizForms();
