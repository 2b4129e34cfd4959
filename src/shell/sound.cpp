/*
 * Plays a sound file from the folder its mode picks, either waiting for it to end or not, and
 * filters typed answers. One shared loop reduces the text to lower-case letters, with or without
 * the apostrophe and the digits.
 */
#include "shell/sound.h"

#include "platform/paths.h"
#include "platform/services.h"
#include "shell/module.h"

void PlaySoundFile(const QString& name, int mode) {
    QString folder;
    bool wait = false;
    switch (mode) {
    case SoundAppWait: folder = Module().AppFolder; wait = true; break;
    case SoundAppAsync: folder = Module().AppFolder; break;
    case SoundWordWait: folder = Module().WordSoundFolder; wait = true; break;
    // An unknown mode, such as 2, returns before any path is built, so nothing plays.
    default: return;
    }
    plat::PlayWave(plat::HostPath(folder + name), wait);
}

namespace {
template <class Keep> QString Filter(QString& text, Keep keep) {
    // The caller's string is lowered too. Any character that is still outside a to z after
    // lowering, such as an accented letter, is dropped.
    text = text.toLower();
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (keep(c)) out += c;
    return out;
}
bool IsAsciiLetter(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }
} // namespace

QString KeepLetters(QString& text) { return Filter(text, IsAsciiLetter); }

QString KeepLettersDigits(QString& text) {
    return Filter(text, [](QChar c) {
        return IsAsciiLetter(c) || c == QLatin1Char('\'') ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    });
}
