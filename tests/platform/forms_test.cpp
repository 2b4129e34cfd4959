/*
 * Drives the form layer through the test harness: forms are shown modeless or modal, clicked with
 * QTest, and the event loop is pumped so queued hand-overs, unloads and timers run. ChainPage
 * shares the file-level g_chain record and its static current pointer with the hand-over test,
 * which must reset both before the first page loads. The other tests check event routing, the end
 * of the program inside a modal loop, fatal errors, timer ticks and twip-to-pixel rounding through
 * what the harness records in Seen() and FormsShown().
 */
#include "harness/harness.h"
#include "platform/forms.h"
#include "platform/program.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdint>

using harness::Seen;

namespace {

// Resident memory in KiB, or 0 where it cannot be read.
long ResidentKiB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    // The second field of statm is resident pages; multiplying by 4 takes each page as 4 KiB.
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

// Filled in by ChainPage::Load on each load: how many pages loaded, the most forms alive at one
// load, and the lowest and highest stack address seen there.
struct ChainStats {
    int made = 0;
    int maxLive = 0;
    std::uintptr_t minStack = UINTPTR_MAX;
    std::uintptr_t maxStack = 0;
};
ChainStats g_chain;

// A page whose button unloads it and hands over to the next page, as every page does.
class ChainPage : public plat::Form {
public:
    explicit ChainPage(int left) : plat::Form(QStringLiteral("frmChain"), 3000, 2000), left_(left) {
        next = new plat::PictureBox(this, {10, 10, 50, 30});
        // Each page swaps itself for one with one fewer left, so a page built with 10000 yields
        // 10001 loads, ending with the page built with 0.
        next->Click = [this] {
            Unload();
            if (left_ > 0) plat::HandOver([n = left_ - 1] { return new ChainPage(n); });
        };
    }
    void Load() override {
        // The address of this local marks how deep in the stack Load runs.
        int here = 0;
        const auto at = reinterpret_cast<std::uintptr_t>(&here);
        g_chain.minStack = std::min(g_chain.minStack, at);
        g_chain.maxStack = std::max(g_chain.maxStack, at);
        g_chain.maxLive = std::max(g_chain.maxLive, plat::Form::LiveCount());
        ++g_chain.made;
        current = this;
    }
    plat::PictureBox* next = nullptr;
    static inline ChainPage* current = nullptr;

private:
    int left_;
};

class FormsTest : public harness::ProgramTest {};

TEST_F(FormsTest, TenThousandHandOversKeepStackFormsAndMemoryFlat) {
    g_chain = {};
    constexpr int kPages = 10000;
    plat::ShowModeless(new ChainPage(kPages));
    long rssAt1000 = 0;
    for (int i = 0; i < kPages; ++i) {
        ASSERT_NE(ChainPage::current, nullptr);
        ChainPage* page = ChainPage::current;
        // Cleared before the click, so the next ASSERT_NE fails if the pump did not load a new
        // page.
        ChainPage::current = nullptr;
        QTest::mouseClick(page->next, Qt::LeftButton);
        harness::Pump();
        if (i == 1000) rssAt1000 = ResidentKiB();
    }
    EXPECT_EQ(g_chain.made, kPages + 1);
    // Two leaves room for the page just unloaded to still be counted when its successor loads.
    EXPECT_LE(g_chain.maxLive, 2);
    // Every page is loaded from the same depth: a nested show would go deeper each time.
    EXPECT_LT(g_chain.maxStack - g_chain.minStack, 64u * 1024u);
    harness::Pump();
    // Pumped again so that the page unloaded by the last click is gone and only the page built
    // with 0 remains.
    EXPECT_EQ(plat::Form::LiveCount(), 1); // the last page
#if defined(__SANITIZE_ADDRESS__)
    (void)rssAt1000; // the sanitizer keeps freed memory in quarantine
#else
    // Freed forms are not kept: 9,000 more pages cost no more than a few MiB.
    if (rssAt1000 > 0) {
        // Measured against the reading at page 1000, so start-up allocations do not count.
        EXPECT_LT(ResidentKiB() - rssAt1000, 8 * 1024);
    }
#endif
}

class Probe : public plat::Form {
public:
    Probe() : plat::Form(QStringLiteral("frmProbe"), 4500, 3000) {
        label = new plat::Label(this, {10, 10, 100, 20}, QStringLiteral("label"));
        label->MouseMove = [this](const plat::MouseArgs&) { ++labelMoves; };
        MouseMove = [this](const plat::MouseArgs&) { ++formMoves; };
        box = new plat::TextBox(this, {10, 50, 100, 20});
        box->SetLocked(true);
        box->KeyDown = [this](int& code, int) { keys.push_back(code); };
        box->Change = [this] { ++changes; };
    }
    plat::Label* label;
    plat::TextBox* box;
    int labelMoves = 0, formMoves = 0, changes = 0;
    std::vector<int> keys;
};

TEST_F(FormsTest, PointerOverALabelNeverReachesTheForm) {
    auto* f = new Probe();
    plat::ShowModeless(f);
    QTest::mouseMove(f->label, QPoint(5, 5));
    // A move event is also sent straight to the label, so at least one label move is counted
    // however the simulated cursor move is delivered.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(f->label, &move);
    EXPECT_GE(f->labelMoves, 1);
    EXPECT_EQ(f->formMoves, 0);
    QMouseEvent formMove(QEvent::MouseMove, QPointF(200, 150), QPointF(), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    // A move sent to the form itself must still reach the form's own handler.
    QCoreApplication::sendEvent(f, &formMove);
    EXPECT_EQ(f->formMoves, 1);
    f->Unload();
}

TEST_F(FormsTest, LockedTextBoxTakesKeysAndCodeChangesFireChange) {
    auto* f = new Probe();
    plat::ShowModeless(f);
    f->box->SetFocus();
    QTest::keyClick(f->box, Qt::Key_Return);
    QTest::keyClick(f->box, Qt::Key_A);
    EXPECT_EQ(f->keys, (std::vector<int>{plat::key::Return, 'A'}));
    // The key handler still saw both keys, but the locked box keeps its text empty.
    EXPECT_EQ(f->box->Text(), QString()); // locked: nothing typed in
    f->box->SetText(QStringLiteral("word"));
    // Setting the text from code fires Change exactly once.
    EXPECT_EQ(f->changes, 1);
    f->Unload();
}

TEST_F(FormsTest, ModalShowReturnsWhenTheFormUnloads) {
    auto* f = new Probe();
    // Queued before ShowModal, so it runs inside the modal loop and lets ShowModal return.
    QTimer::singleShot(0, f, [f] { f->Unload(); });
    plat::ShowModal(f);
    EXPECT_EQ(harness::FormsShown(), QStringList{QStringLiteral("frmProbe")});
    ASSERT_EQ(Seen().forms.size(), 1u);
    EXPECT_TRUE(Seen().forms[0].modal);
}

TEST_F(FormsTest, EndingInsideAModalFormStopsTheCallerToo) {
    bool after = false;
    // EndProgram inside the modal form must unwind out of ShowModal, so the line setting after
    // never runs and the status is the code passed to EndProgram.
    const int status = plat::RunGuarded([&] {
        auto* f = new Probe();
        f->label->Click = [] { plat::EndProgram(0); };
        QTimer::singleShot(0, f, [f] { QTest::mouseClick(f->label, Qt::LeftButton); });
        plat::ShowModal(f);
        after = true;
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(after);
    EXPECT_EQ(Seen().ends, std::vector<int>{0});
}

TEST_F(FormsTest, HandOversAfterTheEndAreDropped) {
    plat::RunGuarded([] { plat::EndProgram(0); });
    // The program has already ended, so this factory's form must never be shown.
    plat::HandOver([] { return static_cast<plat::Form*>(new Probe()); });
    harness::Pump();
    EXPECT_TRUE(harness::FormsShown().isEmpty());
}

TEST_F(FormsTest, FatalNamesTheFailureAndTheFileAndEndsNonZero) {
    // Fatal must end the run with status 1 after one critical message box naming both the failure
    // and the file.
    const int status = plat::RunGuarded(
        [] { plat::Fatal(QStringLiteral("The table is missing."), QStringLiteral("C:\\x.mdb")); });
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Critical);
    EXPECT_TRUE(Seen().boxes[0].text.contains(QStringLiteral("The table is missing.")));
    EXPECT_TRUE(Seen().boxes[0].text.contains(QStringLiteral("C:\\x.mdb")));
    EXPECT_EQ(Seen().boxes[0].title, QStringLiteral("Parlino 1"));
}

TEST_F(FormsTest, MissingPictureIsFatal) {
    const int status =
        plat::RunGuarded([] { plat::LoadPicture(QStringLiteral("C:\\nowhere\\pic1.jpg")); });
    EXPECT_EQ(status, 1);
}

TEST_F(FormsTest, TimerTicksFromTheEventLoop) {
    auto* f = new Probe();
    int ticks = 0;
    auto* t = new plat::Timer(f, 1, true);
    t->Tick = [&] {
        ++ticks;
        // Disabling on the second tick means the extra 20 ms pump afterwards would catch a third
        // tick.
        if (ticks == 2) t->SetEnabled(false);
    };
    EXPECT_EQ(ticks, 0);
    // A loaded machine may hold the loop back for a while: wait for the ticks, not a time.
    for (int i = 0; i < 400 && ticks < 2; ++i) harness::Pump(5);
    harness::Pump(20);
    EXPECT_EQ(ticks, 2);
    // The form was never shown, so it is deleted directly.
    delete f;
}

TEST(Twips, PixelsAreTwipsOverFifteenRounded) {
    // Rounded to nearest: 14895/15 is exactly 993, 7/15 ≈ 0.47 rounds to 0, and 8/15 ≈ 0.53 rounds
    // to 1.
    EXPECT_EQ(plat::Px(14895), 993);
    EXPECT_EQ(plat::Px(10770), 718);
    EXPECT_EQ(plat::Px(7), 0);
    EXPECT_EQ(plat::Px(8), 1);
}

} // namespace
