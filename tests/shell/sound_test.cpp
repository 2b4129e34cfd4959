#include "harness/harness.h"
#include "shell/module.h"
#include "shell/sound.h"

using harness::Seen;

namespace {

class SoundTest : public harness::ProgramTest {};

TEST_F(SoundTest, ModesChooseFolderAndWaiting) {
    Module().AppFolder = inst->program() + QStringLiteral("\\");
    Module().WordSoundFolder = QStringLiteral("D:\\A_Oakmere\\ABCSound\\");
    inst->WriteFile(inst->program() + QStringLiteral("/contestbegin.wav"), "RIFF");
    struct Case {
        QString name;
        int mode;
        bool plays;
        QString path;
        bool wait;
    } cases[] = {
        {QStringLiteral("touchit.wav"), 3, true, inst->program() + QStringLiteral("/touchit.wav"), false},
        {QStringLiteral("Contestbegin.wav"), 3, true, inst->program() + QStringLiteral("/contestbegin.wav"), false},
        {QStringLiteral("correct.wav"), 1, true, inst->program() + QStringLiteral("/correct.wav"), true},
        {QStringLiteral("apple"), 6, true, inst->drive('D') + QStringLiteral("/A_Oakmere/ABCSound/apple"), true},
        {QStringLiteral("touchit.wav"), 0, false, {}, false},
        {QStringLiteral("touchit.wav"), 2, false, {}, false},
        {QStringLiteral("touchit.wav"), 7, false, {}, false},
    };
    for (const Case& c : cases) {
        Seen().sounds.clear();
        PlaySoundFile(c.name, c.mode);
        if (!c.plays) {
            EXPECT_TRUE(Seen().sounds.empty()) << c.mode;
            continue;
        }
        ASSERT_EQ(Seen().sounds.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(Seen().sounds[0].path, c.path);
        EXPECT_EQ(Seen().sounds[0].wait, c.wait);
    }
}

TEST_F(SoundTest, WithoutADataDriveWordSoundsPlayFromTheRootOfDriveC) {
    Module().WordSoundFolder = QStringLiteral("\\A_Oakmere\\ABCSound\\");
    PlaySoundFile(QStringLiteral("book"), SoundWordWait);
    ASSERT_EQ(Seen().sounds.size(), 1u);
    EXPECT_EQ(Seen().sounds[0].path, inst->drive('C') + QStringLiteral("/A_Oakmere/ABCSound/book"));
}

TEST(LetterFilters, KeepOnlyTheirLettersAndLowerCaseTheCallersText) {
    struct Case {
        QString in;
        QString letters;
        QString lettersDigits;
        QString lowered;
    } cases[] = {
        {QStringLiteral("Don't!"), QStringLiteral("dont"), QStringLiteral("don't"), QStringLiteral("don't!")},
        {QStringLiteral("B2B"), QStringLiteral("bb"), QStringLiteral("b2b"), QStringLiteral("b2b")},
        {QStringLiteral("Hello World"), QStringLiteral("helloworld"), QStringLiteral("helloworld"), QStringLiteral("hello world")},
        {QStringLiteral("café"), QStringLiteral("caf"), QStringLiteral("caf"), QStringLiteral("café")},
        {QStringLiteral("10"), QString(), QStringLiteral("10"), QStringLiteral("10")},
        {QStringLiteral("At 10:30."), QStringLiteral("at"), QStringLiteral("at1030"), QStringLiteral("at 10:30.")},
        {QStringLiteral("한국어"), QString(), QString(), QStringLiteral("한국어")},
        {QString(), QString(), QString(), QString()},
        {QStringLiteral("ÉCOLE"), QStringLiteral("cole"), QStringLiteral("cole"), QStringLiteral("école")},
    };
    for (const Case& c : cases) {
        QString a = c.in, b = c.in;
        EXPECT_EQ(KeepLetters(a), c.letters) << c.in.toStdString();
        EXPECT_EQ(KeepLettersDigits(b), c.lettersDigits) << c.in.toStdString();
        EXPECT_EQ(a, c.lowered);
        EXPECT_EQ(b, c.lowered);
    }
}

} // namespace
