/*
 * Builds a demo installation under a root folder: databases from the schema and demo SQL,
 * pictures, sounds, worksheet templates, a settings file and, last of all, a stamp that hashes the
 * course data it was built from. MakeDemo refuses to build over learners' score files unless asked
 * to replace them. It deletes the old stamp first, so a folder whose build stopped part way never
 * looks finished. StartDemo reuses an installation whose stamp matches the current data and whose
 * learner's score file exists. Otherwise it keeps every score file aside under a dated name and
 * calls MakeDemo with replace set.
 */
#include "demo_builder.h"
#include "demo_paint.h"

#include "demo_media.h"
#include "demo_pages_media.h"
#include "demo_video_media.h"
#include "demo_voca_media.h"
#include "demo_worksheet_media.h"
#include "platform/paths.h"
#include "platform/settings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace build {
namespace {

// The suite's shared folder on the root's drive C, which holds the shared databases and every
// learner's score file.
QString SuiteFolder(const QString& root) {
    return root + QStringLiteral("/drives/C/A_Oakmere/Main");
}

// One score file per learner, named by student number: student "s1" gives
// ".../Main/DbScore_s1.mdb".
QString ScoreFile(const QString& root, const QString& studentNo) {
    return SuiteFolder(root) + QStringLiteral("/DbScore_") + studentNo + QStringLiteral(".mdb");
}

// Every learner's score file in the installation; a file kept aside has a dated name that
// no longer ends in .mdb.
QStringList ScoreFiles(const QString& root) {
    // Only names matching DbScore_*.mdb count, in name order, so files already kept aside are
    // never kept aside again.
    QStringList files;
    for (const QFileInfo& f :
         QDir(SuiteFolder(root))
             .entryInfoList({QStringLiteral("DbScore_*.mdb")}, QDir::Files, QDir::Name))
        files << f.absoluteFilePath();
    return files;
}

// Moves a score file (and a journal SQLite would still replay into it) to
// "<file>.<yyyy-MM-dd-HHmmss>", numbered when two rebuilds fall in one second.
bool KeepAside(const QString& file, QString* keptAs, QString* error) {
    // The name carries the current time to the second. If that name is taken, the loop tries
    // "<dated>-2", "<dated>-3" and so on until it finds a free one.
    const QString dated =
        file + QLatin1Char('.') +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString target = dated;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = dated + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(file, target))
        return Fail(error, file + QStringLiteral(": cannot be kept aside as ") + target);
    // The SQLite companion files follow the main file under the same new name plus their own
    // suffix, so they stay paired with it. Companions that do not exist are skipped.
    for (const QString& suffix :
         {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(file + suffix) && !QFile::rename(file + suffix, target + suffix))
            return Fail(error, file + suffix + QStringLiteral(": cannot be kept aside"));
    *keptAs = target;
    return true;
}

// The settings calls read and write the file the locations name; point them at the
// installation's for as long as the builder needs it.
class InstallationSettings {
  public:
    // Saves the current settings location and points it at the root's settings.ini. The destructor
    // puts the old location back. Copying is deleted, so that restore happens exactly once.
    explicit InstallationSettings(const QString& root) : saved_(plat::Where().settingsFile) {
        plat::Where().settingsFile = root + QStringLiteral("/settings.ini");
    }
    ~InstallationSettings() { plat::Where().settingsFile = saved_; }
    InstallationSettings(const InstallationSettings&) = delete;
    InstallationSettings& operator=(const InstallationSettings&) = delete;

    // Reads and writes use the fixed application and the "General Information" section, which is
    // the section MakeDemo writes into settings.ini.
    QString Get(const QString& key) const { return plat::GetSetting(kApp, kSection, key); }
    bool Save(const QString& key, const QString& value) const {
        return plat::SaveSetting(kApp, kSection, key, value);
    }

  private:
    inline static const QString kApp = QStringLiteral("Oakmere");
    inline static const QString kSection = QStringLiteral("General Information");
    QString saved_;
};

} // namespace

