/*
 * The driver for the tests of the program's main window. Each test opens the window in SetUp,
 * drives it with real mouse clicks and key presses on the Qt widgets that stand for the form's
 * controls, and reads widgets, grid cells and report lines back. Settle runs before and after most
 * actions, so pending events, the window's activation and its sync are done before the next step
 * looks at anything. A dialog is answered by a polling timer that must be set up before the menu
 * choice that opens it. A decimal separator changed by ReopenWithSeparator is put back in
 * TearDown.
 */
#include "window_driver.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "numerics/decimal_separator.h"
#include "numerics/number_text.h"
#include "qtview/program_window.h"
#include "ui/calculation_reset.h"
#include "ui/form1.h"

namespace tubalyx {

// Opens the window and makes it active, then settles so that the first action finds laid-out
// widgets.
void ProgramWindow::SetUp() {
    window_ = OpenMainWindow();
    QApplication::setActiveWindow(window_.get());
    Settle();
}

// The old window goes and the calculation state is reset before the separator changes, so the new
// window starts from its defaults with the new separator.
void ProgramWindow::ReopenWithSeparator(char separator) {
    window_.reset();
    ResetCalculationState();
    // Only the first reopening records the platform's separator; a later one would record the
    // test's own, and TearDown would restore that instead.
    if (!platformSeparator_) platformSeparator_ = DecimalSeparator();
    SetDecimalSeparator(separator);
    SetUp();
}

// Like ReopenWithSeparator, but it leaves no window active and does not settle.
void ProgramWindow::ReopenInactive() {
    window_.reset();
    ResetCalculationState();
    QApplication::setActiveWindow(nullptr);
    window_ = OpenMainWindow();
}

// The timer is a child of the window, so it goes with the window if it is never ended.
void ProgramWindow::AnswerNextDialog(std::function<void(QDialog&)> answer) {
    auto* timer = new QTimer(window_.get());
    QElapsedTimer waited;
    waited.start();
    // The dialog is answered from inside its own event loop: an answer given before its loop
    // runs would be lost, and the dialog would wait for ever. One that the answer leaves open,
    // or that never opens, fails the test after a minute instead of hanging it.
    const int outerLoops = QThread::currentThread()->loopLevel();
    // A dialog answered and closed (or already gone) ends the timer, so that it answers no later dialog.
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, waited, answer, outerLoops, answered = QPointer<QDialog>(), done = false]() mutable {
                         auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                         // A loop level above outerLoops means the dialog's own exec loop is
                         // running; a dialog that is hidden, or that was already modal when the
                         // answer was set up, is not answered.
                         if (dialog && (!dialog->isVisible() || QThread::currentThread()->loopLevel() <= outerLoops))
                             dialog = nullptr;
                         // Both waits, for the dialog to open and for it to close after the
                         // answer, count from the same start, so together they take at most about
                         // a minute.
                         const bool late = waited.elapsed() > 60000;
                         // After the answer, each tick only watches the answered dialog; the
                         // QPointer turns null if the dialog is deleted, which also ends the
                         // timer.
                         if (done) {
                             if (!answered || !answered->isVisible()) return timer->deleteLater();
                             if (!late) return;
                             ADD_FAILURE() << "the dialog stayed open";
                             // Rejected so the dialog's loop returns and the test goes on.
                             answered->reject();
                             return timer->deleteLater();
                         }
                         if (dialog) {
                             answered = dialog;
                             done = true;
                             // done is set before the answer runs, so every later tick only waits
                             // for this dialog to close.
                             answer(*dialog);
                         } else if (late) {
                             ADD_FAILURE() << "no dialog opened";
                             timer->deleteLater();
                         }
                     });
    timer->start(10);
}

void ProgramWindow::PrintReportTo(const QString& pdf) {
    // The answer is set up before the menu choice because the print item opens its dialog modally,
    // and ChooseMenu returns only once that dialog is closed.
    AnswerNextDialog([pdf](QDialog& dialog) {
        auto* file = dialog.findChild<QLineEdit*>("filename");
        ASSERT_NE(file, nullptr) << "the print dialog offers no file";
        file->setText(pdf);
        dialog.accept();
    });
    ChooseMenu({Form1().Meny1, Form1().Utskrift1});
}

// Pop-ups are closed before the window is destroyed; the separator is restored only if a reopening
// changed it.
void ProgramWindow::TearDown() {
    if (platformSeparator_) SetDecimalSeparator(platformSeparator_);
    for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
        popup->close();
    window_.reset();
}

QWidget* ProgramWindow::Widget(const TControl& control) const { return window_->WidgetFor(&control); }

// Casts and dereferences without a check: the central widget must be the scroll area.
QScrollArea& ProgramWindow::Page() const { return *qobject_cast<QScrollArea*>(window_->centralWidget()); }

QTableWidget& ProgramWindow::Table(const TStringGrid& grid) const { return *qobject_cast<QTableWidget*>(Widget(grid)); }

QTextEdit& ProgramWindow::Report() const { return *qobject_cast<QTextEdit*>(Widget(Form1().RichEdit1)); }

