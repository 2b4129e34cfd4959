#pragma once
// Forms and controls as the program's windows use them: frameless top-level forms laid out
// in pixels (layout twips / 15) with a background picture drawn unscaled, and controls with
// the events the forms handle (pointer move, click, keys, change, timer ticks).
//
// Every handler the program installs runs behind the event boundary (Invoke): when it ends
// the program, nothing after the end runs and no exception reaches Qt.

#include <QColor>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace plat {

constexpr int kTwips = 15;
// Layout twips to pixels, to the nearest pixel.
constexpr int Px(int twips) { return (twips * 2 + kTwips) / (2 * kTwips); }

// Runs a handler behind the event boundary: ProgramEnd stops it and ends the run.
void Invoke(const std::function<void()>& handler);

// Key codes as the forms test them.
namespace key {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Escape = 27, Space = 32, PageUp = 33,
              PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
              Delete = 46;
}
int KeyCodeFromQt(int qtKey);

struct MouseArgs {
    int button = 0; // 1 left, 2 right, 4 middle
    int shift = 0;  // 1 shift, 2 control, 4 alt
    int x = 0;
    int y = 0;
};

using MouseHandler = std::function<void(const MouseArgs&)>;
using Handler = std::function<void()>;

// A picture by program path ("C:\...\button\next1.jpg" or AppFolder + "interface\x.jpg").
// A missing or unreadable picture is fatal.
QPixmap LoadPicture(const QString& path);
// A cursor read from a .cur file, hot spot included; the arrow when it cannot be read.
QCursor LoadCursorFile(const QString& path);

// Placement in pixels.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};
// Placement given in layout twips.
inline Rect Tw(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

// The pointer events every control and form offer.
class PointerEvents {
public:
    MouseHandler MouseMove;
    MouseHandler MouseDown;
    MouseHandler MouseUp;
    Handler Click;
    Handler DblClick;

protected:
    void HandleMove(QWidget* w, QMouseEvent* e);
    void HandlePress(QMouseEvent* e);
    void HandleRelease(QWidget* w, QMouseEvent* e);
    void HandleDouble();

private:
    bool pressed_ = false;
};

void Place(QWidget* w, const Rect& r);
void SetFont(QWidget* w, const QString& family, double points, bool bold = false);

class PictureBox : public QWidget, public PointerEvents {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const Rect& r);
    void SetPicture(const QString& path); // fatal when missing
    // A picture kept with the form (drawn by it) rather than read from a file.
    void SetKeptPicture(const QPixmap& picture);
    void ClearPicture();
    const QString& PictureName() const { return pictureName_; }
    bool HasPicture() const { return !pixmap_.isNull(); }
    void SetStretch(bool s) { stretch_ = s; update(); }
    // A picture button takes the size of each picture it shows, so that the whole picture
    // shows and the area that reacts to the pointer is the picture's.
    void SetAutoSize(bool on);
    void SetHandCursor(bool on);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override { HandleMove(this, e); }
    void mousePressEvent(QMouseEvent* e) override { HandlePress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { HandleRelease(this, e); }
    void mouseDoubleClickEvent(QMouseEvent*) override { HandleDouble(); }

private:
    void Show(const QPixmap& picture);

    QPixmap pixmap_;
    QString pictureName_;
    bool stretch_ = false;
    bool autoSize_ = false;
};

enum class Align { Left, Center, Right };

class Label : public QLabel, public PointerEvents {
    Q_OBJECT
public:
    Label(QWidget* parent, const Rect& r, const QString& caption = QString());
    void SetCaption(const QString& c) { setText(c); }
    QString Caption() const { return text(); }
    void SetTransparent(bool t);
    void SetBackColor(const QColor& c);
    void SetForeColor(const QColor& c);
    void SetAlign(Align a);
    void SetAutoSize(bool on);

protected:
    void mouseMoveEvent(QMouseEvent* e) override { HandleMove(this, e); }
    void mousePressEvent(QMouseEvent* e) override { HandlePress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { HandleRelease(this, e); }
    void mouseDoubleClickEvent(QMouseEvent*) override { HandleDouble(); }

private:
    void Refresh();
    QColor back_ = Qt::transparent;
    QColor fore_ = Qt::black;
    bool transparent_ = true;
};

// A one-line text box. Locked is read-only but still takes focus and keys.
class TextBox : public QLineEdit, public PointerEvents {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const Rect& r);
    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
    void SetLocked(bool on) { setReadOnly(on); }
    bool Locked() const { return isReadOnly(); }
    void SetForeColor(const QColor& c);
    void SetBackColor(const QColor& c);
    void SetBorder(bool on);
    void SetAlign(Align a);
    void SelectAll() { selectAll(); }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    // KeyDown may set the code to 0 to swallow the key; KeyPress may change or zero the
    // character.
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyAscii)> KeyPress;
    Handler Change; // also for changes made by code
    Handler GotFocus;
    Handler LostFocus;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Repaint();
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    bool border_ = true;
};

