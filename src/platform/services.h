#pragma once
// The platform services that stand in for the Windows ones. Each has a real implementation
// and a test double behind one small interface; Install() puts one set in place at start-up.

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <random>

namespace plat {

enum class MsgIcon { None, Information, Critical, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

// The program's title, used by every message box without a title of its own.
inline const QString kProgramTitle = QStringLiteral("Parlino 1");

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer Show(const QString& text, MsgIcon icon, MsgButtons buttons,
                           const QString& title) = 0;
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a wave file (host path). A new sound stops the one playing; a missing file plays
    // nothing. With wait, returns when the sound has ended, and no user input reaches any
    // window meanwhile; PlayWave holds the program's timers and hand-overs around the call.
    virtual void Play(const QString& hostPath, bool wait) = 0;
};

// What happens when the program ends: the real one closes every window and leaves the event
// loop; the test double records it.
class ProgramEndService {
public:
    virtual ~ProgramEndService() = default;
    virtual void Ended(int status) = 0;
};

struct Services {
    std::unique_ptr<MessageBoxes> boxes;
    std::unique_ptr<SoundPlayer> sound;
    std::unique_ptr<ProgramEndService> end;
    std::function<QDate()> today;
};

// Installs the services; unset members keep the real ones.
void Install(Services s);
// The real services (Qt message boxes, QSoundEffect, QCoreApplication::exit, the clock).
Services RealServices();

// One message box. An empty title gives the program's title.
MsgAnswer MsgBox(const QString& text, MsgIcon icon = MsgIcon::None,
                 MsgButtons buttons = MsgButtons::Ok, const QString& title = QString());

void PlayWave(const QString& hostPath, bool wait);

// Run time.
QDate Today();
// Rounds to the nearest whole number, halves to the even neighbour (72.5 -> 72, 73.5 -> 74).
long long RoundHalfEven(double v);
// The run's one random generator: seeded once per run from the clock, or by a test.
std::mt19937& Random();
void SeedRandom(std::uint32_t seed);
// A whole number from lo to hi, both included.
int RandomInt(int lo, int hi);

// Shows the hourglass pointer while alive; restores the previous pointer on every path.
class HourglassPointer {
public:
    HourglassPointer();
    ~HourglassPointer();
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;
};

// Screen metrics.
constexpr int kTwipsPerPixel = 15;
int ScreenWidthTwips();
int ScreenHeightTwips();

// Maps the font families the layouts name to ones this system has ("맑은 고딕" ->
// NanumGothic, "Tahoma" -> DejaVu Sans, "Calibri" -> Carlito). Called once at start-up.
void InstallFontSubstitutes();

} // namespace plat
