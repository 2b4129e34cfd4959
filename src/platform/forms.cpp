/*
 * Wraps Qt widgets so that the program's handlers run through `Invoke`, which turns a `ProgramEnd`
 * into the end of the run instead of letting it reach Qt. Controls turn Qt mouse and key events
 * into `MouseArgs`, key codes and callback calls. Timers check a global hold count and owe one
 * tick while handlers are held; releasing the last `HandlerHold` posts those ticks and any waiting
 * hand-overs. A form goes through construction, `LoadForm`, `Present`, and then either a nested
 * event loop (`ShowModal`) or the main loop, until `Unload`. An application-wide event filter
 * drops input to forms that do not take it. Hand-overs wait in a global queue and run one per
 * event-loop turn.
 */
#include "platform/forms.h"

#include "platform/paths.h"
#include "platform/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>

#include <deque>

namespace plat {

void Invoke(const std::function<void()>& handler) {
    // An empty handler, or one invoked while the program is ending, does nothing. Only
    // `ProgramEnd` is caught here; any other exception passes on.
    if (!handler || ProgramEnding()) return;
    try {
        handler();
    } catch (const ProgramEnd& e) {
        detail::BeginEnd(e.status);
    }
}

int KeyCodeFromQt(int k) {
    // In Qt, the codes for A–Z and 0–9 are their ASCII values, so letters and digits pass through
    // unchanged.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k; // same codes as the letters
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    // Function keys are numbered from 112: F1 gives 112 and F5 gives 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return key::Back;
    case Qt::Key_Tab: return key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Return;
    case Qt::Key_Shift: return key::Shift;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Space: return key::Space;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Delete: return key::Delete;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    // Unmapped keys give 0, which `TextBox::keyPressEvent` treats as no key code for `KeyDown`.
    default: return 0;
    }
}

namespace {

MouseArgs ArgsOf(QMouseEvent* e) {
    MouseArgs a;
    // On a release, `buttons()` no longer includes the released button, so adding `button()` makes
    // `MouseUp` report it.
    const auto b = e->buttons() | e->button();
    if (b & Qt::LeftButton) a.button |= 1;
    if (b & Qt::RightButton) a.button |= 2;
    if (b & Qt::MiddleButton) a.button |= 4;
    const auto m = e->modifiers();
    if (m & Qt::ShiftModifier) a.shift |= 1;
    if (m & Qt::ControlModifier) a.shift |= 2;
    if (m & Qt::AltModifier) a.shift |= 4;
    a.x = qRound(e->position().x());
    a.y = qRound(e->position().y());
    return a;
}

quint16 U16(const QByteArray& b, int at) {
    // Reads a little-endian 16-bit value; bytes 0x02 0x00 give 2. The caller has checked that `at
    // + 1` is in range.
    return quint16(quint8(b[at])) | quint16(quint8(b[at + 1])) << 8;
}

} // namespace

void PointerEvents::HandleMove(QWidget*, QMouseEvent* e) {
    // The event is accepted so it does not propagate to the parent widget.
    e->accept();
    if (MouseMove) {
        const MouseArgs a = ArgsOf(e);
        Invoke([&] { MouseMove(a); });
    }
}

void PointerEvents::HandlePress(QMouseEvent* e) {
    e->accept();
    // Only a left press arms a click; any other press disarms it.
    pressed_ = e->button() == Qt::LeftButton;
    if (MouseDown) {
        const MouseArgs a = ArgsOf(e);
        Invoke([&] { MouseDown(a); });
    }
}

void PointerEvents::HandleRelease(QWidget* w, QMouseEvent* e) {
    e->accept();
    // A click needs a left press and a left release, with the release inside the widget, so
    // dragging out before letting go cancels it.
    const bool click = pressed_ && e->button() == Qt::LeftButton &&
                       w->rect().contains(e->position().toPoint());
    pressed_ = false;
    if (MouseUp) {
        const MouseArgs a = ArgsOf(e);
        Invoke([&] { MouseUp(a); });
    }
    // `Click` runs after `MouseUp`.
    if (click && Click) Invoke(Click);
}

