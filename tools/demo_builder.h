#pragma once
// Builds the files the program expects to find: database files from the SQL in data/, and a
// complete demo installation (drives, program folder, settings). Used by make-demo and by the
// test harness; the program itself never creates a database.

#include <QString>
#include <QStringList>

namespace build {

// The data folder of the source tree (data/schema, data/demo).
QString DataDir();

// The SQL file data/schema/<name>.
QString SchemaFile(const QString& name);

// Creates (or replaces) a SQLite file at hostPath and runs the SQL files in it, in order.
// Returns false and sets *error on failure.
bool BuildDatabase(const QString& hostPath, const QStringList& sqlFiles, QString* error);

// The schema of a database file, then its demo SQL: "<demo>" and the companion files
// "<demo base>.<part>.sql" that each page kind adds, in name order.
QStringList DemoSqlFiles(const QString& schema, const QString& demo);

struct DemoOptions {
    QString root;         // the installation folder: root/drives, root/program, root/settings.ini
    QString studentNo = QStringLiteral("demo");
    QString studentName = QStringLiteral("데모 학생");
    bool teacher = false;
    // What the build left out and why (a missing optional tool), one line each.
    QStringList* notes = nullptr;
    // The lesson videos are slow to make; tests that never play one leave them out.
    bool videos = true;
    // A learner's score file in root is built over only when this is set.
    bool replace = false;
    // StartDemo builds a new installation even over a current one.
    bool fresh = false;
};

// Builds the whole demo installation under options.root, and last its stamp. Refuses a root
// that holds a score file unless options.replace. Returns false and sets *error on failure.
bool MakeDemo(const DemoOptions& options, QString* error);

// One hash of the names and contents of every file under the folders.
QString FolderStamp(const QStringList& folders);
// The stamp of the course data an installation is built from (data/schema, data/demo).
QString DemoDataStamp();
// The stamp file MakeDemo writes into an installation.
QString StampFile(const QString& root);

// The demo's start: an installation in options.root made from today's course data is kept
// as it is, its settings' teacher line set from options.teacher. Otherwise, or when
// options.fresh, a new one is built, and every score file there is first kept aside under a
// dated name. Returns false and sets *error on failure.
bool StartDemo(const DemoOptions& options, QString* error);

} // namespace build
