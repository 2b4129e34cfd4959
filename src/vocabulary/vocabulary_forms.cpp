/*
 * Registers the three vocabulary step forms with the form registry, each under its own class name.
 */
#include "vocabulary/vocabulary_forms.h"

#include "shell/form_registry.h"
#include "vocabulary/frmVoca2.h"
#include "vocabulary/frmVoca3.h"
#include "vocabulary/frmVoca4.h"

namespace {
// The factory makes a new F on each call and returns it as a plat::Form.
template <class F> void Register(const char* name) {
    RegisterForm(QLatin1String(name), [] { return static_cast<plat::Form*>(new F()); });
}
} // namespace

void RegisterVocabularyForms() {
    Register<frmVoca2>("frmVoca2");
    Register<frmVoca3>("frmVoca3");
    Register<frmVoca4>("frmVoca4");
}