void PointerEvents::HandleDouble() {
    if (DblClick) Invoke(DblClick);
}

QPixmap LoadPicture(const QString& path) {
    const QString host = HostPath(path);
    QPixmap pm;
    // Pictures are cached by host path; since the cache can evict entries, a later call may read
    // the file again.
    if (QPixmapCache::find(host, &pm)) return pm;
    if (!pm.load(host)) Fatal(QStringLiteral("The picture cannot be found or read."), path);
    QPixmapCache::insert(host, pm);
    return pm;
}

QCursor LoadCursorFile(const QString& path) {
    QFile f(HostPath(path));
    if (!f.open(QIODevice::ReadOnly)) return QCursor(Qt::ArrowCursor);
    const QByteArray data = f.readAll();
    // ICONDIR (type 2 = cursor), then the first entry; its planes and bit count fields hold
    // the hot spot.
    if (data.size() < 22 || U16(data, 2) != 2 || U16(data, 4) < 1)
        return QCursor(Qt::ArrowCursor);
    const int hotX = U16(data, 10);
    const int hotY = U16(data, 12);
    QImage img;
    // The CUR image reader is tried first, then the ICO reader; if both fail, the arrow cursor is
    // returned.
    if (!img.loadFromData(data, "CUR") && !img.loadFromData(data, "ICO"))
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(img), hotX, hotY);
}

void Place(QWidget* w, const Rect& r) { w->setGeometry(r.left, r.top, r.width, r.height); }

void SetFont(QWidget* w, const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

// ---- PictureBox

PictureBox::PictureBox(QWidget* parent, const Rect& r) : QWidget(parent) {
    Place(this, r);
    // Without tracking, Qt delivers move events only while a button is held; with it, `MouseMove`
    // fires on hover too.
    setMouseTracking(true);
}

void PictureBox::SetPicture(const QString& path) {
    Show(LoadPicture(path));
    pictureName_ = path;
}

void PictureBox::SetKeptPicture(const QPixmap& picture) {
    Show(picture);
    // A kept picture has no file name, so `PictureName()` returns empty.
    pictureName_.clear();
}

void PictureBox::Show(const QPixmap& picture) {
    pixmap_ = picture;
    // The widget takes the picture's device-independent size, so a high-DPI pixmap keeps its
    // logical size.
    if (autoSize_ && !pixmap_.isNull()) resize(pixmap_.deviceIndependentSize().toSize());
    update();
}

void PictureBox::SetAutoSize(bool on) {
    autoSize_ = on;
    // Turning auto-size off leaves the current size unchanged.
    if (on && !pixmap_.isNull()) resize(pixmap_.deviceIndependentSize().toSize());
}

void PictureBox::ClearPicture() {
    pixmap_ = QPixmap();
    pictureName_.clear();
    update();
}

void PictureBox::SetHandCursor(bool on) {
    if (on) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) return;
    QPainter p(this);
    // When stretched, the picture is scaled to the widget; otherwise it is drawn unscaled from the
    // top-left corner and clipped.
    if (stretch_) p.drawPixmap(rect(), pixmap_);
    else p.drawPixmap(0, 0, pixmap_);
}

// ---- Label

Label::Label(QWidget* parent, const Rect& r, const QString& caption) : QLabel(caption, parent) {
    Place(this, r);
    setMouseTracking(true);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Refresh();
}

void Label::SetTransparent(bool t) {
    transparent_ = t;
    Refresh();
}
void Label::SetBackColor(const QColor& c) {
    back_ = c;
    // Setting a back colour makes the label opaque.
    transparent_ = false;
    Refresh();
}
void Label::SetForeColor(const QColor& c) {
    fore_ = c;
    Refresh();
}
void Label::SetAlign(Align a) {
    const Qt::Alignment h = a == Align::Left     ? Qt::AlignLeft
                            : a == Align::Center ? Qt::AlignHCenter
                                                 : Qt::AlignRight;
    // Vertical alignment always stays at the top.
    setAlignment(h | Qt::AlignTop);
}
void Label::SetAutoSize(bool on) {
    // Passing false does nothing: it neither turns word wrap back on nor restores the size.
    if (!on) return;
    setWordWrap(false);
    adjustSize();
}
void Label::Refresh() {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, fore_);
    pal.setColor(QPalette::Window, back_);
    setPalette(pal);
    // The Window colour is painted only when the label is not transparent.
    setAutoFillBackground(!transparent_);
}

