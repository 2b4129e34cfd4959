#include "demo_builder.h"

#include "demo_media.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace build {
namespace {

bool Fail(QString* error, const QString& what) {
    if (error) *error = what;
    return false;
}

// The demo SQL for a database file, when the demo course has any.
QStringList WithDemo(const QString& schema, const QString& demo) {
    QStringList files{SchemaFile(schema)};
    const QString d = DataDir() + QStringLiteral("/demo/") + demo;
    if (QFileInfo::exists(d)) files << d;
    return files;
}

} // namespace

bool MakeDemo(const DemoOptions& o, QString* error) {
    const QString drives = o.root + QStringLiteral("/drives");
    const QString suite = drives + QStringLiteral("/C/A_Oakmere/Main");
    const QString media = drives + QStringLiteral("/D/A_Oakmere");
    const QString program = o.root + QStringLiteral("/program");
    for (const QString& dir : {suite, media + QStringLiteral("/ABCPicture"),
                               media + QStringLiteral("/ABCSound"),
                               media + QStringLiteral("/Oak_Program/Parlo1_Video"), program,
                               program + QStringLiteral("/interface"),
                               program + QStringLiteral("/button")})
        if (!QDir().mkpath(dir)) return Fail(error, QStringLiteral("cannot make ") + dir);

    struct Db {
        QString path;
        QStringList sql;
    };
    const std::vector<Db> dbs = {
        {suite + QStringLiteral("/dicword.mdb"), WithDemo(QStringLiteral("dicword.sql"), QStringLiteral("dicword.sql"))},
        {suite + QStringLiteral("/Pversion_2026.mdb"), {SchemaFile(QStringLiteral("pversion.sql"))}},
        {suite + QStringLiteral("/DbScore_") + o.studentNo + QStringLiteral(".mdb"), {SchemaFile(QStringLiteral("score.sql"))}},
        {program + QStringLiteral("/parlo.mdb"), WithDemo(QStringLiteral("parlo.sql"), QStringLiteral("parlo.sql"))},
        {program + QStringLiteral("/Parlo_Data.mdb"), WithDemo(QStringLiteral("parlo_data.sql"), QStringLiteral("parlo_data.sql"))},
        {program + QStringLiteral("/testword_im.mdb"), {SchemaFile(QStringLiteral("testword_im.sql"))}},
    };
    for (const Db& db : dbs)
        if (!BuildDatabase(db.path, db.sql, error)) return false;

    if (!WriteMarkerPicture(media + QStringLiteral("/ABCPicture/Oakmere.jpg"), error)) return false;
    if (!WriteInterfaceSounds(program, error)) return false;
    if (!WriteHandCursor(program + QStringLiteral("/harrow.cur"), error)) return false;

    // The demo learner's log-in, where the suite's log-in program would write it.
    const QString settings = o.root + QStringLiteral("/settings.ini");
    QFile::remove(settings);
    QFile f(settings);
    if (!f.open(QIODevice::WriteOnly)) return Fail(error, QStringLiteral("cannot write ") + settings);
    const QString ini = QStringLiteral("[General Information]\nUserID=%1\nName=%2\nTeacher=%3\n")
                            .arg(o.studentNo, o.studentName,
                                 o.teacher ? QStringLiteral("Teacher") : QString());
    f.write(ini.toUtf8());
    return true;
}

} // namespace build
