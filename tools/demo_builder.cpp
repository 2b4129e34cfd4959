#include "demo_builder.h"
#include "demo_paint.h"

#include "demo_media.h"
#include "demo_video_media.h"
#include "demo_pages_media.h"
#include "demo_voca_media.h"
#include "demo_worksheet_media.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace build {

QStringList DemoSqlFiles(const QString& schema, const QString& demo) {
    QStringList files{SchemaFile(schema)};
    const QDir dir(DataDir() + QStringLiteral("/demo"));
    if (dir.exists(demo)) files << dir.filePath(demo);
    const QString base = QFileInfo(demo).completeBaseName();
    for (const QString& part :
         dir.entryList({base + QStringLiteral(".*.sql")}, QDir::Files, QDir::Name))
        files << dir.filePath(part);
    return files;
}

bool MakeDemo(const DemoOptions& o, QString* error) {
    const QString drives = o.root + QStringLiteral("/drives");
    const QString suite = drives + QStringLiteral("/C/A_Oakmere/Main");
    const QString media = drives + QStringLiteral("/D/A_Oakmere");
    const QString program = o.root + QStringLiteral("/program");
    // The worksheet's folder, on drive C: as a teacher's machine has it.
    const QString authoringFolder = QStringLiteral("C:\\Lindhall\\Lindvale2013\\Parlo1");
    const QString authoring = drives + QStringLiteral("/C/Lindhall/Lindvale2013/Parlo1");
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
        {suite + QStringLiteral("/dicword.mdb"), DemoSqlFiles(QStringLiteral("dicword.sql"), QStringLiteral("dicword.sql"))},
        {suite + QStringLiteral("/Pversion_2026.mdb"), {SchemaFile(QStringLiteral("pversion.sql"))}},
        {suite + QStringLiteral("/DbScore_") + o.studentNo + QStringLiteral(".mdb"), {SchemaFile(QStringLiteral("score.sql"))}},
        {program + QStringLiteral("/parlo.mdb"), DemoSqlFiles(QStringLiteral("parlo.sql"), QStringLiteral("parlo.sql"))},
        {program + QStringLiteral("/Parlo_Data.mdb"), DemoSqlFiles(QStringLiteral("parlo_data.sql"), QStringLiteral("parlo_data.sql"))},
        {program + QStringLiteral("/testword_im.mdb"), {SchemaFile(QStringLiteral("testword_im.sql"))}},
        {program + QStringLiteral("/testword_2013.mdb"), {SchemaFile(QStringLiteral("testword_2013.sql"))}},
        {program + QStringLiteral("/dicword_K.mdb"), DemoSqlFiles(QStringLiteral("dicword_K.sql"), QStringLiteral("dicword_K.sql"))},
        {authoring + QStringLiteral("/parlo.mdb"), DemoSqlFiles(QStringLiteral("parlo.sql"), QStringLiteral("parlo.sql"))},
    };
    for (const Db& db : dbs)
        if (!BuildDatabase(db.path, db.sql, error)) return false;

    if (!WriteMarkerPicture(media + QStringLiteral("/ABCPicture/Oakmere.jpg"), error)) return false;
    if (!WriteInterfaceSounds(program, error)) return false;
    if (!WriteHandCursor(program + QStringLiteral("/harrow.cur"), error)) return false;
    if (!WriteTableOfContentsPictures(program, error)) return false;
    const bool videoMedia =
        o.videos ? WriteVideoMedia(program, media + QStringLiteral("/Oak_Program/Parlo1_Video"), error)
                 : WriteVideoPictures(program, error);
    if (!videoMedia) return false;
    if (!WritePagePictures(program, error)) return false;
    if (!WriteVocabularyPictures(program, error)) return false;

    // The pronunciations of every word of the course, on the data drive.
    QString wordsError;
    const QStringList words = CourseWords(program + QStringLiteral("/parlo.mdb"), &wordsError);
    if (!wordsError.isEmpty()) return Fail(error, wordsError);
    QString note;
    if (!WriteWordSounds(media + QStringLiteral("/ABCSound"), words, &note, error)) return false;
    if (!note.isEmpty() && o.notes) *o.notes << note;
    if (!WriteWorksheetPictures(program, error)) return false;
    if (!WriteWorksheetTemplates(authoring, error)) return false;

    // The demo learner's log-in, where the suite's log-in program would write it.
    const QString settings = o.root + QStringLiteral("/settings.ini");
    QFile::remove(settings);
    QFile f(settings);
    if (!f.open(QIODevice::WriteOnly)) return Fail(error, QStringLiteral("cannot write ") + settings);
    const QString ini = QStringLiteral("[General Information]\nUserID=%1\nName=%2\nTeacher=%3\n"
                                       "AuthoringFolder=%4\n")
                            .arg(o.studentNo, o.studentName,
                                 o.teacher ? QStringLiteral("Teacher") : QString(), authoringFolder);
    f.write(ini.toUtf8());
    return true;
}

} // namespace build
