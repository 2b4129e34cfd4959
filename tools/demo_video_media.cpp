/*
 * Makes the video screens' pictures and, when ffmpeg is on the PATH, short lesson videos for the
 * demo installation. PlanDemoVideos reads the topic and tablework tables of the lesson database
 * and the tip table of the content database. From them it decides which numbered videos exist and
 * which lesson names each title card lists, leaving at most one topic and one record without a
 * video. WriteVideoMedia paints the pictures first, then renders one title card per planned number
 * into a temporary folder and runs ffmpeg jobs a few at a time to turn each card into
 * Lesson_<n>.wmv.
 */
#include "demo_video_media.h"
#include "demo_paint.h"

#include "shell/routing.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <set>
#include <vector>

namespace build {
namespace {

// The video screens' size in pixels at 15 twips per pixel.
constexpr int kWidth = 950, kHeight = 700; // 14250 by 10500 twips

// The face for the Korean captions and lesson names, sized in pixels like Sans.
QFont Korean(int pixels, bool bold) {
    QFont f(QStringLiteral("NanumGothic"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The page with its header band, as the table of contents has it.
void Page(QPainter& p, QImage& img) {
    img.fill(kPage);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    HeaderBand(p, kWidth, 52);
}

void Panel(QPainter& p, const QRectF& r, const QColor& fill = kPanel) {
    p.setPen(QPen(kPanelEdge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 8, 8);
}

// A small film-strip mark beside a caption.
void FilmMark(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(kPanel);
    const double hole = r.height() / 5;
    for (int i = 0; i < 3; ++i) {
        const double y = r.top() + hole * (0.6 + i * 1.55);
        p.drawRect(QRectF(r.left() + 2, y, hole * 0.9, hole * 0.9));
        p.drawRect(QRectF(r.right() - 2 - hole * 0.9, y, hole * 0.9, hole * 0.9));
    }
}

// The video menu: the topic grid (rows at 88, 120, 152 and 184 px) on a panel, and the tips
// panel below it (the text box at 24,224).
QImage MenuPicture() {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p;
    Page(p, img);
    // Tinted, so that the white topic cells stand out as cells.
    Panel(p, QRectF(8.5, 80.5, 933, 134), QColor(214, 228, 224));
    // The topic panel ends at y 214.5, so the tips panel starts 2 px below it.
    Panel(p, QRectF(14.5, 216.5, 921, 473));
    p.end();
    return img;
}

// The video introduction: the record's title (16,56) and its tips (the text box at 16,120).
QImage IntroductionPicture() {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p;
    Page(p, img);
    Panel(p, QRectF(8.5, 112.5, 933, 577));
    FilmMark(p, QRectF(606, 62, 26, 20), kCaption);
    p.setFont(Sans(12, true));
    p.setPen(kCaption);
    p.drawText(QRect(640, 56, 290, 32), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Watch, then read the tips"));
    p.setFont(Korean(12, false));
    p.setPen(QColor(90, 110, 108));
    p.drawText(QRect(16, 92, 600, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("문법 설명"));
    p.end();
    return img;
}

// The back button on the header band: a rounded face; lit is warm and bright.
QImage BackButton(bool lit) {
    const int w = 105, h = 33;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kHeader);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, lit ? QColor(255, 214, 120) : QColor(62, 150, 160));
    g.setColorAt(1, lit ? QColor(245, 140, 30) : QColor(28, 104, 116));
    p.setPen(QPen(lit ? QColor(170, 80, 0) : QColor(12, 64, 72), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, lit ? 70 : 40));
    p.drawRoundedRect(QRectF(3, 2.5, w - 6, h / 2.0 - 2), 4, 4);
    const QColor ink = lit ? QColor(80, 30, 0) : Qt::white;
    // An arrow pointing back, then the caption.
    p.setBrush(ink);
    QPolygonF arrow;
    arrow << QPointF(14, h / 2.0) << QPointF(23, h / 2.0 - 6.5) << QPointF(23, h / 2.0 + 6.5);
    p.drawPolygon(arrow);
    p.setFont(Sans(15, true));
    p.setPen(ink);
    p.drawText(QRectF(26, 0, w - 30, h), Qt::AlignCenter, QStringLiteral("BACK"));
    p.end();
    return img;
}

// The title card of a video: the program, the lesson's names and its number.
QImage TitleCard(int number, const QStringList& names) {
    QImage img(640, 360, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 360);
    g.setColorAt(0, kHeader.lighter(125));
    g.setColorAt(1, kHeader.darker(135));
    p.fillRect(img.rect(), g);
    p.fillRect(QRect(0, 300, 640, 4), kHeaderEdge);
    p.setPen(QColor(220, 236, 232));
    p.setFont(Sans(18, true));
    p.drawText(QRect(0, 28, 640, 30), Qt::AlignCenter,
               QStringLiteral("Parlino 1  ·  Video Grammar Lesson"));
    // Two or more names start smaller. Each name is checked in turn and shrinks the shared font
    // until it fits 580 px, but not below 16 px. A font that fits a later name still fits the
    // earlier ones, so every line fits in the end.
    int px = names.size() > 1 ? 34 : 44;
    QFont f = Korean(px, true);
    for (const QString& n : names)
        while (px > 16 && QFontMetrics(f).horizontalAdvance(n) > 580)
            f = Korean(--px, true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(30, 80, 580, 200), Qt::AlignCenter, names.join(QLatin1Char('\n')));
    p.setFont(Sans(20, false));
    p.setPen(QColor(255, 214, 150));
    p.drawText(QRect(0, 312, 640, 36), Qt::AlignCenter, QStringLiteral("Lesson %1").arg(number));
    p.end();
    return img;
}

// Rows of one query on a database file, each as texts; empty when the file cannot be read.
std::vector<QStringList> Rows(const QString& path, const char* sql, int columns) {
    std::vector<QStringList> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList row;
                for (int c = 0; c < columns; ++c)
                    row << QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
                rows.push_back(row);
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

} // namespace

// Stops at the first picture that cannot be saved.
bool WriteVideoPictures(const QString& programFolder, QString* error) {
    const QString iface = programFolder + QStringLiteral("/interface/");
    const QString button = programFolder + QStringLiteral("/button/");
    for (const QString& dir : {iface, button})
        if (!QDir().mkpath(dir)) return Fail(error, QStringLiteral("cannot make ") + dir);
    return SaveJpg(MenuPicture(), iface + QStringLiteral("video.jpg"), error) &&
           SaveJpg(IntroductionPicture(), iface + QStringLiteral("video_2014.jpg"), error) &&
           SaveJpg(BackButton(false), button + QStringLiteral("back1.jpg"), error) &&
           SaveJpg(BackButton(true), button + QStringLiteral("back2.jpg"), error);
}

// Returns, for each video number, the lesson names its title card lists. When note is given and
// something is left out, note describes what.
std::map<int, QStringList> PlanDemoVideos(const QString& programFolder, QString* note) {
    std::map<int, QStringList> plan;
    const QString lessonDb = programFolder + QStringLiteral("/parlo.mdb");
    const QString contentDb = programFolder + QStringLiteral("/Parlo_Data.mdb");

    // The menu: "명사 1" and "명사 2", then one video per further topic. The last topic is
    // left without one.
    const auto topics = Rows(lessonDb, "SELECT topicno, Title FROM topic ORDER BY topicno", 2);
    QString missing;
    // Only the first 24 topics count. For example, with 5 topics the first gives videos 1 and 2
    // ("<title> 1", "<title> 2"), topics 2 to 4 give videos 3 to 5, and topic 5 is reported as
    // Lesson_6.wmv missing.
    for (std::size_t i = 0; i < topics.size() && i < 24; ++i) {
        const QString title = topics[i][1];
        if (i == 0) {
            plan[1] << title + QStringLiteral(" 1");
            plan[2] << title + QStringLiteral(" 2");
        } else if (i + 1 < std::min<std::size_t>(topics.size(), 24)) {
            plan[int(i) + 2] << title;
        } else {
            missing += QStringLiteral("topic %1 (Lesson_%2.wmv)").arg(i + 1).arg(i + 2);
        }
    }

    // The introductions: the first tip the record's query returns names its video.
    std::map<int, int> firstTip; // recordno -> autono
    // try_emplace keeps the first autono seen for a record, so later tips of the same record do
    // not change its video number.
    for (const QStringList& r : Rows(contentDb, "SELECT recordno, autono FROM parlo1_gram_tip", 2))
        firstTip.try_emplace(r[0].toInt(), r[1].toInt());
    std::vector<std::pair<int, QString>> records; // video number, title, in record order
    for (const QStringList& r :
         Rows(lessonDb, "SELECT recordno, Title, useform FROM tablework ORDER BY recordno", 3)) {
        const int recordNo = r[0].toInt();
        const auto tip = firstTip.find(recordNo);
        // A record counts only if it has a tip and PlanPage says its page has a video.
        if (tip == firstTip.end() || !PlanPage(r[2], recordNo).video) continue;
        records.emplace_back(tip->second, r[1]);
    }
    // The last record whose video no topic shares goes without one.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (plan.count(it->first)) continue;
        if (!missing.isEmpty()) missing += QStringLiteral(" and ");
        missing += QStringLiteral("\"%1\" (Lesson_%2.wmv)").arg(it->second).arg(it->first);
        // std::next(it).base() is the forward iterator to the same element it points at.
        records.erase(std::next(it).base());
        break;
    }
    for (const auto& [number, title] : records)
        if (!plan[number].contains(title)) plan[number] << title;
    if (note && !missing.isEmpty())
        *note = QStringLiteral("no video for ") + missing +
                QStringLiteral(", to show the player's "
                               "missing-file message");
    return plan;
}

bool WriteVideoMedia(const QString& programFolder, const QString& videoFolder, QString* error) {
    if (!WriteVideoPictures(programFolder, error)) return false;
    if (!QDir().mkpath(videoFolder))
        return Fail(error, QStringLiteral("cannot make ") + videoFolder);

    // Without ffmpeg the pictures are still written and the build succeeds, only without videos.
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        std::printf("make-demo: ffmpeg is not installed, so the demo has no lesson videos "
                    "(the player says so when it opens)\n");
        return true;
    }
    QString note;
    const std::map<int, QStringList> plan = PlanDemoVideos(programFolder, &note);
    // The title cards live in this folder until the function returns, after every job has been
    // waited on.
    QTemporaryDir cards;
    if (!cards.isValid()) return Fail(error, QStringLiteral("cannot make a temporary folder"));

    struct Job {
        int number;
        QString out;
        std::unique_ptr<QProcess> run;
    };
    std::deque<Job> waiting;
    for (const auto& [number, names] : plan) {
        const QString card = cards.filePath(QStringLiteral("card_%1.png").arg(number));
        if (!TitleCard(number, names).save(card, "PNG"))
            return Fail(error, QStringLiteral("cannot write ") + card);
        // Every process is configured before any starts, so a title card that cannot be written
        // fails the build with nothing running.
        Job job{number, videoFolder + QStringLiteral("/Lesson_%1.wmv").arg(number), nullptr};
        job.run = std::make_unique<QProcess>();
        job.run->setProgram(ffmpeg);
        // The still card loops at 10 fps for 4 s with a quiet sine tone. The fades end exactly at
        // 4 s (3.3 + 0.7). A keyframe every 10 frames gives one per second, and -y replaces an
        // existing file.
        job.run->setArguments(
            {QStringLiteral("-y"),
             QStringLiteral("-v"),
             QStringLiteral("error"),
             QStringLiteral("-loop"),
             QStringLiteral("1"),
             QStringLiteral("-framerate"),
             QStringLiteral("10"),
             QStringLiteral("-i"),
             card,
             QStringLiteral("-f"),
             QStringLiteral("lavfi"),
             QStringLiteral("-i"),
             QStringLiteral("sine=frequency=523.25:sample_rate=22050:duration=4"),
             QStringLiteral("-t"),
             QStringLiteral("4"),
             QStringLiteral("-af"),
             QStringLiteral("volume=0.25,afade=t=in:d=0.4,afade=t=out:st=3.3:d=0.7"),
             QStringLiteral("-pix_fmt"),
             QStringLiteral("yuv420p"),
             QStringLiteral("-g"),
             QStringLiteral("10"),
             QStringLiteral("-c:v"),
             QStringLiteral("wmv2"),
             QStringLiteral("-b:v"),
             QStringLiteral("500k"),
             QStringLiteral("-c:a"),
             QStringLiteral("wmav2"),
             QStringLiteral("-b:a"),
             QStringLiteral("64k"),
             job.out});
        waiting.push_back(std::move(job));
    }

    // A few at a time: each is a short, mostly single-threaded encode.
    const int parallel = std::max(2, QThread::idealThreadCount());
    std::deque<Job> running;
    QStringList failed;
    int made = 0;
    // A job counts as made only if it ends within 60 s with a normal exit and code 0. Otherwise
    // its partial output is removed and its name is kept for the report.
    auto finish = [&](Job& job) {
        const bool ok = job.run->waitForFinished(60000) &&
                        job.run->exitStatus() == QProcess::NormalExit && job.run->exitCode() == 0;
        if (ok)
            ++made;
        else {
            QFile::remove(job.out);
            failed << QStringLiteral("Lesson_%1.wmv").arg(job.number);
        }
    };
    // Fills the running queue up to the limit, then waits on the oldest job, not whichever
    // finishes first, and repeats until both queues are empty.
    while (!waiting.empty() || !running.empty()) {
        while (!waiting.empty() && int(running.size()) < parallel) {
            running.push_back(std::move(waiting.front()));
            waiting.pop_front();
            running.back().run->start();
        }
        finish(running.front());
        running.pop_front();
    }
    std::printf("make-demo: %d lesson videos in %s\n", made, qPrintable(videoFolder));
    if (!note.isEmpty()) std::printf("make-demo: %s\n", qPrintable(note));
    if (!failed.isEmpty())
        std::printf("make-demo: ffmpeg could not make %s\n",
                    qPrintable(failed.join(QStringLiteral(", "))));
    // Failed encodes are only printed; the build still succeeds without those videos.
    return true;
}

} // namespace build