// ---- TextBox

TextBox::TextBox(QWidget* parent, const Rect& r) : QLineEdit(parent) {
    Place(this, r);
    setMouseTracking(true);
    // `textChanged` also fires on `setText`, so `Change` runs for changes made by code too.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (Change) Invoke(Change);
    });
    Repaint();
}

void TextBox::SetForeColor(const QColor& c) {
    fore_ = c;
    Repaint();
}
void TextBox::SetBackColor(const QColor& c) {
    back_ = c;
    Repaint();
}
void TextBox::SetBorder(bool on) {
    border_ = on;
    Repaint();
}
void TextBox::SetAlign(Align a) {
    setAlignment(a == Align::Left ? Qt::AlignLeft : a == Align::Center ? Qt::AlignHCenter
                                                                       : Qt::AlignRight);
}
void TextBox::Repaint() {
    // The style sheet is rebuilt from all three fields each time, which is why every setter calls
    // this.
    setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: %2; border: %3; "
                                 "padding: 0 2px; }")
                      .arg(fore_.name(), back_.name(),
                           border_ ? QStringLiteral("1px solid #7a7a7a")
                                   : QStringLiteral("none")));
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    int code = KeyCodeFromQt(e->key());
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    // `KeyDown` gets the mapped code by reference; a handler that zeroes it swallows the key
    // before `KeyPress` sees it.
    if (KeyDown && code != 0) {
        Invoke([&] { KeyDown(code, shift); });
        if (code == 0 || ProgramEnding()) return;
    }
    int ascii = 0;
    // Return and Backspace get fixed character codes whatever text the event carries.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ascii = key::Return;
    else if (e->key() == Qt::Key_Backspace) ascii = key::Back;
    else if (!e->text().isEmpty()) ascii = e->text().at(0).unicode();
    if (KeyPress && ascii != 0) {
        const int before = ascii;
        Invoke([&] { KeyPress(ascii); });
        if (ascii == 0 || ProgramEnding()) return;
        // A replacement character is inserted in place of Qt's own handling; for example, changing
        // 97 to 65 inserts "A". A replacement below 32 falls through to Qt's handling of the
        // original key.
        if (ascii != before && ascii >= 32) {
            // In a locked box, a replaced character is still swallowed, but nothing is inserted.
            if (!isReadOnly()) insert(QString(QChar(ascii)));
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::focusInEvent(QFocusEvent* e) {
    // The base class runs first, so the focus state is already updated when the handler runs.
    QLineEdit::focusInEvent(e);
    if (GotFocus) Invoke(GotFocus);
}
void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (LostFocus) Invoke(LostFocus);
}
void TextBox::mouseMoveEvent(QMouseEvent* e) {
    QLineEdit::mouseMoveEvent(e);
    HandleMove(this, e);
}
void TextBox::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    HandlePress(e);
}
void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    HandleRelease(this, e);
}

// ---- MemoBox

MemoBox::MemoBox(QWidget* parent, const Rect& r) : QPlainTextEdit(parent) {
    Place(this, r);
    setMouseTracking(true);
    // A plain text edit receives mouse input through its viewport, so tracking must be on there
    // for `mouseMoveEvent` to see hover moves.
    viewport()->setMouseTracking(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (Change) Invoke(Change);
    });
}
void MemoBox::SetBorder(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }
void MemoBox::SetColors(const QColor& fore, const QColor& back) {
    setStyleSheet(QStringLiteral("QPlainTextEdit { color: %1; background: %2; }")
                      .arg(fore.name(), back.name()));
}
void MemoBox::mouseMoveEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseMoveEvent(e);
    HandleMove(this, e);
}

// ---- CommandButton, ComboBox, ListBox, Line

