/*
 * Saves and restores a whole calculation as a line-based text: a magic line, a version line, one
 * record per selection, choice caption, non-default array element, form edit and non-empty grid
 * cell, and a closing count. CalculationDataText builds the records from the global selections and
 * the form's controls. ApplyCalculationDataText first parses every record into a CalculationData
 * and applies nothing unless all records parse, the end count matches and IsConsistent passes.
 * Apply then sets selections, arrays, edits and grid cells in a fixed order and rebuilds the page.
 * LoadCalculationData and SaveCalculationData add the file access and report each failure.
 */
#include "ui/calculation_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

#include "numerics/checked.h"
#include "numerics/number_text.h"
#include "state/composition.h"
#include "state/keywords.h"
#include "state/resistance_grid_state.h"
#include "state/selections.h"
#include "texts/caption_data.h"
#include "texts/caption_sets.h"
#include "texts/message_texts.h"
#include "texts/window_access.h"
#include "ui/file_save.h"
#include "ui/form1.h"
#include "ui/form1_menus.h"
#include "ui/hide_input_controls.h"
#include "ui/input_transfer.h"

namespace tubalyx {

namespace {

// Every file must start with this line; a different first line is reported as not calculation data
// rather than as damaged.
constexpr const char* kMagicLine = "TUBALYX CALCULATION DATA";
// The keys of the version line and of the closing line with the record count.
constexpr std::string_view kVersionKey = "version=";
constexpr std::string_view kEndKey = "end=";
// The name ending of the window's unit fields.
constexpr std::string_view kUnitEditEnding = "sort";
// Far above any questionnaire; a larger file is not ours and is not read into memory.
constexpr std::uintmax_t kLargestFile = 8u << 20;
// Bounds both the column and the row of a G record on reading, and the cells written on saving, so
// every index lies in 0..9999.
constexpr int kLargestGridIndex = 9999;

// Ties an S record name to the global string it saves and restores; one table serves writing and
// reading, so a row added here is both saved and accepted.
struct TextSelection {
    const char* name;
    std::string* value;
};
const TextSelection kTextSelections[] = {
    {"CalcFunction", &CalcFunction},
    {"MediumCode", &MediumCode},
    {"SolveFor", &SolveFor},
    {"DeviceCode", &DeviceCode},
    {"DeviceVariantCode", &DeviceVariantCode},
    {"ReportSeparator", &ReportSeparator},
    {"ValveSubtype", &ValveSubtype},
    {"MaxFlowGivenFlag", &MaxFlowGivenFlag},
    {"ProductionReportFlag", &ProductionReportFlag},
    {"UncertaintyMethodCode", &UncertaintyMethodCode},
    {"OnlineFlowMethod", &OnlineFlowMethod},
    {"AllowSmallPipeFlag", &AllowSmallPipeFlag},
    {"AllowLargePipeFlag", &AllowLargePipeFlag},
    {"AllowLargeReynoldsFlag", &AllowLargeReynoldsFlag},
    {"MaterialCode1", &MaterialCode1},
    {"MaterialCode2", &MaterialCode2},
    {"UpstreamFittingCode", &UpstreamFittingCode},
    {"ExtraUncertaintyCode", &ExtraUncertaintyCode},
    {"HumidityInputKind", &HumidityInputKind},
    {"HumidFlowBasis", &HumidFlowBasis},
    {"PrimaryElementEntry", &PrimaryElementEntry},
};
struct LetterSelection {
    const char* name;
    char* value;
};
// These share the S record kind with the text selections; on reading, a letter value must be
// exactly one character.
const LetterSelection kLetterSelections[] = {
    {"PhaseLetter", &PhaseLetter},
    {"StandardLetter", &StandardLetter},
    {"LanguageLetter", &LanguageLetter},
    {"ExpansionModeLetter", &ExpansionModeLetter},
};
// The rows of the composition grids and the columns of the pressure-loss line keep state that
// their grid cells do not show: the components and their properties, the fittings and their
// data.
template <class T>
struct StateArray {
    const char* name;
    T* values;
    // The element count comes from the std::array's length, and an index read from a file must lie
    // in 0..size-1.
    int size;
};
// Takes the size from the array type itself, so a table row cannot disagree with its array's
// length.
template <class T, std::size_t N>
constexpr StateArray<T> Entry(const char* name, std::array<T, N>& values) {
    return {name, values.data(), static_cast<int>(N)};
}
// Text arrays are saved as T records, number arrays as A records and whole-number arrays as K
// records.
const StateArray<std::string> kTextArrays[] = {
    Entry("MixtureComponentKeyword", MixtureComponentKeyword),
    Entry("MixtureComponentName", MixtureComponentName),
};
const StateArray<double> kNumberArrays[] = {
    Entry("MixtureMolarMass", MixtureMolarMass),
    Entry("MixtureDensity", MixtureDensity),
    Entry("MixtureViscosity", MixtureViscosity),
    Entry("MixtureCp", MixtureCp),
    Entry("MixtureCv", MixtureCv),
    Entry("MixtureCriticalTemperature", MixtureCriticalTemperature),
    Entry("MixtureEnthalpy", MixtureEnthalpy),
    Entry("ResistanceZeta", ResistanceZeta),
    Entry("ResistancePosition", ResistancePosition),
    Entry("ResistanceParamA", ResistanceParamA),
    Entry("ResistanceParamB", ResistanceParamB),
    Entry("HeightRowRise", HeightRowRise),
    Entry("HeightRowLength", HeightRowLength),
    Entry("ResistanceKv", ResistanceKv),
    Entry("ResistanceFL", ResistanceFL),
};
const StateArray<int> kWholeNumberArrays[] = {Entry("ResistanceKind", ResistanceKind)};

// Labels whose caption is a choice of the user rather than a prompt.
constexpr const char* kChoiceLabels[] = {"tempsort", "dstorkallsort", "litenstor",
                                         "Excel",    "ABBSiemens",    "bestyckningtext"};

// Escapes backslash, newline, carriage return and tab so that every value fits on one record line.
// For example, a text with a line break between a and b becomes a, backslash, n, b, and a lone
// backslash is doubled.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out;
}

// Reverses exactly the four escapes of Escaped and accepts nothing else after a backslash, so only
// text Escaped could produce is read back.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash as the last character has nothing to escape.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

// Accepts only a complete decimal text within [lowest, highest]. Empty text, a leading plus,
// trailing characters as in "12a", or a value outside the bounds give nullopt.
std::optional<int> Integer(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Splits "a b c" at single blanks.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // The loop runs up to size inclusive so the last word is pushed too. Doubled, leading or
    // trailing blanks yield empty words: "a  b" gives a, an empty word and b, and an empty text
    // gives one empty word.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ') {
            words.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return words;
}

// True only for the six calculation functions listed, so that a loaded CalcFunction is checked
// against them.
bool IsKnownFunction(const std::string& f) {
    for (std::string_view known : {kFunctionThermodynamics, kFunctionPrimaryDevice, kFunctionPressureLoss,
                                   kFunctionFlow, kFunctionValve, kFunctionUnits})
        if (f == known) return true;
    return false;
}

// Unit fields go first: a value edit parses its text with the unit beside it.
bool IsUnitEdit(const TEdit& edit) { return edit.Name().ends_with(kUnitEditEnding); }

// Collects the TEdit controls in the order Form1().Controls() lists them; the save writes them in
// that order.
std::vector<TEdit*> AllEdits() {
    std::vector<TEdit*> edits;
    for (TControl* c : Form1().Controls())
        if (auto* e = dynamic_cast<TEdit*>(c)) edits.push_back(e);
    return edits;
}

std::vector<TStringGrid*> AllGrids() {
    std::vector<TStringGrid*> grids;
    for (TControl* c : Form1().Controls())
        if (auto* g = dynamic_cast<TStringGrid*>(c)) grids.push_back(g);
    return grids;
}

// Everything a file asks for, gathered before any of it is applied.
struct CalculationData {
    std::map<std::string, std::string> texts;  // text selections by name
    // Letter selections by name, each value a single character.
    std::map<std::string, char> letters;
    // Captions of the choice labels, by label name.
    std::map<std::string, std::string> captions;
    // Array elements by array and index; the arrays are emptied before they are set.
    std::map<std::pair<std::string, int>, std::string> arrayTexts;
    std::map<std::pair<std::string, int>, double> arrayNumbers;
    std::map<std::pair<std::string, int>, int> arrayWholeNumbers;
    // Edit texts by component name; only names that resolve to a TEdit on the form at reading time
    // get here.
    std::map<std::string, std::string> edits;
    // Parallel with cellTexts: index i of one belongs to index i of the other. Records for the
    // same cell are applied in file order, so the later one wins.
    std::vector<std::pair<TStringGrid*, std::array<int, 2>>> cellPlaces;
    std::vector<std::string> cellTexts;
};

// Linear search by exact name; null when no entry matches.
template <class Entry>
const Entry* FindByName(std::span<const Entry> table, std::string_view name) {
    for (const Entry& e : table)
        if (name == e.name) return &e;
    return nullptr;
}

template <class T>
const StateArray<T>* FindArray(std::span<const StateArray<T>> arrays, std::string_view name) {
    for (const StateArray<T>& a : arrays)
        if (name == a.name) return &a;
    return nullptr;
}

// Parses the whole text as a double. A parsed inf or nan is refused, so only finite values are
// stored.
std::optional<double> Number(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "T", "A" or "K" <array> <index>=<value>: an element of a text, number or whole-number array.
bool ReadArrayRecord(char kind, const std::vector<std::string_view>& key, const std::string& value,
                     CalculationData& data) {
    // The key must be exactly the array name and the index.
    if (key.size() != 2) return false;
    const std::string name(key[0]);
    int size = 0;
    if (kind == 'T') {
        if (const auto* a = FindArray<std::string>(kTextArrays, name)) size = a->size;
    } else if (kind == 'A') {
        if (const auto* a = FindArray<double>(kNumberArrays, name)) size = a->size;
    } else if (const auto* a = FindArray<int>(kWholeNumberArrays, name)) {
        size = a->size;
    }
    // An unknown name leaves size at 0 and fails the record. Otherwise the index must fit the
    // array: a ten-element array accepts 0..9 and refuses 10.
    const std::optional<int> index = size > 0 ? Integer(key[1], 0, size - 1) : std::nullopt;
    if (!index) return false;
    const std::pair<std::string, int> place{name, *index};
    if (kind == 'T') {
        data.arrayTexts[place] = value;
        return true;
    }
    if (kind == 'A') {
        const std::optional<double> number = Number(value);
        if (number) data.arrayNumbers[place] = *number;
        return number.has_value();
    }
    // Whole-number elements are limited to the range ±1000000.
    const std::optional<int> whole = Integer(value, -1000000, 1000000);
    if (whole) data.arrayWholeNumbers[place] = *whole;
    return whole.has_value();
}

template <class T>
void ApplyArrays(std::span<const StateArray<T>> arrays, const std::map<std::pair<std::string, int>, T>& elements) {
    // Every array is zeroed first, so each element the file does not name becomes T{}. This
    // matches WriteArrays, which skips T{} elements, so a save and load restore them all.
    for (const StateArray<T>& a : arrays) std::fill(a.values, a.values + a.size, T{});
    // ReadArrayRecord checked each key against this same table, so the lookup finds the array and
    // the index is within its size.
    for (const auto& [place, value] : elements) FindArray<T>(arrays, place.first)->values[place.second] = value;
}

template <class T, class Text>
void WriteArrays(std::span<const StateArray<T>> arrays, char kind, Text text, std::vector<std::string>& records) {
    // Writes one record per element that differs from T{}, as "A name index=value" with the kind
    // letter in front.
    for (const StateArray<T>& a : arrays)
        for (int i = 0; i < a.size; ++i)
            if (a.values[i] != T{})
                records.push_back(std::string(1, kind) + " " + a.name + " " + std::to_string(i) + "=" +
                                  text(a.values[i]));
}

// to_chars without a format gives the shortest text that reads back to the same double, so Number
// restores the saved value. If the conversion fails, the element is written as 0.
std::string NumberText(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : "0";
}

// One record into the data; false when this version does not know it.
bool ReadRecord(std::string_view line, CalculationData& data) {
    const std::size_t equals = line.find('=');
    // A record needs a kind letter, a blank and an '='. The value is everything after the first
    // '=', so the value may contain '=' itself.
    if (equals == std::string_view::npos || line.size() < 2 || line[1] != ' ') return false;
    const std::optional<std::string> value = Unescaped(line.substr(equals + 1));
    if (!value) return false;
    // The key words lie between the blank and the '='. For example, "G Grid1 3 0=x" gives Grid1, 3
    // and 0 with value x.
    const std::vector<std::string_view> key = Words(line.substr(2, equals - 2));
    const std::string name(key.empty() ? std::string_view() : key[0]);
    switch (line[0]) {
        case 'S':
            if (key.size() != 1) return false;
            if (FindByName<TextSelection>(kTextSelections, name)) {
                data.texts[name] = *value;
                return true;
            }
            // A name that is not a text selection may be a letter selection, which needs a value
            // of exactly one character.
            if (FindByName<LetterSelection>(kLetterSelections, name) && value->size() == 1) {
                data.letters[name] = (*value)[0];
                return true;
            }
            return false;
        case 'L':
            // Only the fixed choice labels may be set; an L record naming any other control is
            // refused.
            for (const char* label : kChoiceLabels) {
                if (key.size() == 1 && name == label) {
                    data.captions[name] = *value;
                    return true;
                }
            }
            return false;
        case 'T':
        case 'A':
        case 'K': return ReadArrayRecord(line[0], key, *value, data);
        case 'E':
            // The edit must exist on the form now, so a file naming an edit the form lacks is
            // damaged rather than partly applied.
            if (key.size() != 1 || !dynamic_cast<TEdit*>(Form1().FindComponent(name))) return false;
            data.edits[name] = *value;
            return true;
        case 'G': {
            // A grid record needs a grid name, a column and a row, each index in
            // 0..kLargestGridIndex. The grid's current column and row counts are not checked here.
            auto* grid = key.size() == 3 ? dynamic_cast<TStringGrid*>(Form1().FindComponent(name)) : nullptr;
            const std::optional<int> col = key.size() == 3 ? Integer(key[1], 0, kLargestGridIndex) : std::nullopt;
            const std::optional<int> row = key.size() == 3 ? Integer(key[2], 0, kLargestGridIndex) : std::nullopt;
            if (!grid || !col || !row) return false;
            data.cellPlaces.push_back({grid, {*col, *row}});
            data.cellTexts.push_back(*value);
            return true;
        }
        // Any other kind letter makes the record unknown and the file damaged.
        default: return false;
    }
}

// The choices a run relies on must be ones the window can make.
bool IsConsistent(const CalculationData& data) {
    // Selections the file leaves out are not checked; only those present must be valid.
    const auto function = data.texts.find("CalcFunction");
    if (function != data.texts.end() && !IsKnownFunction(function->second)) return false;
    const auto language = data.letters.find("LanguageLetter");
    // The language letter must be S, D or E.
    if (language != data.letters.end() && std::string_view("SDE").find(language->second) == std::string_view::npos)
        return false;
    const auto separator = data.texts.find("ReportSeparator");
    // The separator must be empty or the tab separator.
    return separator == data.texts.end() || separator->second.empty() || separator->second == kSeparatorTab;
}

// Sets either only the unit edits or only the value edits, looking each one up again by name.
void SetEdits(const CalculationData& data, bool units) {
    for (const auto& [name, text] : data.edits) {
        auto* edit = dynamic_cast<TEdit*>(Form1().FindComponent(name));
        if (edit && IsUnitEdit(*edit) == units) edit->SetText(text);
    }
}

void Apply(const CalculationData& data) {
    // Selections are set before any edit, cell or array, so they are already in place when those
    // are restored and read back.
    for (const TextSelection& s : kTextSelections)
        if (auto it = data.texts.find(s.name); it != data.texts.end()) *s.value = it->second;
    for (const LetterSelection& s : kLetterSelections)
        if (auto it = data.letters.find(s.name); it != data.letters.end()) *s.value = it->second;
    for (const auto& [name, caption] : data.captions) SetControlText(name, caption);
    ApplyArrays<std::string>(kTextArrays, data.arrayTexts);
    ApplyArrays<double>(kNumberArrays, data.arrayNumbers);
    ApplyArrays<int>(kWholeNumberArrays, data.arrayWholeNumbers);
    // A change handler may rewrite a neighbouring edit; the second pass puts back what the
    // file says.
    for (int pass = 0; pass < 2; ++pass) {
        SetEdits(data, true);
        SetEdits(data, false);
    }
    // Every grid on the form is cleared, including grids the file has no cells for. The save
    // writes only non-empty cells, so any other cell ends up empty.
    for (TStringGrid* grid : AllGrids()) grid->ClearCells();
    for (std::size_t i = 0; i < data.cellPlaces.size(); ++i) {
        const auto& [grid, place] = data.cellPlaces[i];
        grid->SetCell(place[0], place[1], data.cellTexts[i]);
    }
    try {
        ReadInputsFromForm();
    } catch (const CalcError&) {
        // A value the file holds that the state cannot take (a length beyond all range): the
        // edits show it, and the next run reads it again and reports the input error.
    } catch (const NumberTextError&) {
        // An edit saved with a text that is no number: shown as it was typed, for the next
        // run to answer with the input-error line.
    }
    // The file's language reaches the whole window, as the language items make it: the navigation
    // items of the menus too, which the page leaves to them.
    SetPageMenuCaptions();
    HideInputControls();
    RebuildPage();
}

// Refuses a file whose size cannot be determined or exceeds kLargestFile before opening it. Binary
// mode keeps each '\r', which ApplyCalculationDataText strips per line.
std::optional<std::string> ReadWholeFile(const std::string& fileName) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(fileName, error);
    if (error || size > kLargestFile) return std::nullopt;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // bad() reports a failed read; reaching the end of the file is the normal way the read stops.
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace

// Writes every text and letter selection, every choice label, the non-default array elements,
// every edit and every non-empty grid cell. The reader gathers all records before applying any, so
// their order here does not matter for loading.
std::string CalculationDataText() {
    std::vector<std::string> records;
    for (const TextSelection& s : kTextSelections)
        records.push_back(std::string("S ") + s.name + "=" + Escaped(*s.value));
    for (const LetterSelection& s : kLetterSelections)
        records.push_back(std::string("S ") + s.name + "=" + Escaped(std::string(1, *s.value)));
    for (const char* label : kChoiceLabels)
        records.push_back(std::string("L ") + label + "=" + Escaped(ControlText(label)));
    WriteArrays<std::string>(kTextArrays, 'T', Escaped, records);
    WriteArrays<double>(kNumberArrays, 'A', NumberText, records);
    WriteArrays<int>(
        kWholeNumberArrays, 'K', [](int v) { return std::to_string(v); }, records);
    for (const TEdit* e : AllEdits()) records.push_back("E " + e->Name() + "=" + Escaped(e->Text()));
    for (const TStringGrid* g : AllGrids()) {
        // Cells beyond index kLargestGridIndex are not written, since the reader refuses their
        // indices.
        const int cols = std::min(g->ColCount(), kLargestGridIndex + 1),
                  rows = std::min(g->RowCount(), kLargestGridIndex + 1);
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
                if (!g->Cell(col, row).empty())
                    records.push_back("G " + g->Name() + " " + std::to_string(col) + " " + std::to_string(row) + "=" +
                                      Escaped(g->Cell(col, row)));
    }
    std::ostringstream out;
    out << kMagicLine << "\n" << kVersionKey << kCalculationFileVersion << "\n";
    for (const std::string& r : records) out << r << "\n";
    // The count covers the records only, not the magic, version or end lines: a file with 40
    // records ends with end=40.
    out << kEndKey << records.size() << "\n";
    return out.str();
}

CalculationDataResult ApplyCalculationDataText(const std::string& text) {
    std::vector<std::string_view> lines;
    std::string_view rest(text);
    // Splits at '\n' and drops one trailing '\r' per line, so CRLF files read the same. A final
    // newline adds no empty line, because the loop stops once rest is empty.
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    // A wrong first line marks some other kind of file, reported separately from a damaged one.
    if (lines.empty() || lines[0] != kMagicLine) return CalculationDataResult::NotCalculationData;
    if (lines.size() < 2 || !lines[1].starts_with(kVersionKey)) return CalculationDataResult::Damaged;
    // The version must be a whole number in 1..2^30.
    const std::optional<int> version = Integer(lines[1].substr(kVersionKey.size()), 1, 1 << 30);
    if (!version) return CalculationDataResult::Damaged;
    // Versions up to the current one are read with this parser; a newer version is refused before
    // any record is parsed.
    if (*version > kCalculationFileVersion) return CalculationDataResult::NewerVersion;

    CalculationData data;
    std::size_t records = 0;
    // Records are only gathered here; nothing reaches the form or the state until the end line has
    // been checked.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].starts_with(kEndKey)) {
            const std::optional<int> count = Integer(lines[i].substr(kEndKey.size()), 0, 1 << 30);
            // The end line must be the last line and its count must equal the records read, so a
            // truncated file or one with extra lines is damaged.
            const bool last = i + 1 == lines.size();
            if (!count || !last || static_cast<std::size_t>(*count) != records || !IsConsistent(data))
                return CalculationDataResult::Damaged;
            Apply(data);
            return CalculationDataResult::Loaded;
        }
        // A single unknown or malformed record rejects the whole file.
        if (!ReadRecord(lines[i], data)) return CalculationDataResult::Damaged;
        ++records;
    }
    return CalculationDataResult::Damaged;  // no end line: truncated
}

