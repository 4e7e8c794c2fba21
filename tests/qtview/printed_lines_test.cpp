// A big report printed to PDF loses nothing: every line of it stands whole in the PDF's text
// layer within the page less its right margin, however wide the line is at the report's size.
// TUBALYX_KEEP_PDF=file keeps a copy of the PDF to look at.
#include <gtest/gtest.h>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include <string>
#include <vector>

#include "forms/screen.h"
#include "numerics/decimal_separator.h"
#include "numerics/text_utils.h"
#include "pdf_text.h"
#include "state/selections.h"
#include "texts/caption_sets.h"
#include "ui/form1.h"
#include "ui/input_transfer.h"
#include "ui/report_printing.h"
#include "ui/run_driver.h"
#include "ui/startup.h"

using namespace tubalyx;

using testsupport::OneBlankBetweenWords;

// The big report of an air orifice (its input section, the fittings' straight-length table,
// the algorithms) with its data sheet below: on A4 the input lines are wider than the page at
// the report's own scale. pdftotext reads the text within the page less the right margin
// (a tenth of its width, as on the left), at 72 points per inch: 595 x 842 for A4.
TEST(PrintedLines, EveryLineOfABigReportStandsWholeInThePdf) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/report.pdf";
    SetDecimalSeparator('.');
    // The window as the program opens it on a 1600 x 900 screen: its font, its report's width, an
    // empty report and an empty page head and foot in the sizes the window gives them. A window
    // never created (this test alone) or one that earlier tests sized, scaled or filled otherwise
    // prints another report.
    Screen().SetSize(1600, 900);
    Screen().SetWorkAreaHeight(900);
    MainFormUnitInit();
    CreateMainWindow();
    TForm1& f = Form1();
    LanguageLetter = 'E';
    ApplyLanguage('E');
    CalcFunction = "Strypf", MediumCode = "LUF", DeviceCode = "S", DeviceVariantCode = "R", SolveFor = "DI";
    f.litenstor.SetCaption("Big  ");
    f.maxflowsort.SetText("kg/h");
    f.maxflowantal.SetText("5000");
    f.Dstorkallmm.SetText("100");
    f.difftryckmaxantal.SetText("25");
    f.abstryckantal.SetText("500");
    f.abstryckmaxantal.SetText("500");
    RunCalculation();
    f.DSAprint.Click();

    std::vector<std::string> lines;
    std::size_t longest = 0;
    for (int i = 0; i < f.RichEdit1.LineCount(); ++i) {
        const std::string line = OneBlankBetweenWords(f.RichEdit1.Line(i));
        if (line.empty()) continue;
        lines.push_back(line);
        longest = std::max(longest, static_cast<std::size_t>(Utf8Length(f.RichEdit1.Line(i))));
    }
    ASSERT_GT(lines.size(), 150u);
    ASSERT_GE(longest, 80u);
    ASSERT_TRUE(PrintReportToPdf(path.toStdString()));
    if (const char* keep = std::getenv("TUBALYX_KEEP_PDF")) {
        QFile::remove(QString::fromUtf8(keep));
        QFile::copy(path, QString::fromUtf8(keep));
    }

    const std::string text = OneBlankBetweenWords(testsupport::PdfTextWithinMargins(path));
    ASSERT_FALSE(text.empty()) << "pdftotext read nothing";
    for (const std::string& line : lines) EXPECT_NE(text.find(line), std::string::npos) << line;
}