CommandButton::CommandButton(QWidget* parent, const Rect& r, const QString& caption)
    : QPushButton(caption, parent) {
    Place(this, r);
    setMouseTracking(true);
    // Clicks come from the `clicked` signal here, because this class does not route press and
    // release through `PointerEvents`.
    connect(this, &QPushButton::clicked, this, [this] {
        if (Click) Invoke(Click);
    });
}
void CommandButton::mouseMoveEvent(QMouseEvent* e) {
    QPushButton::mouseMoveEvent(e);
    HandleMove(this, e);
}

ComboBox::ComboBox(QWidget* parent, const Rect& r) : QComboBox(parent) {
    Place(this, r);
    // `activated` fires only on a choice made by the user, so `SetListIndex` does not trigger
    // `Click`.
    connect(this, &QComboBox::activated, this, [this] {
        if (Click) Invoke(Click);
    });
}

ListBox::ListBox(QWidget* parent, const Rect& r) : QListWidget(parent) {
    Place(this, r);
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (Click) Invoke(Click);
    });
}
QString ListBox::List(int i) const {
    const QListWidgetItem* it = item(i);
    // An out-of-range index gives an empty string.
    return it ? it->text() : QString();
}

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& color, int width)
    : QWidget(parent), color_(color), width_(width) {
    const int l = std::min(x1, x2), t = std::min(y1, y2);
    // The widget's box spans both end points plus the pen width. For (10,20)–(50,5) with width 2,
    // it is placed at (10,5) with size 42×17.
    setGeometry(l, t, std::abs(x2 - x1) + width, std::abs(y2 - y1) + width);
    a_ = QPoint(x1 - l, y1 - t);
    // End points become relative to the box: in the same example, a is (0,15) and b is (40,0).
    b_ = QPoint(x2 - l, y2 - t);
    // Clicks pass through the line to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, width_));
    p.drawLine(a_, b_);
}

// ---- Timer and the hold of handlers

namespace {
// Counts live `HandlerHold`s; holds may nest.
int g_holds = 0;
// Timers owing a tick, each listed once. The `QPointer` lets a timer deleted during the hold be
// skipped.
std::vector<QPointer<Timer>> g_heldTimers;
void ResumeHandOvers();
} // namespace

bool HandlersHeld() { return g_holds > 0; }

HandlerHold::HandlerHold() { ++g_holds; }

HandlerHold::~HandlerHold() {
    // Only the outermost hold, on release, resumes ticks and hand-overs.
    if (--g_holds > 0) return;
    // The holding handler is still running: what fell due waits until it has returned.
    if (!g_heldTimers.empty())
        QTimer::singleShot(0, qApp, [] {
            // The list is emptied before any tick runs, so a timer that falls due again during a
            // tick is queued afresh.
            auto due = std::move(g_heldTimers);
            g_heldTimers.clear();
            for (const QPointer<Timer>& t : due)
                if (t) t->RunHeldTick();
        });
    // Re-posts any hand-overs that waited during the hold.
    ResumeHandOvers();
}

Timer::Timer(QObject* parent, int intervalMs, bool enabled) : QObject(parent) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { TimedOut(); });
    SetEnabled(enabled);
}
void Timer::SetInterval(int ms) {
    timer_.setInterval(ms);
    // An interval of 0 disables the timer; setting a nonzero interval does not enable it again.
    if (ms == 0) SetEnabled(false);
}
void Timer::SetEnabled(bool on) {
    // A timer whose interval is 0 never starts, even when asked to.
    enabled_ = on && timer_.interval() > 0;
    // Any owed tick is dropped; the timer may remain in the held list, but `RunHeldTick` will then
    // return early.
    dueWhileHeld_ = false;
    if (enabled_) timer_.start();
    else timer_.stop();
}
void Timer::TimedOut() {
    // Stopping the `QTimer` keeps further timeouts from piling up during the hold.
    if (HandlersHeld()) {
        // One tick is owed, however long the hold lasts.
        timer_.stop();
        if (!dueWhileHeld_) g_heldTimers.emplace_back(this);
        dueWhileHeld_ = true;
        return;
    }
    if (Tick) Invoke(Tick);
}
void Timer::RunHeldTick() {
    // A timer disabled during the hold, or whose owed tick was cleared, does not tick.
    if (!dueWhileHeld_ || !enabled_) return;
    dueWhileHeld_ = false;
    // Restarting first makes the next interval count from now. `TimedOut` may find a new hold and
    // queue the timer again.
    timer_.start();
    TimedOut();
}

