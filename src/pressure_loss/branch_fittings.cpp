/*
 * Looks up a tee kind's piecewise-linear coefficients to tell whether it is a branch and to give
 * its zeta at a flow share, and paints the tee with its two flows into the box above the
 * resistance grid. BranchZeta and IsBranchKind both go through FindBranchCoefficients, so a kind
 * counts as a branch exactly when it has coefficients; the diagram draws arrows only for kinds 70
 * to 73.
 */
#include "pressure_loss/branch_fittings.h"

#include <vector>

#include "pressure_loss/fitting_catalogue_data.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/selections.h"
#include "ui/calculation_window.h"

namespace tubalyx {

namespace {

constexpr FittingText kDiagramHint{"Röd pil = aktuellt flöde", "Rotes Pfeil = Aktuelles Durchfluss",
                                   "Red arrow = actual flow"};

constexpr int kDiagramLeft = 10;
constexpr int kSidePerFontPoint = 10;
constexpr int kWallWidth = 2;
constexpr int kRedArrowWidth = 4;
constexpr int kBlackArrowWidth = 2;

struct Arrow {
    std::vector<std::vector<TPoint>> shafts;  // each drawn from its first point on
    std::vector<TPoint> head;                 // filled triangle
};

void Polyline(TCanvas& canvas, const std::vector<TPoint>& points) {
    canvas.MoveTo(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i) canvas.LineTo(points[i].X, points[i].Y);
}

void DrawArrow(TCanvas& canvas, const Arrow& arrow, TColor color, int width) {
    canvas.Pen.Color = color;
    canvas.Pen.Width = width;
    for (const auto& shaft : arrow.shafts) Polyline(canvas, shaft);
    canvas.Pen.Width = 0;
    canvas.Brush.Color = color;
    canvas.Polygon(arrow.head);
}

}  // namespace

bool IsBranchKind(int kind) { return FindBranchCoefficients(kind) != nullptr; }

double BranchZeta(int kind, double sharePercent) {
    const BranchCoefficients* b = FindBranchCoefficients(kind);
    if (b == nullptr) return 0.0;
    // Kinds marked overRemainder read their table at the other flow's share, so a share of 30 %
    // looks up 70.
    const double v = b->overRemainder ? 100 - sharePercent : sharePercent;
    // Takes the last piece whose start is at or below v, which assumes the pieces are in ascending
    // order of start. Below the first start, the first piece is extended. Example: pieces starting
    // at 0, 20 and 40 with v = 30 pick the one at 20 and give base + slope * 10.
    const BranchPiece* piece = &b->pieces.front();
    for (const BranchPiece& p : b->pieces)
        if (v >= p.start) piece = &p;
    return piece->base + piece->slope * (v - piece->start);
}

void PaintBranchDiagram(int kind) {
    if (CalcFunction != kFunctionPressureLoss || kind < 1) return;
    const CalculationControls& window = CalculationWindow();
    TPaintBox& box = window.PaintBox1;
    box.SetHint(FittingTextIn(kDiagramHint, LanguageLetter));
    // The box is a square of side S, placed just above the grid. At a font size of 9 it measures
    // 90 pixels and its top lies 90 pixels above the grid's.
    const int S = kSidePerFontPoint * WindowFontSize();
    box.SetBounds(kDiagramLeft, window.Motstandgrid.Top() - S, S, S);
    box.BringToFront();

    // Integer division; at S = 90 this gives a = 9 (left wall), b = 30 (pipe width), h = 15, q4 =
    // 7, c = 45 (branch axis) and m = 24 (main pipe axis).
    const int a = S / 10, b = S / 3, h = b / 2, q4 = b / 4, c = S / 2, m = a + h;
    TCanvas& canvas = box.Canvas();
    canvas.Clear();
    // A white stroke as wide as the box clears it.
    canvas.Pen.Color = clWhite;
    canvas.Pen.Width = S;
    Polyline(canvas, {{0, c}, {S, c}});
    // The main pipe upwards, the branch to the right.
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = kWallWidth;
    Polyline(canvas, {{a, 0}, {a, S}});
    Polyline(canvas, {{a + b, 0}, {a + b, c - h}, {S, c - h}});
    Polyline(canvas, {{S, c + h}, {a + b, c + h}, {a + b, S}});

    // A head pointing up at the top of the main pipe, shared by the red arrows of 71, 72 and 73.
    const std::vector<TPoint> upHead{{m, 0}, {a + q4, q4}, {m + q4, q4}};
    Arrow red, black;
    switch (kind) {
        case 70:
            // Case 70: the red flow comes up the main pipe to the branch axis and turns right,
            // with its head at the right edge. The black flow goes on up.
            red = {{{{m, S}, {m, c}}, {{S, c}, {m, c}}}, {{S, c}, {S - q4, c - q4}, {S - q4, c + q4}}};
            black = {{{{m, c - 2 * q4}, {m, 2 * q4}}}, {{m, q4}, {a + q4, 2 * q4}, {m + q4, 2 * q4}}};
            break;
        case 71:
            red = {{{{m, S}, {m, 0}}}, upHead};
            black = {{{{S - h, c}, {m + h, c}}}, {{S - q4, c}, {S - 2 * q4, c - q4}, {S - 2 * q4, c + q4}}};
            break;
        case 72:
            red = {{{{S, c}, {m, c}, {m, 0}}}, upHead};
            black = {{{{m, S - q4}, {m, c + h + q4}}}, {{m, c + h}, {a + q4, c + h + q4}, {m + q4, c + h + q4}}};
            break;
        case 73:
            red = {{{{m, S}, {m, 0}}}, upHead};
            black = {{{{S - h, c}, {m + h + q4, c}}}, {{a + b, c}, {a + b + q4, c - q4}, {a + b + q4, c + q4}}};
            break;
        // Any other kind keeps the cleared box with its pipe walls but no arrows.
        default: box.CanvasChanged(); return;
    }
    // Red is drawn before black, so black lies on top wherever they cross.
    DrawArrow(canvas, red, clRed, kRedArrowWidth);
    DrawArrow(canvas, black, clBlack, kBlackArrowWidth);
    box.CanvasChanged();
}

}  // namespace tubalyx
