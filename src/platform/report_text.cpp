/*
 * Finds and fills the "{name}" placeholders of report template texts. Names lists them when a
 * template is checked, and Expand replaces them with values when a report is built.
 */
#include "platform/report_text.h"

namespace plat::reporttext {

std::optional<QStringList> Names(const QString& text, QString* why) {
    QStringList names;
    qsizetype at = 0;
    // Each name runs from a '{' to the next '}' and is trimmed. "{a{b}" fails because the name
    // holds a brace, while a '}' with no '{' before it is plain text.
    while ((at = text.indexOf(QLatin1Char('{'), at)) >= 0) {
        const qsizetype end = text.indexOf(QLatin1Char('}'), at);
        const QString name = end < 0 ? QString() : text.mid(at + 1, end - at - 1).trimmed();
        if (end < 0 || name.isEmpty() || name.contains(QLatin1Char('{'))) {
            if (why) *why = QStringLiteral("\"%1\" has a brace without a name in it").arg(text);
            return std::nullopt;
        }
        names << name;
        at = end + 1;
    }
    return names;
}

QString Expand(const QString& text, const std::function<QString(const QString&)>& value) {
    QString out;
    bool named = false, filled = false;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(QLatin1Char('{'), from);
        const qsizetype end = at < 0 ? -1 : text.indexOf(QLatin1Char('}'), at);
        // An unclosed '{' and everything after it are copied as they stand.
        if (end < 0) {
            out += QStringView(text).mid(from);
            break;
        }
        out += QStringView(text).mid(from, at - from);
        const QString v = value(text.mid(at + 1, end - at - 1).trimmed());
        named = true;
        filled = filled || !v.isEmpty();
        out += v;
        from = end + 1;
    }
    // If value gives "" for c, then "Class {c}" becomes "", while "Class", which names nothing,
    // stays "Class".
    return named && !filled ? QString() : out;
}

} // namespace plat::reporttext