// ---- Forms and their shows

namespace {

// Counts forms constructed and not yet unloaded.
int g_live = 0;
FormObserver* g_observer = nullptr;
std::deque<std::function<Form*()>> g_handOvers;
// At most one run of `RunPendingHandOvers` is posted at a time.
bool g_handOverPosted = false;
// A stack of the nested modal loops, innermost last.
std::vector<QEventLoop*> g_modalLoops;

void QuitModalLoops() {
    // At the end of the program, every modal loop is quit and the waiting hand-overs are dropped.
    for (QEventLoop* l : g_modalLoops) l->quit();
    g_handOvers.clear();
}

bool RegisterEndHook() {
    detail::AtEnd(&QuitModalLoops);
    return true;
}
// Initialising this namespace-scope constant registers the end hook once, during static
// initialisation.
const bool g_hooked = RegisterEndHook();

void Present(Form* form, bool modal) {
    // Modality is set before `show()`, because Qt applies a change of modality to a window only
    // when it is shown.
    if (modal) form->setWindowModality(Qt::ApplicationModal);
    form->show();
    // The offscreen platform (tests) has no window stacking to ask for.
    static const bool stacking = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (stacking) {
        form->raise();
        form->activateWindow();
    }
    // The observer learns of a form only after it has been shown.
    if (g_observer) g_observer->Shown(*form, modal);
}

// Input reaches a form only while it takes it (see Form); everything else is dropped here, before
// any control or handler sees it.
class InputGate final : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            break;
        default:
            // Non-input events always pass through.
            return false;
        }
        // Objects that are not widgets pass through unfiltered.
        if (!target->isWidgetType()) return false;
        const auto* form = qobject_cast<const Form*>(static_cast<QWidget*>(target)->window());
        // Widgets whose window is not a `Form` pass; so does input to a form that takes it.
        if (!form || form->TakesInput()) return false;
        // Returning true stops delivery, both to the target and to its parents.
        e->accept(); // taken here: it goes to no parent either
        return true;
    }
};

void InstallInputGate() {
    static InputGate* gate = nullptr;
    // One gate per process, installed only once an application object exists.
    if (gate || !qApp) return;
    gate = new InputGate();
    qApp->installEventFilter(gate);
}

// Runs the form's load step; false when the load unloaded it or ended the program.
bool LoadForm(Form* form) {
    Invoke([form] { form->Load(); });
    // A load that ended the program also unloads the form, so it is never shown.
    if (ProgramEnding() && !form->IsUnloaded()) form->Unload();
    return !form->IsUnloaded();
}

} // namespace

Form::Form(const QString& name, int widthTwips, int heightTwips, FormStyle style)
    : QWidget(nullptr), name_(name) {
    (void)g_hooked;
    InstallInputGate();
    // Decremented once: by `Unload`, or by the destructor if `Unload` never ran.
    ++g_live;
    switch (style) {
    case FormStyle::Borderless:
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        break;
    case FormStyle::TitleBar:
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::CustomizeWindowHint);
        break;
    case FormStyle::Backdrop:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    }
    setObjectName(name);
    setMouseTracking(true);
    // Twips are rounded to pixels: 9000 gives 600 and 100 gives 7.
    setFixedSize(Px(widthTwips), Px(heightTwips));
    // Centring uses the fixed size just set.
    CenterOnScreen();
}

Form::~Form() {
    // An unloaded form was already uncounted by `Unload`.
    if (!unloaded_) --g_live;
}

int Form::LiveCount() { return g_live; }

void Form::SetBackgroundPicture(const QString& path) {
    background_ = LoadPicture(path);
    update();
}

void Form::SetBackColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Form::CenterOnScreen() {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect g = s->geometry();
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
}