// On a failed write the user gets the cannot-write message and the call returns false.
bool SaveCalculationData(const std::string& fileName) {
    if (SaveTextInPlace(fileName, CalculationDataText())) return true;
    ReportFileFailure(message_text::CannotWrite, fileName);
    return false;
}

// A read failure and each parse result other than Loaded get their own message; true only when the
// data was applied.
bool LoadCalculationData(const std::string& fileName) {
    const std::optional<std::string> text = ReadWholeFile(fileName);
    if (!text) {
        ReportFileFailure(message_text::CannotRead, fileName);
        return false;
    }
    switch (ApplyCalculationDataText(*text)) {
        case CalculationDataResult::Loaded: return true;
        case CalculationDataResult::NotCalculationData:
            ReportFileFailure(message_text::NotCalculationData, fileName);
            break;
        case CalculationDataResult::NewerVersion: ReportFileFailure(message_text::NewerVersion, fileName); break;
        case CalculationDataResult::Damaged: ReportFileFailure(message_text::DamagedData, fileName); break;
    }
    return false;
}

// Saves the report box line by line, each line ending in '\n', through the same write path and
// failure message as the calculation data.
bool SaveReportText(const std::string& fileName) {
    const TRichEdit& report = Form1().RichEdit1;
    std::string text;
    for (int line = 0; line < report.LineCount(); ++line) text += report.Line(line) + "\n";
    if (SaveTextInPlace(fileName, text)) return true;
    ReportFileFailure(message_text::CannotWrite, fileName);
    return false;
}

}  // namespace tubalyx