// Three rounds of events, then the activation, then SyncNow, then one more round for whatever the
// sync posted.
void ProgramWindow::Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // The offscreen platform leaves no window active once a pop-up menu has closed; a desktop
    // gives the activation back to the window.
    if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget() &&
        QApplication::activeWindow() != window_.get())
        QApplication::setActiveWindow(window_.get());
    window_->SyncNow();
    QApplication::processEvents();
}

// A negative x in at means the widget's centre. The point is scrolled into view with a 10 px
// margin, checked with childAt and then clicked through the window handle in window coordinates,
// so the click lands where a real one would.
void ProgramWindow::Click(const TControl& control, QPoint at) {
    Settle();
    QWidget* widget = Widget(control);
    ASSERT_NE(widget, nullptr) << control.Name();
    ASSERT_TRUE(widget->isVisible()) << control.Name() << " is not shown";
    if (at.x() < 0) at = QPoint(widget->width() / 2, widget->height() / 2);
    Page().ensureVisible(widget->mapTo(Page().widget(), at).x(), widget->mapTo(Page().widget(), at).y(), 10, 10);
    Settle();
    const QPoint inWindow = widget->mapTo(window_.get(), at);
    QWidget* hit = window_->childAt(inWindow);
    // Another widget covering the point would take the real click, so the test fails here instead.
    ASSERT_TRUE(hit == widget || widget->isAncestorOf(hit))
        << control.Name() << ": the click lands on " << (hit ? hit->objectName().toStdString() : "nothing");
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    Settle();
}

namespace {
// A null action adds a non-fatal failure; callers then assert on it.
QAction* ActionOf(const MainWindow& window, const TMenuItem* item) {
    QAction* action = window.ActionFor(item);
    EXPECT_NE(action, nullptr) << item->Name();
    return action;
}

void ClickAction(QWidget* holder, QAction* action) {
    QRect place;
    if (auto* bar = qobject_cast<QMenuBar*>(holder)) place = bar->actionGeometry(action);
    if (auto* menu = qobject_cast<QMenu*>(holder)) place = menu->actionGeometry(action);
    // An empty geometry means the action is not shown in this bar or menu, or the holder is
    // neither.
    ASSERT_FALSE(place.isEmpty()) << action->objectName().toStdString() << " is not shown";
    ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString() << " is disabled";
    QTest::mouseClick(holder, Qt::LeftButton, Qt::NoModifier, place.center());
}

// Clicks down the path from the menu or bar that shows its first item.
void ClickPath(QWidget* holder, const MainWindow& window, std::initializer_list<const TMenuItem*> path) {
    for (const TMenuItem* item : path) {
        ASSERT_NE(holder, nullptr);
        ASSERT_TRUE(holder->isVisible()) << "the menu holding " << item->Name() << " is not open";
        QAction* action = ActionOf(window, item);
        ASSERT_NE(action, nullptr);
        ClickAction(holder, action);
        // Events are processed so that the clicked item's sub-menu can start opening.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        holder = action->menu();
        // A sub-menu of a pop-up opens after a short delay.
        if (holder) {
            EXPECT_TRUE(QTest::qWaitFor([holder] { return holder->isVisible(); }, 2000));
        }
    }
}
}  // namespace

void ProgramWindow::ChooseMenu(std::initializer_list<const TMenuItem*> path) {
    Settle();
    ClickPath(window_->menuBar(), *window_, path);
    Settle();
}

void ProgramWindow::ChooseMenuByKeys(std::initializer_list<const TMenuItem*> path) {
    Press(Qt::Key_Alt, Qt::AltModifier);
    QWidget* holder = window_->menuBar();
    // The arrow keys below work only once Alt has given the menu bar the keyboard focus.
    ASSERT_EQ(QApplication::focusWidget(), holder) << "Alt does not give the keyboard to the menu bar";
    for (const TMenuItem* item : path) {
        QAction* action = ActionOf(*window_, item);
        ASSERT_NE(action, nullptr);
        auto active = [&] {
            if (auto* bar = qobject_cast<QMenuBar*>(holder)) return bar->activeAction();
            return qobject_cast<QMenu*>(holder)->activeAction();
        };
        const bool onBar = holder == window_->menuBar();
        // The arrows go on from the item the bar or the opened menu shows active.
        for (int step = 0; active() != action; ++step) {
            // At most one round through the holder's actions plus one step, so an unreachable item
            // fails instead of looping.
            ASSERT_LT(step, holder->actions().size() + 1) << item->Name() << " is not reached by the arrow keys";
            Press(onBar ? Qt::Key_Right : Qt::Key_Down);
        }
        // Return opens the sub-menu of the active item, or triggers it.
        Press(Qt::Key_Return);
        if (action->menu()) {
            holder = action->menu();
            ASSERT_TRUE(QTest::qWaitFor([holder] { return holder->isVisible(); }, 2000)) << item->Name();
        }
    }
    Settle();
}

