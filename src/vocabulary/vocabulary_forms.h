#pragma once
// The vocabulary steps routing can show by name.

// Installs the factories of "frmVoca2", "frmVoca3" and "frmVoca4" together: routing sends a
// record with words through the steps once the word study is registered, and each step leads
// on to the next.
void RegisterVocabularyForms();
