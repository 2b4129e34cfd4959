/*
 * Paints the vocabulary pages' pictures, reads the course's words from a lesson database and has
 * espeak-ng speak each word into sound files. WriteVocabularyPictures saves the painted diary page
 * and the up and go-next buttons, in a normal and a lit state, as JPEGs. CourseWords gives the
 * word list, and WriteWordSounds turns it into one process per missing word, with at most four
 * running at once.
 */
#include "demo_voca_media.h"
#include "demo_paint.h"

#include "vocabulary/voca_look.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace build {
namespace {

constexpr int kPageW = 993, kPageH = 718;

// A page of a ring-bound word book: the title band, a cream card with its binding holes.
QImage DiaryBackground() {
    // The page colour is also the brush of the binding holes below, so each hole looks punched
    // through the card.
    QImage img(kPageW, kPageH, QImage::Format_RGB32);
    img.fill(QColor(226, 219, 202));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The 62-pixel title band shades from a lighter teal at the top to the plain teal at its foot,
    // and a 3-pixel orange rule then fills y 62 to 65.
    QLinearGradient band(0, 0, 0, 62);
    band.setColorAt(0, QColor(22, 84, 96).lighter(118));
    band.setColorAt(1, QColor(22, 84, 96));
    p.fillRect(QRect(0, 0, kPageW, 62), band);
    p.fillRect(QRect(0, 62, kPageW, 3), QColor(255, 150, 40));
    p.setPen(QPen(QColor(204, 192, 166), 1));
    p.setBrush(vocalook::DiaryCardColor());
    // The half-pixel corners put the 1-pixel pen on pixel centres; the card spans x 36.5 to 982.5
    // and y 68.5 to 710.5, inside the 993 by 718 page.
    p.drawRoundedRect(QRectF(36.5, 68.5, 946, 642), 10, 10);
    // The binding: holes down the left edge of the card, and a margin line beside them.
    p.setPen(QPen(QColor(190, 176, 150), 1));
    p.setBrush(QColor(226, 219, 202));
    // Holes at y = 96, 132, … 672: 17 of them, the last ending at 681, above the card's foot.
    for (int y = 96; y < 700; y += 36)
        p.drawEllipse(QRectF(44, y, 9, 9));
    p.setPen(QPen(QColor(236, 180, 170), 1));
    p.drawLine(QPointF(62.5, 69), QPointF(62.5, 709));
    // The counters and the button column stand on a panel of their own.
    p.setPen(QPen(QColor(214, 204, 182), 1));
    p.setBrush(QColor(246, 242, 230));
    p.drawRoundedRect(QRectF(812.5, 68.5, 160, 624), 8, 8);
    p.end();
    return img;
}

// The pixmap becomes an RGB32 image, the same format as the painted background, before SaveJpg
// writes it.
bool SavePixmap(const QPixmap& pm, const QString& path, QString* error) {
    return SaveJpg(pm.toImage().convertToFormat(QImage::Format_RGB32), path, error);
}

} // namespace

// Both folders are made first; the first failing step stops the call, and files already written
// stay.
bool WriteVocabularyPictures(const QString& programFolder, QString* error) {
    const QString iface = programFolder + QStringLiteral("/interface/");
    const QString button = programFolder + QStringLiteral("/button/");
    for (const QString& dir : {iface, button})
        if (!QDir().mkpath(dir)) return Fail(error, QStringLiteral("cannot make ") + dir);
    if (!SaveJpg(DiaryBackground(), iface + QStringLiteral("diary.jpg"), error)) return false;
    // Each state gives one file per button: state 1 draws the normal button, state 2 the lit one,
    // as "up1.jpg", "up2.jpg", "gonext1.jpg" and "gonext2.jpg".
    for (int state : {1, 2}) {
        const QString n = QString::number(state) + QStringLiteral(".jpg");
        if (!SavePixmap(vocalook::UpButton(state == 2), button + QStringLiteral("up") + n, error))
            return false;
        if (!SavePixmap(vocalook::GoNextButton(state == 2), button + QStringLiteral("gonext") + n,
                        error))
            return false;
    }
    return true;
}

QStringList CourseWords(const QString& lessonDbPath, QString* error) {
    QStringList words;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(lessonDbPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails, so it is closed here as well.
        Fail(error, lessonDbPath + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_close_v2(db);
        return words;
    }
    sqlite3_stmt* s = nullptr;
    // DISTINCT with ORDER BY gives each word once, sorted; `word <> ''` also drops NULL words,
    // since that comparison is not true for NULL.
    if (sqlite3_prepare_v2(db, "SELECT DISTINCT word FROM newword WHERE word <> '' ORDER BY word",
                           -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            words << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    else
        Fail(error, lessonDbPath + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db)));
    // Finalizing a null statement, left by a failed prepare, does nothing.
    sqlite3_finalize(s);
    sqlite3_close_v2(db);
    return words;
}

bool WriteWordSounds(const QString& soundFolder, const QStringList& words, QString* note,
                     QString* error) {
    if (!QDir().mkpath(soundFolder)) return Fail(error, QStringLiteral("cannot make ") + soundFolder);
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (espeak.isEmpty()) {
        if (note)
            *note = QStringLiteral("espeak-ng is not installed: the word pronunciations are left "
                                   "out (scripts/setup installs it)");
        return true;
    }
    const QDir dir(soundFolder);
    QStringList todo;
    for (const QString& w : words)
        if (!QFileInfo(dir.filePath(w + QStringLiteral(".wav"))).size() ||
            !QFileInfo(dir.filePath(w)).size())
            todo << w;

    // A few voices at a time: one process per word.
    constexpr int kAtOnce = 4;
    struct Job {
        QString word;
        std::unique_ptr<QProcess> process;
    };
    std::vector<Job> running;
    // Waits up to 30 s, then needs exit code 0 and a non-empty wav; the bare copy is removed first
    // because QFile::copy does not overwrite.
    const auto finish = [&](Job& job) -> bool {
        job.process->waitForFinished(30000);
        const QString wav = dir.filePath(job.word + QStringLiteral(".wav"));
        if (job.process->exitCode() != 0 || !QFileInfo(wav).size())
            return Fail(error, QStringLiteral("espeak-ng could not speak \"%1\"").arg(job.word));
        const QString bare = dir.filePath(job.word);
        QFile::remove(bare);
        if (!QFile::copy(wav, bare)) return Fail(error, QStringLiteral("cannot write ") + bare);
        return true;
    };
    for (const QString& w : todo) {
        // With four running, the oldest is waited for and dropped before the next starts, so jobs
        // finish in start order.
        if (int(running.size()) == kAtOnce) {
            if (!finish(running.front())) return false;
            running.erase(running.begin());
        }
        auto proc = std::make_unique<QProcess>();
        // A slightly slow, clear American voice; the text is the word exactly as stored.
        proc->start(espeak, {QStringLiteral("-v"), QStringLiteral("en-us"), QStringLiteral("-s"),
                             QStringLiteral("140"), QStringLiteral("-w"),
                             dir.filePath(w + QStringLiteral(".wav")), QStringLiteral("--"), w});
        running.push_back({w, std::move(proc)});
    }
    // Waits for the up to four jobs still running.
    for (Job& job : running)
        if (!finish(job)) return false;
    return true;
}

} // namespace build
