/*
 * Provides the Qt implementations of message boxes, sound playback and program end, kept in one
 * process-wide Services set. Install replaces only the members it is given, and Ready fills any
 * that are still empty with the real ones on first use. BeginEnd runs the AtEnd hooks and then the
 * end service, once until ResetEnd. The file also holds half-even rounding, the run's shared
 * random generator, the hourglass pointer, screen size in twips and font substitutes.
 */
#include "platform/services.h"

#include "platform/forms.h"
#include "platform/program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QScreen>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

namespace plat {
namespace {

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer Show(const QString& text, MsgIcon icon, MsgButtons buttons,
                   const QString& title) override {
        QMessageBox box;
        box.setWindowTitle(title);
        box.setText(text);
        switch (icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        }
        if (buttons == MsgButtons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        // Blocks input to every window of the program while the box is open.
        box.setWindowModality(Qt::ApplicationModal);
        const int r = box.exec();
        // An Ok box answers Ok however it was closed; a Yes/No box answers Yes only for the Yes
        // button, and No otherwise.
        if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
        return r == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
};

// Length of a PCM wave file from its header, so that a waiting play never waits longer than
// the sound (a machine without a sound device never reports the end).
int WaveMilliseconds(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // Only the first 4096 bytes are read, and u32 reads a little-endian number, giving 0 past
    // them. A file that is not RIFF, has no fmt chunk before data, or whose data chunk lies
    // outside the bytes read gives 0.
    const QByteArray h = f.read(4096);
    auto u32 = [&](int at) -> quint32 {
        if (at + 4 > h.size()) return 0;
        return quint32(quint8(h[at])) | quint32(quint8(h[at + 1])) << 8 |
               quint32(quint8(h[at + 2])) << 16 | quint32(quint8(h[at + 3])) << 24;
    };
    if (!h.startsWith("RIFF")) return 0;
    quint32 byteRate = 0;
    // Chunks start after the 12-byte RIFF header; each has a 4-byte id and a 4-byte size, and the
    // byte rate sits 8 bytes into fmt's data. A data chunk of 88200 bytes at 44100 bytes a second
    // gives 2000 ms.
    for (int at = 12; at + 8 <= h.size();) {
        const QByteArray id = h.mid(at, 4);
        const quint32 size = u32(at + 4);
        if (id == "fmt ") byteRate = u32(at + 8 + 8);
        if (id == "data") {
            if (byteRate == 0) return 0;
            return int(qint64(size) * 1000 / byteRate);
        }
        // Chunk data is padded to an even length, so a size of 7 moves 16 bytes on.
        at += 8 + int(size + (size & 1));
    }
    return 0;
}

class QtSoundPlayer final : public SoundPlayer {
public:
    void Play(const QString& hostPath, bool wait) override {
        // The previous sound stops even when the new file is missing.
        if (effect_) effect_->stop();
        if (!QFileInfo(hostPath).isFile()) return;
        // One effect, owned by the application, is made on first use and reused for every later
        // sound.
        if (!effect_) effect_ = new QSoundEffect(qApp);
        effect_->setSource(QUrl::fromLocalFile(hostPath));
        effect_->play();
        if (!wait) return;
        // The guard ends the wait 250 ms after the sound's length, or after 250 ms when the length
        // is unknown.
        const int limit = WaveMilliseconds(hostPath) + 250;
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(effect_, &QSoundEffect::playingChanged, &loop, [&] {
            // A sound that is still loading reports that it is not playing, so that case does not
            // end the wait.
            if (!effect_->isPlaying() && effect_->status() != QSoundEffect::Loading) loop.quit();
        });
        QObject::connect(effect_, &QSoundEffect::statusChanged, &loop, [&] {
            if (effect_->status() == QSoundEffect::Error) loop.quit();
        });
        guard.start(limit);
        // User input is held back while waiting, but other events, such as the effect's own
        // signals, are still processed.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QSoundEffect* effect_ = nullptr;
};

class QtProgramEnd final : public ProgramEndService {
public:
    void Ended(int status) override {
        // Windows are hidden at once; exit takes effect only when control returns to the event
        // loop.
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        QCoreApplication::exit(status);
    }
};

Services& Installed() {
    static Services s;
    return s;
}

std::mt19937& Generator() {
    // The generator is seeded once per run from the steady clock, truncated to 32 bits; SeedRandom
    // reseeds this same generator.
    static std::mt19937 g(static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}

} // namespace

Services RealServices() {
    Services s;
    s.boxes = std::make_unique<QtMessageBoxes>();
    s.sound = std::make_unique<QtSoundPlayer>();
    s.end = std::make_unique<QtProgramEnd>();
    s.today = [] { return QDate::currentDate(); };
    return s;
}

// Only members that are set replace the current ones, so installing an empty Services changes
// nothing.
void Install(Services s) {
    Services& cur = Installed();
    if (s.boxes) cur.boxes = std::move(s.boxes);
    if (s.sound) cur.sound = std::move(s.sound);
    if (s.end) cur.end = std::move(s.end);
    if (s.today) cur.today = std::move(s.today);
}

namespace {
// Fills any service still unset with the real one before use, so MsgBox, PlayWave, Today and
// BeginEnd never call through an empty member.
Services& Ready() {
    Services& s = Installed();
    if (!s.boxes || !s.sound || !s.end || !s.today) {
        Services real = RealServices();
        if (!s.boxes) s.boxes = std::move(real.boxes);
        if (!s.sound) s.sound = std::move(real.sound);
        if (!s.end) s.end = std::move(real.end);
        if (!s.today) s.today = std::move(real.today);
    }
    return s;
}
bool g_ending = false;
} // namespace

MsgAnswer MsgBox(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title) {
    return Ready().boxes->Show(text, icon, buttons, title.isEmpty() ? kProgramTitle : title);
}

void PlayWave(const QString& hostPath, bool wait) {
    // A sound the program waits for holds the handler that plays it and every window: no
    // timer or hand-over runs meanwhile either.
    std::optional<HandlerHold> hold;
    // The hold lasts until PlayWave returns, which is after the wait has ended.
    if (wait) hold.emplace();
    Ready().sound->Play(hostPath, wait);
}

QDate Today() { return Ready().today(); }

namespace detail {
namespace {
std::vector<void (*)()>& EndHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}
} // namespace
void AtEnd(void (*hook)()) { EndHooks().push_back(hook); }
// Runs once until ResetEnd, so a second call, for example from a hook, returns at once. Hooks run
// in the order AtEnd registered them, before the end service.
void BeginEnd(int status) {
    if (g_ending) return;
    g_ending = true;
    for (auto hook : EndHooks()) hook();
    Ready().end->Ended(status);
}
bool EndBegun() { return g_ending; }
void ResetEnd() { g_ending = false; }
} // namespace detail

long long RoundHalfEven(double v) {
    const double r = std::round(v);
    // For exact halves, the even neighbour is chosen from floor(v). For 72.5 the floor is 72,
    // which is even, so the result is 72; for -2.5 the floor is -3, which is odd (fmod gives -1),
    // so the result is -2. Other values use std::round.
    if (std::fabs(v - std::trunc(v)) == 0.5) {
        const double down = std::floor(v);
        return static_cast<long long>(std::fmod(down, 2.0) == 0.0 ? down : down + 1.0);
    }
    return static_cast<long long>(r);
}

std::mt19937& Random() { return Generator(); }
void SeedRandom(std::uint32_t seed) { Generator().seed(seed); }
int RandomInt(int lo, int hi) {
    // A new distribution is made on each call, so the results depend only on the shared generator,
    // and after SeedRandom the sequence repeats.
    std::uniform_int_distribution<int> d(lo, hi);
    return d(Generator());
}

// Qt stacks override cursors, so nested HourglassPointers restore the pointer in turn.
HourglassPointer::HourglassPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
HourglassPointer::~HourglassPointer() { QApplication::restoreOverrideCursor(); }

int ScreenWidthTwips() {
    QScreen* s = QGuiApplication::primaryScreen();
    // A screen 1920 pixels wide gives 28800 twips; with no screen the result is 0.
    return s ? s->geometry().width() * kTwipsPerPixel : 0;
}
int ScreenHeightTwips() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() * kTwipsPerPixel : 0;
}

void InstallFontSubstitutes() {
    // Each call registers a replacement family, which Qt uses when a layout asks for a family this
    // system lacks.
    QFont::insertSubstitution(QStringLiteral("맑은 고딕"), QStringLiteral("NanumGothic"));
    QFont::insertSubstitution(QStringLiteral("Malgun Gothic"), QStringLiteral("NanumGothic"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
}

} // namespace plat
