#pragma once
// The "{name}" values of a report template's texts. Not for use outside src/platform/report*.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace plat::reporttext {

// The names inside braces, in order; nothing (and *why) for an unclosed or empty brace.
std::optional<QStringList> Names(const QString& text, QString* why);

// The text with every "{name}" replaced by its value. A text that names values, all of them
// empty, gives the empty text.
QString Expand(const QString& text, const std::function<QString(const QString&)>& value);

} // namespace plat::reporttext
