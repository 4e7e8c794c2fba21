// A calculation file keeps the language it was saved in: loaded into a window of another
// language, it leaves the whole window in the file's language, every menu title and item, every
// label and grid heading shown and the window's title, as the language menu makes it.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/form1.h"
#include "window_driver.h"

using namespace tubalyx;

namespace {

// The menu titles and items of a menu, and of its sub-menus, each after its path.
void CollectMenu(const QMenu& menu, const std::string& path, std::vector<std::string>& shown) {
    for (const QAction* action : menu.actions()) {
        if (!action->isVisible() || action->isSeparator()) continue;
        const std::string at = path + " > " + action->text().toStdString();
        shown.push_back("menu " + at);
        if (action->menu()) CollectMenu(*action->menu(), at, shown);
    }
}

}  // namespace

class LoadedLanguage : public ProgramWindow {
protected:
    // What the window shows in words: its title, the menu bar with every menu and item, the
    // labels and the grid headings of the page, in the order the widgets stand.
    std::vector<std::string> WordsShown() {
        Settle();
        std::vector<std::string> shown{"title " + Window().windowTitle().toStdString()};
        for (const QAction* top : Window().menuBar()->actions()) {
            if (!top->isVisible()) continue;
            shown.push_back("menu " + top->text().toStdString());
            if (top->menu()) CollectMenu(*top->menu(), top->text().toStdString(), shown);
        }
        for (const QLabel* label : Page().widget()->findChildren<QLabel*>())
            if (label->isVisibleTo(&Window()) && !label->text().isEmpty())
                shown.push_back("label " + label->objectName().toStdString() + " " + label->text().toStdString());
        for (const QTableWidget* table : Page().widget()->findChildren<QTableWidget*>()) {
            if (!table->isVisibleTo(&Window())) continue;
            for (int row = 0; row < table->rowCount(); ++row)
                for (int col = 0; col < table->columnCount(); ++col)
                    if (const QTableWidgetItem* item = table->item(row, col); item && (row == 0 || col == 0))
                        shown.push_back("grid " + table->objectName().toStdString() + " " + std::to_string(col) + "," +
                                        std::to_string(row) + " " + item->text().toStdString());
        }
        return shown;
    }
    // Saves (true) or loads the calculation through its dialog under the file name given.
    void UseFile(bool save, const QString& name) {
        AnswerNextDialog([name](QDialog& dialog) {
            auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(field, nullptr) << "the file dialog has no name field";
            field->setText(name);
            dialog.accept();
        });
        ChooseMenu({Form1().Meny1, save ? Form1().Sparaberkningsdatasom1 : Form1().Laddaberkningsdata1});
    }
};

// Saved on the device page in German, then the window turned to English (Swedish) and to the
// thermodynamics page, and the file loaded: everything shown is what the German item shows.
TEST_F(LoadedLanguage, ALoadedFileLeavesTheWholeWindowInTheFilesLanguage) {
    TForm1& f = Form1();
    const struct Case {
        const char* name;
        const TMenuItem *saved, *other;
        // Two texts of the file's language the window must show after the load: the navigation
        // menu's input item and the load item of the menu.
        const char *input, *load;
    } cases[] = {{"German file, English window", f.Deutsch, f.English, "Eingabe", "Berechnungsdaten laden"},
                 {"English file, Swedish window", f.English, f.Svenska, "Input", "Load calculation"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath("orifice.tbx");
        ChooseMenu({f.Meny1, c.saved});
        ChooseMenu({f.Strypsnabb});
        TypeInto(f.Dstorkallmm, "150");
        UseFile(true, file);
        ChooseMenu({f.Meny1, c.other});
        ChooseMenu({f.Termosnabb});
        const std::vector<std::string> otherLanguage = WordsShown();
        UseFile(false, file);
        ASSERT_EQ(qobject_cast<QLineEdit*>(Widget(f.Dstorkallmm))->text(), "150") << "the file was not loaded";
        const std::vector<std::string> loaded = WordsShown();
        ChooseMenu({f.Meny1, c.saved});
        const std::vector<std::string> chosen = WordsShown();
        // The file's language, not the window's before: the load changed what it shows.
        const auto shows = [&](const char* text) {
            return std::any_of(loaded.begin(), loaded.end(), [&](const std::string& s) {
                return s == std::string("menu ") + text || s.ends_with(std::string(" > ") + text);
            });
        };
        EXPECT_TRUE(shows(c.input) && shows(c.load)) << "the menus are not in the file's language";
        EXPECT_NE(loaded, otherLanguage);
        for (const std::string& text : loaded)
            EXPECT_NE(std::find(chosen.begin(), chosen.end(), text), chosen.end()) << "after the load: " << text;
        for (const std::string& text : chosen)
            EXPECT_NE(std::find(loaded.begin(), loaded.end(), text), loaded.end()) << "the language item: " << text;
        Screenshot((std::string("loaded_language_") + c.saved->Name()).c_str());
    }
}