// A multi-line text box (explanations).
class MemoBox : public QPlainTextEdit, public PointerEvents {
    Q_OBJECT
public:
    MemoBox(QWidget* parent, const Rect& r);
    QString Text() const { return toPlainText(); }
    void SetText(const QString& t) { setPlainText(t); }
    void SetLocked(bool on) { setReadOnly(on); }
    void SetBorder(bool on);
    void SetColors(const QColor& fore, const QColor& back);
    Handler Change;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
};

class CommandButton : public QPushButton, public PointerEvents {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const Rect& r, const QString& caption);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
};

class ComboBox : public QComboBox, public PointerEvents {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const Rect& r);
    void AddItem(const QString& t) { addItem(t); }
    int ListCount() const { return count(); }
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int i) { setCurrentIndex(i); }
    QString Text() const { return currentText(); }
};

class ListBox : public QListWidget, public PointerEvents {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const Rect& r);
    void AddItem(const QString& t) { addItem(t); }
    int ListCount() const { return count(); }
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int i) { setCurrentRow(i); }
    QString List(int i) const;
};

class Line : public QWidget {
    Q_OBJECT
public:
    // End points in pixels, relative to the parent.
    Line(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& color, int width = 1);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint a_, b_;
    QColor color_;
    int width_;
};

// A timer with one tick handler; it ticks only while the event loop is idle and no handler is
// held (HandlerHold).
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent, int intervalMs = 0, bool enabled = false);
    void SetInterval(int ms);
    int Interval() const { return timer_.interval(); }
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }
    Handler Tick;

private:
    void TimedOut();
    void RunHeldTick();
    friend class HandlerHold;

    QTimer timer_;
    bool enabled_ = false;
    bool dueWhileHeld_ = false;
};

// While one lives, no handler of the program runs from the event loop: timers do not tick
// and deferred hand-overs wait, as a sound the program waits for holds the handler that plays
// it and every window. A timer that fell due meanwhile ticks once after the hold, and the
// hand-overs follow, each after the holding handler has returned.
class HandlerHold {
public:
    HandlerHold();
    ~HandlerHold();
    HandlerHold(const HandlerHold&) = delete;
    HandlerHold& operator=(const HandlerHold&) = delete;
};
bool HandlersHeld();

enum class FormStyle { Borderless, TitleBar, Backdrop };

// A form of the program. The constructor lays it out; Load() is its load step, run by the
// show functions before it appears. A form shown again is a new instance: it starts from its
// layout. Unload() hides it, ends its show, stops its timers and frees it once its handler has
// returned.
//
// Input (pointer moves, clicks, keys, the wheel) reaches a form and its controls only from
// the end of its load step until it starts to unload; before and after, it is dropped, so no
// handler runs on data that is not there yet or has already been closed. A form is shown only
// once Load() has run; one that loads its data after it is shown (from a one-shot timer) calls
// LoadStepPending() in Load() and LoadStepDone() once its data is in.
class Form : public QWidget, public PointerEvents {
    Q_OBJECT
public:
    Form(const QString& name, int widthTwips, int heightTwips,
         FormStyle style = FormStyle::Borderless);
    ~Form() override;

    const QString& Name() const { return name_; }
    void SetBackgroundPicture(const QString& path);
    void SetBackColor(const QColor& c);
    void SetCaption(const QString& c) { setWindowTitle(c); }
    void CenterOnScreen();

    virtual void Load() {}
    void Unload();
    bool IsUnloaded() const { return unloaded_; }

    void LoadStepPending() { loadPending_ = true; }
    void LoadStepDone() { loadPending_ = false; }
    bool TakesInput() const { return !loadPending_ && !unloaded_; }

    // Forms not yet unloaded.
    static int LiveCount();

protected:
    // Runs when the form unloads (closing its data).
    virtual void Unloading() {}
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override { HandleMove(this, e); }
    void mousePressEvent(QMouseEvent* e) override { HandlePress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { HandleRelease(this, e); }
    void closeEvent(QCloseEvent* e) override;

signals:
    void unloaded();

private:
    QString name_;
    QPixmap background_;
    bool loadPending_ = false;
    bool unloaded_ = false;
};

// Who watches forms appear and go (the test harness records them).
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void Shown(Form& form, bool modal) = 0;
    virtual void Unloaded(Form& form) = 0;
};
void SetFormObserver(FormObserver* observer);

// Loads and shows a form that stays open beside the others (the backdrop, the splash).
void ShowModeless(Form* form);

// Loads and shows a form modally and returns when it has unloaded: for the places where the
// program waits for a form and goes on after it.
void ShowModal(Form* form);

// A modal show from a handler whose form has just unloaded, with nothing left to do after:
// the show is deferred until the handler has returned, so a chain of pages never nests and
// stack, live forms and memory stay flat.
void HandOver(std::function<Form*()> make);
template <class F> void HandOverTo() {
    HandOver([] { return static_cast<Form*>(new F()); });
}
// Runs the deferred hand-overs now (the event loop does it by itself).
void RunPendingHandOvers();
bool HandOverPending();

// Unloads every form (a test's clean slate).
void UnloadAllForms();

} // namespace plat
