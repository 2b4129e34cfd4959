// The database half of the builder: schema files and fresh database files made from them.

#include "demo_builder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace build {

// Returns a path fixed when the tool is compiled, taken from a macro definition, so moving the
// source tree afterwards does not change it.
QString DataDir() {
    return QStringLiteral(PARLINO_DATA_DIR);
}

QString SchemaFile(const QString& name) {
    return DataDir() + QStringLiteral("/schema/") + name;
}

// Builds the whole file in one transaction. It stops at the first unreadable or failing SQL file,
// and on any failure leaves no database file behind.
bool BuildDatabase(const QString& hostPath, const QStringList& sqlFiles, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // A leftover journal would be replayed into the new file.
    for (const QString& suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        // The empty suffix removes the database file itself, so every build starts from an empty
        // file rather than adding to an old one.
        const QString f = hostPath + suffix;
        if (QFileInfo::exists(f) && !QFile::remove(f))
            return fail(f + QStringLiteral(": cannot be replaced"));
    }
    QDir().mkpath(QFileInfo(hostPath).absolutePath());
    sqlite3* db = nullptr;
    // SQLite can hand back a handle even when opening fails, so the failure path reads its message
    // and then closes it.
    if (sqlite3_open_v2(hostPath.toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        return fail(hostPath + QStringLiteral(": ") + why);
    }
    bool ok = true;
    QString why;
    // With one transaction around all the files, a failure in the third file also undoes what the
    // first two created.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const QString& file : sqlFiles) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            why = file + QStringLiteral(": ") + f.errorString();
            ok = false;
            break;
        }
        char* err = nullptr;
        // sqlite3_exec runs every statement in the text one after another, so a file may hold any
        // number of statements.
        if (sqlite3_exec(db, f.readAll().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            why = file + QStringLiteral(": ") + QString::fromUtf8(err ? err : sqlite3_errmsg(db));
            sqlite3_free(err);
            ok = false;
            break;
        }
    }
    sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    if (!ok) {
        // Deleting the file after a rollback keeps an empty or half-made database from looking
        // like a finished one.
        QFile::remove(hostPath);
        return fail(why);
    }
    return true;
}

} // namespace build