void Form::Unload() {
    // Repeat calls do nothing, so unloading twice is harmless.
    if (unloaded_) return;
    unloaded_ = true;
    --g_live;
    // A tick already due must not run a handler of a form that has gone.
    for (Timer* t : findChildren<Timer*>())
        t->SetEnabled(false);
    // `Unloading` runs after the form is marked unloaded, so the input gate already drops its
    // input.
    Invoke([this] { Unloading(); });
    hide();
    if (g_observer) g_observer->Unloaded(*this);
    emit unloaded();
    // The form is freed once control is back in the event loop, not inside the handler that
    // unloaded it.
    deleteLater();
}

void Form::paintEvent(QPaintEvent*) {
    if (background_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

void Form::closeEvent(QCloseEvent* e) {
    // The close box of a titled form unloads it like its own exit button. A borderless form
    // has none: a close request from elsewhere (Alt+F4) would leave the learner before the
    // bare backdrop, so only the form's own buttons take it away.
    if (windowFlags() & Qt::FramelessWindowHint) {
        // Ignoring the event keeps the form open.
        e->ignore();
        return;
    }
    e->accept();
    Unload();
}

void SetFormObserver(FormObserver* observer) { g_observer = observer; }

void ShowModeless(Form* form) {
    if (!LoadForm(form)) return;
    Present(form, false);
}

void ShowModal(Form* form) {
    if (!LoadForm(form)) {
        // A load that ended the program stops the caller with `ProgramEnd{1}`; a load that only
        // unloaded the form returns quietly.
        if (ProgramEnding()) throw ProgramEnd{1};
        return;
    }
    QEventLoop loop;
    // Unloading the form quits the nested loop.
    QObject::connect(form, &Form::unloaded, &loop, &QEventLoop::quit);
    Present(form, true);
    // The loop is registered so `QuitModalLoops` can quit it, and popped once `exec` returns.
    g_modalLoops.push_back(&loop);
    // The loop is not entered if the form unloaded or the program started ending during `Present`;
    // otherwise nothing would quit it.
    if (!form->IsUnloaded() && !ProgramEnding()) loop.exec();
    g_modalLoops.pop_back();
    // The end of the program while the form was up stops the caller too.
    if (ProgramEnding()) throw ProgramEnd{0};
}

void HandOver(std::function<Form*()> make) {
    // Hand-overs asked for while the program is ending are dropped.
    if (ProgramEnding()) return;
    g_handOvers.push_back(std::move(make));
    if (!g_handOverPosted) {
        g_handOverPosted = true;
        QTimer::singleShot(0, qApp, [] { RunPendingHandOvers(); });
    }
}

void RunPendingHandOvers() {
    // The flag is cleared first, so a `HandOver` called inside `make` can post a new run.
    g_handOverPosted = false;
    // Held: the end of the hold posts them again.
    if (g_handOvers.empty() || ProgramEnding() || HandlersHeld()) return;
    // One at a time, back to the event loop in between, so that the forms already unloaded
    // are freed before the next one is made.
    auto make = std::move(g_handOvers.front());
    g_handOvers.pop_front();
    // The next run is posted before this one runs `make`, so the queue keeps draining one form per
    // event-loop turn.
    if (!g_handOvers.empty()) {
        g_handOverPosted = true;
        QTimer::singleShot(0, qApp, [] { RunPendingHandOvers(); });
    }
    Form* form = nullptr;
    // If `make` ends the program, `form` stays null and nothing is shown.
    Invoke([&] { form = make(); });
    // The form is modal but gets no nested loop, so control returns to the event loop.
    if (form && LoadForm(form)) Present(form, true);
}

bool HandOverPending() { return !g_handOvers.empty(); }

namespace {
void ResumeHandOvers() {
    // Posts a run only if something is waiting and no run is posted yet.
    if (g_handOvers.empty() || g_handOverPosted) return;
    g_handOverPosted = true;
    QTimer::singleShot(0, qApp, [] { RunPendingHandOvers(); });
}
} // namespace

void UnloadAllForms() {
    // The queue is cleared first, so no waiting hand-over shows a new form.
    g_handOvers.clear();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form*>(w); f && !f->IsUnloaded()) f->Unload();
    // Deferred deletes are flushed now, so the unloaded forms are freed before this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace plat
