/*
 * Checks the platform layer against a program install that the harness lays out in host folders.
 * The ProgramTest fixture supplies `inst`, whose drive(), program() and root() give those folders.
 * Each test writes files there first, then calls plat functions that must find them through
 * Windows-style paths, ignoring letter case. Other checks cover settings read and saved by section
 * and key, rounding of halves to even, and a seeded random generator that repeats.
 */
#include "harness/harness.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <QDir>

namespace {

// The fixture adds nothing of its own; each test relies on the harness's `inst` being ready before
// its body runs.
class PathsTest : public harness::ProgramTest {};

TEST_F(PathsTest, ProgramPathsMapToTheDrivesWithoutRegardToCase) {
    // Each file is written in one letter case and looked up in others, so a match shows the lookup
    // ignores case even on a host whose file system does not.
    inst->WriteFile(inst->drive('C') + QStringLiteral("/A_Oakmere/Main/contestbegin.wav"), "x");
    inst->WriteFile(inst->drive('E') + QStringLiteral("/Data/Lesson_7.WMV"), "x");
    inst->WriteFile(inst->program() + QStringLiteral("/button/next1.jpg"), "x");
    struct Case {
        QString path;
        QString host;
    } cases[] = {
        {QStringLiteral("C:\\A_Oakmere\\Main\\Contestbegin.wav"),
         inst->drive('C') + QStringLiteral("/A_Oakmere/Main/contestbegin.wav")},
        {QStringLiteral("c:\\a_oakmere\\main\\CONTESTBEGIN.WAV"),
         inst->drive('C') + QStringLiteral("/A_Oakmere/Main/contestbegin.wav")},
        // No drive: drive C:.
        {QStringLiteral("\\A_Oakmere\\Main\\contestbegin.wav"),
         inst->drive('C') + QStringLiteral("/A_Oakmere/Main/contestbegin.wav")},
        {QStringLiteral("e:\\data\\lesson_7.wmv"), inst->drive('E') + QStringLiteral("/Data/Lesson_7.WMV")},
        // A host program folder joined with a backslash.
        {inst->program() + QStringLiteral("\\Button\\NEXT1.jpg"),
         inst->program() + QStringLiteral("/button/next1.jpg")},
        // What does not exist stays as written.
        {QStringLiteral("D:\\A_Oakmere\\none.wav"), inst->drive('D') + QStringLiteral("/A_Oakmere/none.wav")},
    };
    // The expected host path keeps the case stored on disk, not the case asked for; the asked path
    // is printed when a case fails.
    for (const Case& c : cases) EXPECT_EQ(plat::HostPath(c.path), c.host) << c.path.toStdString();
    // The file holds the single byte "x", so its length is 1, found through a path in yet another
    // case.
    EXPECT_EQ(plat::FileLength(QStringLiteral("C:\\A_OAKMERE\\main\\contestbegin.wav")), 1);
    // -1 is the answer for a path with nothing behind it, here on a drive where nothing was
    // written.
    EXPECT_EQ(plat::FileLength(QStringLiteral("H:\\nothing")), -1);
    // A folder is not a file.
    EXPECT_EQ(plat::FileLength(QStringLiteral("C:\\A_Oakmere")), -1);
}

TEST_F(PathsTest, SettingsReadBySectionAndKeyWithEmptyDefault) {
    // UserID appears in two sections, so reading it from the wrong one gives "wrong"; "UserID =
    // kim01" also needs the spaces around "=" trimmed.
    inst->WriteFile(inst->root() + QStringLiteral("/settings.ini"),
                    "[Other]\nUserID=wrong\n\n[General Information]\nUserID = kim01\n"
                    "Name=김민지\nTeacher=teacher\n");
    const QString app = QStringLiteral("Oakmere"), sec = QStringLiteral("General Information");
    EXPECT_EQ(plat::GetSetting(app, sec, QStringLiteral("UserID")), QStringLiteral("kim01"));
    EXPECT_EQ(plat::GetSetting(app, sec, QStringLiteral("Name")), QStringLiteral("김민지"));
    EXPECT_EQ(plat::GetSetting(app, sec, QStringLiteral("Teacher")), QStringLiteral("teacher"));
    // A key that is absent yields an empty string, not an error.
    EXPECT_EQ(plat::GetSetting(app, sec, QStringLiteral("Missing")), QString());
    // One save replaces an existing key and one adds a new key; both must read back straight away.
    ASSERT_TRUE(plat::SaveSetting(app, sec, QStringLiteral("Name"), QStringLiteral("Lee")));
    ASSERT_TRUE(plat::SaveSetting(app, sec, QStringLiteral("AuthoringFolder"), QStringLiteral("D:\\W")));
    EXPECT_EQ(plat::GetSetting(app, sec, QStringLiteral("Name")), QStringLiteral("Lee"));
    EXPECT_EQ(plat::GetSetting(app, sec, QStringLiteral("AuthoringFolder")), QStringLiteral("D:\\W"));
    // The other section keeps its value after saves to "General Information".
    EXPECT_EQ(plat::GetSetting(app, QStringLiteral("Other"), QStringLiteral("UserID")), QStringLiteral("wrong"));
}

TEST(RunTime, RoundHalfEven) {
    struct Case {
        double v;
        long long r;
    } cases[] = {{72.5, 72}, {73.5, 74}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {66.666, 67}, {42.4, 42}};
    for (const Case& c : cases) EXPECT_EQ(plat::RoundHalfEven(c.v), c.r) << c.v;
}

TEST(RunTime, SeededGeneratorRepeatsAndStaysInRange) {
    plat::SeedRandom(7);
    std::vector<int> a, b;
    for (int i = 0; i < 50; ++i) a.push_back(plat::RandomInt(1, 5));
    // Seeding again with 7 must replay the same 50 draws.
    plat::SeedRandom(7);
    for (int i = 0; i < 50; ++i) b.push_back(plat::RandomInt(1, 5));
    EXPECT_EQ(a, b);
    // Both bounds passed to RandomInt can be drawn; no value falls outside 1 to 5.
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](int v) { return v >= 1 && v <= 5; }));
}

} // namespace