// Returns a hex SHA-256 over every file under each folder, including subfolders. The folders are
// taken in the order given, and the names within each are sorted, so directory listing order does
// not change the result. A file that cannot be opened is hashed as empty.
QString FolderStamp(const QStringList& folders) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& folder : folders) {
        const QDir top(folder);
        QStringList names;
        for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            names << top.relativeFilePath(it.next());
        std::sort(names.begin(), names.end());
        for (const QString& name : names) {
            QFile f(top.filePath(name));
            const QByteArray content = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            // Each file's name and length before its content: bytes that move between files
            // or folders change the stamp too.
            hash.addData((top.dirName() + QLatin1Char('/') + name).toUtf8());
            // Each length sits between NUL bytes. Without them, a name's end and a length's digits
            // could run together ambiguously.
            hash.addData(QByteArray(1, '\0') + QByteArray::number(content.size()) + '\0');
            hash.addData(content);
        }
    }
    return QString::fromLatin1(hash.result().toHex());
}

// Covers both the schema and the demo folders, so an edit to either one makes an existing
// installation's stamp stale.
QString DemoDataStamp() {
    return FolderStamp(
        {DataDir() + QStringLiteral("/schema"), DataDir() + QStringLiteral("/demo")});
}

QString StampFile(const QString& root) {
    return root + QStringLiteral("/demo-stamp");
}

// Gives the schema file first, then the demo file if one exists, then its parts in name order. For
// example, demo "parlo.sql" has base "parlo" and adds "parlo.1.sql" and "parlo.2.sql" after it.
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
    // Without replace, the first score file found stops the build before anything is deleted or
    // written.
    if (!o.replace)
        if (const QStringList scores = ScoreFiles(o.root); !scores.isEmpty())
            return Fail(
                error, scores.first() +
                           QStringLiteral(" holds a learner's scores; --replace builds over them"));
    // Until the last step, the folder does not hold a finished installation.
    if (QFileInfo::exists(StampFile(o.root)) && !QFile::remove(StampFile(o.root)))
        return Fail(error, StampFile(o.root) + QStringLiteral(": cannot be replaced"));
    const QString drives = o.root + QStringLiteral("/drives");
    const QString suite = SuiteFolder(o.root);
    const QString media = drives + QStringLiteral("/D/A_Oakmere");
    const QString program = o.root + QStringLiteral("/program");
    // The worksheet's folder, on drive C: as a teacher's machine has it.
    const QString authoringFolder = QStringLiteral("C:\\Lindhall\\Lindvale2013\\Parlo1");
    const QString authoring = drives + QStringLiteral("/C/Lindhall/Lindvale2013/Parlo1");
    // Every folder the later steps write into is made up front. A failure names the folder that
    // could not be made.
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
    // Each database is built from its SQL list in this order, and the first one that fails ends
    // MakeDemo. The authoring folder receives its own parlo.mdb, separate from the program's copy.
    const std::vector<Db> dbs = {
        {suite + QStringLiteral("/dicword.mdb"), DemoSqlFiles(QStringLiteral("dicword.sql"), QStringLiteral("dicword.sql"))},
        {suite + QStringLiteral("/Pversion_2026.mdb"), {SchemaFile(QStringLiteral("pversion.sql"))}},
        {ScoreFile(o.root, o.studentNo), {SchemaFile(QStringLiteral("score.sql"))}},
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
    // With the videos option the full video media is written. Without it, only the video pictures
    // are.
    const bool videoMedia =
        o.videos ? WriteVideoMedia(program, media + QStringLiteral("/Oak_Program/Parlo1_Video"), error)
                 : WriteVideoPictures(program, error);
    if (!videoMedia) return false;
    if (!WritePagePictures(program, error)) return false;
    if (!WriteVocabularyPictures(program, error)) return false;

    // The pronunciations of every word of the course, on the data drive.
    QString wordsError;
    // CourseWords reports failure through wordsError rather than a return value, so a non-empty
    // text is the only sign that it failed.
    const QStringList words = CourseWords(program + QStringLiteral("/parlo.mdb"), &wordsError);
    if (!wordsError.isEmpty()) return Fail(error, wordsError);
    QString note;
    // A note from the sound writer reaches the caller only when a notes list was supplied.
    if (!WriteWordSounds(media + QStringLiteral("/ABCSound"), words, &note, error)) return false;
    if (!note.isEmpty() && o.notes) *o.notes << note;
    if (!WriteWorksheetPictures(program, error)) return false;
    if (!WriteWorksheetTemplates(authoring, error)) return false;

    // The demo learner's log-in, where the suite's log-in program would write it.
    const QString settings = o.root + QStringLiteral("/settings.ini");
    // The old file is removed first, so the new one holds just these four keys.
    QFile::remove(settings);
    QFile f(settings);
    if (!f.open(QIODevice::WriteOnly)) return Fail(error, QStringLiteral("cannot write ") + settings);
    const QString ini = QStringLiteral("[General Information]\nUserID=%1\nName=%2\nTeacher=%3\n"
                                       "AuthoringFolder=%4\n")
                            .arg(o.studentNo, o.studentName,
                                 o.teacher ? QStringLiteral("Teacher") : QString(), authoringFolder);
    if (f.write(ini.toUtf8()) < 0 || !f.flush())
        return Fail(error, QStringLiteral("cannot write ") + settings);

    // The stamp is written last: only a build that got through every step above ever carries one.
    QFile stamp(StampFile(o.root));
    if (!stamp.open(QIODevice::WriteOnly) ||
        stamp.write((DemoDataStamp() + QLatin1Char('\n')).toLatin1()) < 0 || !stamp.flush())
        return Fail(error, QStringLiteral("cannot write ") + StampFile(o.root));
    return true;
}

