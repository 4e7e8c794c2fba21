// A reason line too long for the printed page is printed on as many lines as it needs, broken
// only where it has a blank: no number and no word of it is split. CTest runs it on 1280x800 too.
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "../pdf_text.h"
#include "ui/form1.h"
#include "window_driver.h"

using namespace tubalyx;

using testsupport::OneBlankBetweenWords;

using PrintedReason = ProgramWindow;

// Air through 150 m of DN 50 at 1.8753 t/h from 600 kPa chokes; the line page names where and the
// flows in its reason, in each language.
TEST_F(PrintedReason, ALongReasonLineBreaksOnlyBetweenWords) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    TForm1& f = Form1();
    bool broken = false;  // a reason went over more than one printed line
    for (const TMenuItem* language : {f.Deutsch, f.Svenska, f.English}) {
        SCOPED_TRACE(language->Name());
        ChooseMenu({f.Meny1, language});
        ChooseMenu({f.Tryckfsnabb});
        Click(f.Medialabel);
        ChoosePopup(f.Mediamenu, {f.LUF});
        TypeInto(f.temp, "20");
        TypeInto(f.abstryckantal, "600");
        TypeInto(f.matstrack, "150");
        TypeInto(f.Dstorkallmm, "50");
        TypeInto(f.Dstorrahetmm, "0.05");
        TypeInto(f.maxflowantal, "1.8753");
        Run();
        // The red lines of the report that hold a number: the reason and its failure line.
        std::vector<std::string> reasons;
        for (QTextBlock b = Report().document()->begin(); b.isValid(); b = b.next()) {
            QTextCursor c(b);
            c.setPosition(b.position() + 1);
            if (b.length() > 1 && c.charFormat().foreground().color() == Qt::red &&
                std::regex_search(b.text().toStdString(), std::regex("[0-9]")))
                reasons.push_back(OneBlankBetweenWords(b.text().toStdString()));
            if (!reasons.empty()) break;  // the newest report's
        }
        ASSERT_EQ(reasons.size(), 1u) << "the run wrote no reason";
        const std::string& reason = reasons[0];

        QTemporaryDir dir;
        const QString pdf = dir.filePath("report.pdf");
        PrintReportTo(pdf);
        if (const char* keep = std::getenv("TUBALYX_KEEP_PDF")) {
            const QString copy = QString::fromUtf8(keep) + "_" + QString::fromStdString(language->Name()) + ".pdf";
            QFile::remove(copy);
            QFile::copy(pdf, copy);
        }
        const std::string printed = testsupport::PdfTextWithinMargins(pdf);
        ASSERT_FALSE(printed.empty()) << "nothing printed";
        // Read on from printed line to line, the text holds the reason's words in order: a number or
        // word broken in two would read as two.
        bool oneLine = false;
        for (const QString& line : QString::fromStdString(printed).split('\n'))
            oneLine = oneLine || OneBlankBetweenWords(line.toStdString()).find(reason) != std::string::npos;
        broken = broken || !oneLine;
        EXPECT_NE(OneBlankBetweenWords(printed).find(reason), std::string::npos)
            << "the reason \"" << reason << "\" is broken inside a word:\n"
            << printed;
    }
    // The German reason (some 140 characters) is wider than the page at the smallest size; the
    // Swedish and English ones of this duty fit a line of their own.
    EXPECT_TRUE(broken) << "no reason goes over more than one printed line: nothing was broken";
}
