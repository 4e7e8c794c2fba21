// The flow graph under the uncertainty budget, whatever the budget's grid holds: a flow-point
// cell holding a text of thousands of characters widens the grid far beyond the page, and the
// graph below it still stands on the page, its curves inside it.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "forms/canvas.h"
#include "ui/form1.h"
#include "window_driver.h"

using namespace tubalyx;

using FlowGraph = ProgramWindow;

// An orifice sized for 50 t/h of water at 25 kPa in a 100 mm line, then a flow point of the
// budget pasted as a long number (1 100 characters, and 30 000, a line edit's most) and the
// device run again, which draws the graph anew: the grid takes the text's width, the graph below
// it stays on the page, in the screen's proportions.
TEST_F(FlowGraph, AFlowPointOfThousandsOfCharactersLeavesTheGraphOnThePage) {
    TForm1& f = Form1();
    ChooseMenu({f.Meny1, f.English});
    ChooseMenu({f.Strypsnabb});
    Click(f.Medialabel);
    ChoosePopup(f.Mediamenu, {f.VAT});
    TypeInto(f.Dstorkallmm, "100");
    TypeInto(f.maxflowantal, "50");
    TypeInto(f.minflowantal, "5");
    TypeInto(f.difftryckmaxantal, "25");
    Run();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    ASSERT_EQ(Widget(f.PaintBox1)->width(), Table(f.Felsimulgrid).width()) << "the graph is as wide as its grid";
    for (const int characters : {1100, 30000}) {
        SCOPED_TRACE(std::to_string(characters) + " characters");
        const QString text(characters, QChar('5'));
        // Pasted over what the cell holds (the first long text too), clicked near the cell's left
        // edge, which the page scrolls to.
        QApplication::clipboard()->setText(text);
        QTableWidget& table = Table(f.Felsimulgrid);
        const QRect cell = table.visualRect(table.model()->index(0, 2));
        Click(f.Felsimulgrid, table.viewport()->mapTo(&table, cell.topLeft() + QPoint(5, cell.height() / 2)));
        Press(Qt::Key_F2);
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_V, Qt::ControlModifier);
        Press(Qt::Key_Return);
        ASSERT_EQ(CellShown(f.Felsimulgrid, 2, 0).size(), static_cast<std::size_t>(characters));
        Run();
        ASSERT_GT(Table(f.Felsimulgrid).width(), 100 * characters) << "the grid did not take the text's width";
        QWidget* box = Widget(f.PaintBox1);
        ASSERT_TRUE(box->isVisible());
        const int w = box->width(), h = box->height();
        EXPECT_GT(w, screen.width() / 2);
        EXPECT_LE(box->mapTo(Page().widget(), QPoint(w, h)).x(), Page().widget()->width()) << "beyond the page";
        EXPECT_EQ(h, static_cast<std::int64_t>(w) * screen.height() / screen.width());
        // Its curves inside it: the root flow's hundred points at i * i / 10000 of the width, the
        // last at full scale in the upper right corner, and every other curve's points inside.
        std::map<TColor, std::vector<TPoint>> curves;
        for (const TCanvasOp& op : f.PaintBox1.Canvas().Ops())
            if (op.Kind == TCanvasOpKind::LineTo && op.Pen.Color != clWhite)
                curves[op.Pen.Color].push_back(op.Points[0]);
        const std::vector<TPoint>& red = curves[clRed];
        ASSERT_EQ(red.size(), 100u);
        for (int i = 1; i <= 100; ++i)
            EXPECT_EQ(red[i - 1].X, static_cast<std::int64_t>(i) * i * w / 10000) << "point " << i;
        EXPECT_EQ(red.back().X, w);
        EXPECT_GE(red.back().Y, 0);
        ASSERT_GE(curves.size(), 2u) << "only the root flow is drawn";
        // The standard's curves may pass their full scale by a little near the maximum dp.
        for (const auto& [colour, points] : curves)
            for (const TPoint& p : points) {
                EXPECT_TRUE(p.X >= 0 && p.X <= w && p.Y >= -h / 10 && p.Y <= h)
                    << "colour " << colour << " point " << p.X << "," << p.Y << " outside " << w << "x" << h;
            }
        Page().ensureWidgetVisible(Widget(f.PaintBox1), 0, 0);
        Screenshot(("flow_graph_beside_a_cell_of_" + std::to_string(characters)).c_str());
    }
}