bool StartDemo(const DemoOptions& o, QString* error) {
    // Kept alive for the whole call, so Get and Save work on the root's settings.ini.
    const InstallationSettings settings(o.root);
    QFile stampFile(StampFile(o.root));
    const bool stamped = stampFile.open(QIODevice::ReadOnly);
    const QString stamp = stamped ? QString::fromLatin1(stampFile.readAll()).trimmed() : QString();
    const QString current = DemoDataStamp();
    const QString studentNo = settings.Get(QStringLiteral("UserID"));
    // An installation counts as whole only if settings name a learner and that learner's score
    // file exists.
    const bool whole = !studentNo.isEmpty() && QFileInfo::exists(ScoreFile(o.root, studentNo));

    // The installation is reused only when fresh is off, the stamp matches the current data, and
    // the installation is whole. In that case only the Teacher setting is rewritten, to follow the
    // teacher option.
    if (!o.fresh && stamped && stamp == current && whole) {
        if (!settings.Save(QStringLiteral("Teacher"),
                           o.teacher ? QStringLiteral("Teacher") : QString()))
            return Fail(error, QStringLiteral("cannot write ") + plat::Where().settingsFile);
        if (o.notes)
            *o.notes << QStringLiteral(
                "the installation and its scores are kept; --fresh builds a new one");
        return true;
    }

    // At most one reason is noted, tried in order: a stamp from other data, a matching stamp but
    // an incomplete installation, or a non-empty folder with no stamp at all.
    if (o.notes && !o.fresh) {
        if (stamped && stamp != current)
            *o.notes << QStringLiteral(
                "the installation was made from other course data; building a new one");
        else if (stamped)
            *o.notes << QStringLiteral("the installation is incomplete; building a new one");
        else if (QFileInfo::exists(o.root) && !QDir(o.root).isEmpty())
            *o.notes << QStringLiteral(
                "the installation was made by an older make-demo; building a new one");
    }
    // Every score file is moved aside before the rebuild, so the new score database never
    // overwrites a learner's scores.
    for (const QString& file : ScoreFiles(o.root)) {
        QString keptAs;
        if (!KeepAside(file, &keptAs, error)) return false;
        if (o.notes) *o.notes << QStringLiteral("the old scores are kept in ") + keptAs;
    }
    // Replace is forced on because the decision to rebuild has already been made here, and
    // MakeDemo must not refuse.
    DemoOptions rebuild = o;
    rebuild.replace = true;
    return MakeDemo(rebuild, error);
}

} // namespace build
