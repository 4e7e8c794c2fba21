// Texts of the pages stand whole inside the window.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "ui/form1.h"
#include "window_driver.h"

using namespace tubalyx;

using TextFit = ProgramWindow;

// The device page's material lines stand whole inside the window in every language, the steel
// with its list of material numbers too ("Werkstoff Fassungsringe =Stahl 1:...:1.7335"), drawn
// smaller where the window is narrower than they are; a short material keeps the page's font.
TEST_F(TextFit, TheDevicePagesMaterialLinesStandWholeInEveryLanguage) {
    TForm1& f = Form1();
    ChooseMenu({f.Strypsnabb});
    const QWidget& view = *Page().viewport();
    for (const TMenuItem* language : {f.English, f.Deutsch, f.Svenska}) {
        SCOPED_TRACE(language->Name());
        ChooseMenu({f.Meny1, language});
        Page().horizontalScrollBar()->setValue(0);
        Settle();
        for (const TLabel* label : {&f.mtrlfl, &f.mtrlror}) {
            const auto* shown = qobject_cast<QLabel*>(Widget(*label));
            ASSERT_TRUE(shown && shown->isVisible()) << label->Name();
            const QRect place(shown->mapTo(&view, QPoint()), shown->size());
            const std::string name = label->Name() + " \"" + shown->text().toStdString() + "\"";
            EXPECT_TRUE(place.left() >= 0 && place.right() < view.width()) << name << " leaves the window";
            EXPECT_GE(shown->width(), shown->fontMetrics().horizontalAdvance(shown->text())) << name;
        }
        Screenshot(("material_lines_" + language->Name()).c_str());
    }
    Click(f.mtrlror);
    ChoosePopup(f.mtrlflMenu, {f.mtrlfl7});
    EXPECT_EQ(qobject_cast<QLabel*>(Widget(f.mtrlror))->font().pixelSize(),
              qobject_cast<QLabel*>(Widget(f.utvrortext))->font().pixelSize());
}