void ProgramWindow::ChoosePopup(const TPopupMenu& menu, std::initializer_list<const TMenuItem*> path) {
    Settle();
    // The same clicks as ChooseMenu, starting from the pop-up menu that stands for the form's
    // menu.
    ClickPath(window_->MenuFor(&menu), *window_, path);
    Settle();
}

// Press and release each go to the widget that has the focus at that moment, as from a keyboard.
void ProgramWindow::Press(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(static_cast<QWidget*>(nullptr), static_cast<Qt::Key>(key), modifiers);
    QTest::keyRelease(static_cast<QWidget*>(nullptr), static_cast<Qt::Key>(key), modifiers);
    Settle();
}

// Each character goes as its Latin-1 key, and one that is not Latin-1 goes as 0; the window
// settles once, after the whole text.
void ProgramWindow::Type(const QString& text) {
    for (const QChar c : text) {
        QTest::keyPress(static_cast<QWidget*>(nullptr), c.toLatin1());
        QTest::keyRelease(static_cast<QWidget*>(nullptr), c.toLatin1());
    }
    Settle();
}

void ProgramWindow::TypeInto(const TEdit& edit, const QString& text) {
    Click(edit);
    // Ctrl+A selects what the field holds, so the typed text replaces it.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(text);
}

void ProgramWindow::ClickCell(const TStringGrid& grid, int col, int row) {
    QTableWidget& table = Table(grid);
    // visualRect is empty for a cell that is not shown; the click goes to the cell's centre,
    // mapped from the viewport to the table.
    const QRect cell = table.visualRect(table.model()->index(row, col));
    ASSERT_FALSE(cell.isEmpty()) << grid.Name() << " cell " << col << "," << row << " is not shown";
    Click(grid, table.viewport()->mapTo(&table, cell.center()));
}

void ProgramWindow::TypeIntoCell(const TStringGrid& grid, int col, int row, const QString& text, int endKey) {
    ClickCell(grid, col, row);
    Type(text);
    Press(endKey);
}

std::string ProgramWindow::CellShown(const TStringGrid& grid, int col, int row) const {
    const QTableWidgetItem* item = Table(grid).item(row, col);
    // A missing item reads as an empty string, the same as an empty cell.
    return item ? item->text().toStdString() : std::string();
}

void ProgramWindow::Run() { Click(Form1().Label1); }

std::vector<std::string> ProgramWindow::ReportLines() const {
    std::vector<std::string> lines;
    for (QTextBlock b = Report().document()->begin(); b.isValid(); b = b.next())
        lines.push_back(b.text().toStdString());
    return lines;
}

// True when the start of the line is seen both in the report's viewport and in the page's visible
// part. The width is capped at 200, so only the start of a wide line must show. The page widget's
// position is negative when scrolled, so its negation is the visible origin. upperHalf limits the
// seen area to the top half.
bool ProgramWindow::ReportLineSeen(int line, bool upperHalf) const {
    const QTextEdit& view = Report();
    const QTextBlock block = view.document()->findBlockByNumber(line);
    if (!block.isValid()) return false;
    QRect place = view.document()->documentLayout()->blockBoundingRect(block).toRect();
    place.translate(-view.horizontalScrollBar()->value(), -view.verticalScrollBar()->value());
    place.setWidth(std::min(place.width(), 200));
    const QRect inPage(view.viewport()->mapTo(Page().widget(), place.topLeft()), place.size());
    QRect seen(-Page().widget()->pos(), Page().viewport()->size());
    if (upperHalf) seen.setHeight(seen.height() / 2);
    return view.viewport()->rect().contains(place) && seen.contains(inPage);
}

void ProgramWindow::Screenshot(const char* name) {
    const char* folder = std::getenv("TUBALYX_SHOTS");
    // Screenshots are taken only when TUBALYX_SHOTS names a folder; the 200 ms wait lets painting
    // finish.
    if (!folder) return;
    Settle();
    QTest::qWait(200);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString("%1/%2.png").arg(folder, name));
}

// The first line whose text after its leading blanks begins with text. The pointer points into
// lines and holds only while that vector stays unchanged.
const std::string* LineStarting(const std::vector<std::string>& lines, const std::string& text) {
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        const std::size_t first = l.find_first_not_of(' ');
        return first != std::string::npos && l.compare(first, text.size(), text) == 0;
    });
    return it == lines.end() ? nullptr : &*it;
}

double ReportValue(const std::vector<std::string>& lines, const std::string& label) {
    const std::string* line = LineStarting(lines, label);
    EXPECT_NE(line, nullptr) << "no report line " << label;
    if (!line) return 0.0;
    // The first number after the label's "= " (a line may hold a second value after it).
    const std::size_t equals = line->find("= ", line->find(label) + label.size() - 1);
    EXPECT_NE(equals, std::string::npos) << *line;
    if (equals == std::string::npos) return 0.0;
    const std::size_t start = line->find_first_not_of(' ', equals + 2);
    // The number runs up to the next blank, or to the end of the line if it has none.
    std::string number = start == std::string::npos ? "" : line->substr(start, line->find(' ', start) - start);
    return StrToFloatAnySep(number);
}

}  // namespace tubalyx
