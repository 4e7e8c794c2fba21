// The gas mixture's listings in the report show the same digits for the same shown inputs,
// whatever ran before: a share typed into the volume column at the operating state, Run again
// and again and between other Runs, lists the same, and each mass share is the conversion of the
// listed molar shares by the components' molar masses.
#include <QString>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "numerics/number_text.h"
#include "ui/form1.h"
#include "window_driver.h"

using namespace tubalyx;

namespace {

// Molar masses (g/mol) from the standard atomic weights (IUPAC 2013, abridged): Ar 39.948,
// C 12.011, O 15.999, H 1.008; by the names the listing gives.
const std::map<std::string, double> kMolarMass = {
    {"Argon", 39.948}, {"CO2", 12.011 + 2 * 15.999}, {"H2", 2 * 1.008}, {"H2O", 2 * 1.008 + 15.999}};

// The listings of the newest report (the dry composition in its inputs, the humid one in its
// results), each from its heading row to its sum row.
std::vector<std::vector<std::string>> Listings(const std::vector<std::string>& report) {
    std::vector<std::vector<std::string>> listings;
    bool inside = false;
    int heads = 0;
    for (const std::string& line : report) {
        if (line.starts_with("COMPUTERCALCULATION") && ++heads > 1) break;  // an earlier report
        if (!inside && line.find("Mass %") != std::string::npos) {
            listings.emplace_back();
            inside = true;
        }
        if (!inside) continue;
        listings.back().push_back(line);
        inside = line.find("Total %:") == std::string::npos;
    }
    return listings;
}

// The fields of a listing row, split at blanks.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    for (std::size_t at = 0; (at = line.find_first_not_of(' ', at)) != std::string::npos;) {
        const std::size_t end = line.find(' ', at);
        fields.push_back(line.substr(at, end - at));
        at = end;
    }
    return fields;
}

double Number(std::string text) { return StrToFloatAnySep(text); }

// Each mass share from the listed molar shares: x M / sum(x M), on the total of the molar shares;
// each to half a unit of its last digit shown and the difference of the molar masses to the
// program's (some 1e-4). Returns hydrogen's molar share in the dry part of the gas.
double ExpectMassSharesOfMolarShares(const std::vector<std::string>& listing) {
    struct Row {
        std::string name, mass;
        double molar;
    };
    std::vector<Row> rows;
    double total = 0.0, massSum = 0.0;
    for (const std::string& line : listing) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() < 5 || !kMolarMass.contains(fields[0])) continue;
        rows.push_back({fields[0], fields[fields.size() - 4], Number(fields.back())});
        total += rows.back().molar;
        massSum += rows.back().molar * kMolarMass.at(fields[0]);
    }
    EXPECT_GE(rows.size(), 3u) << "the listing holds no components";
    double hydrogen = 0.0, water = 0.0;
    for (const Row& row : rows) {
        const double expected = row.molar * kMolarMass.at(row.name) / massSum * total;
        const std::size_t comma = row.mass.find(',');
        const double halfDigit = 0.5 * std::pow(10.0, -static_cast<int>(row.mass.size() - comma - 1));
        EXPECT_NEAR(Number(row.mass), expected, halfDigit + 2e-4 * expected) << row.name << " " << row.mass;
        if (row.name == "H2") hydrogen = row.molar;
        if (row.name == "H2O") water = row.molar;
    }
    return hydrogen / (1 - water / total);
}

}  // namespace

class MixtureListing : public ProgramWindow {
protected:
    struct Case {
        const char* name;
        const TMenuItem* page;
        bool endedByRun;
        const char* temperature;
        const char* humidity;  // relative, %; nullptr: dry
    };
    void ListsTheSameDigitsOnEveryRun(const Case& duty);
};

// Argon and carbon dioxide at 50 mol % each and hydrogen typed as 0,004580 % of the volume at
// the operating state, on a platform with the decimal comma, on the thermodynamics page and on
// the device page (whose gas takes the middle of its pressure range); the cell ended by Return or
// by the click on "Run", the temperature typed before it or left at 20 C; dry, or humid with the
// big report, which lists the humid composition too.
TEST_F(MixtureListing, TheSameSharesListTheSameDigitsOnEveryRun) {
    TForm1& f = Form1();
    const Case cases[] = {{"thermodynamics, Return, 20 C", f.Termosnabb, false, "20", nullptr},
                          {"thermodynamics, the Run, 80 C", f.Termosnabb, true, "80", nullptr},
                          {"device page, Return, 80 C", f.Strypsnabb, false, "80", nullptr},
                          {"device page, the Run, 20 C", f.Strypsnabb, true, "20", nullptr},
                          {"thermodynamics, 50 % relative humidity", f.Termosnabb, false, "20", "50"},
                          {"thermodynamics, 30 % relative humidity, 80 C", f.Termosnabb, true, "80", "30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsTheSameDigitsOnEveryRun(c);
    }
}

void MixtureListing::ListsTheSameDigitsOnEveryRun(const Case& duty) {
    ReopenWithSeparator(',');
    TForm1& f = Form1();
    ChooseMenu({f.Meny1, f.English});
    ChooseMenu({duty.page});
    Click(f.Medialabel);
    ChoosePopup(f.Mediamenu, {f.G});
    ASSERT_EQ(CellShown(f.ViktVolprocGrid, 0, 4), "H2");
    if (duty.humidity) {
        TypeInto(f.relabsspecfukt, duty.humidity);
        Click(f.litenstor);
    }
    TypeInto(f.temp, duty.temperature);
    if (duty.endedByRun) {
        ClickCell(f.ViktVolprocGrid, 4, 4);
        Type("0,004580");
    } else {
        TypeIntoCell(f.ViktVolprocGrid, 4, 4, "0,004580", Qt::Key_Return);
    }
    Run();
    const std::vector<std::vector<std::string>> first = Listings(ReportLines());
    ASSERT_EQ(first.size(), duty.humidity ? 2u : 1u);
    const struct Step {
        const char* what;
        std::function<void()> go;
    } steps[] = {
        {"Run again", [&] { Run(); }},
        {"a third Run", [&] { Run(); }},
        {"after a Run at 50 C and the temperature typed back",
         [&] {
             TypeInto(f.temp, "50");
             Run();
             TypeInto(f.temp, duty.temperature);
             Run();
         }},
        {"after a Run of the other page",
         [&] {
             ChooseMenu({duty.page == f.Termosnabb ? f.Strypsnabb : f.Termosnabb});
             Run();
             ChooseMenu({duty.page});
             Run();
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.go();
        EXPECT_EQ(Listings(ReportLines()), first);
    }
    for (const std::vector<std::string>& listing : first) {
        const double hydrogen = ExpectMassSharesOfMolarShares(listing);
        // Its molar share in the dry gas is its volume share at the operating state but for the
        // gases' departure from the ideal gas, a few per mille at atmospheric pressure.
        EXPECT_NEAR(hydrogen, 0.004580, 0.004580 * 0.005);
    }
}
