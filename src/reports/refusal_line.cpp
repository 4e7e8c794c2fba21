#include "reports/refusal_line.h"

#include <string>

#include "numerics/report_format.h"
#include "numerics/text_utils.h"
#include "reports/report_block.h"
#include "reports/report_window.h"
#include "texts/language_text.h"
#include "texts/refusal_texts.h"

namespace tubalyx {

namespace {

constexpr double kKiloPerUnit = 0.001;
// A typed text is echoed up to this many characters.
constexpr int kLongestEcho = 40;
// The characters of a report line the window shows whole at the report's size.
constexpr int kWholeLineChars = 63;

std::string Trimmed(const std::string& text) { return text.substr(text.find_first_not_of(' ')); }

std::string Number(double value) { return Trimmed(FormatFixed(value, kReportDigits)); }

std::string FigureText(const RefusalFigure& figure) {
    switch (figure.unit) {
        case FigureUnit::Plain: return Number(figure.value);
        case FigureUnit::Metre: return Number(figure.value) + " m";
        case FigureUnit::Millimetre: return Number(figure.value) + " mm";
        case FigureUnit::Pascal: return Number(kKiloPerUnit * figure.value) + " kPa";
        case FigureUnit::MetrePerSecond: return Number(figure.value) + " m/s";
        case FigureUnit::Celsius: return Number(figure.value) + " C";
        case FigureUnit::Text: return OneLineEcho(figure.text, kLongestEcho);
        case FigureUnit::PlainAtMost: return Trimmed(FormatFixedRoundedDown(figure.value, kReportDigits));
    }
    return {};
}

}  // namespace

std::string RefusalLineText(const Refusal& refusal) {
    const LangText* text = refusal_text::RefusalText(refusal.reason);
    if (!text) return {};
    std::string line = ByLanguage(*text);
    for (int i = 0; i < kRefusalFigures; ++i) {
        const std::string mark = "{" + std::to_string(i + 1) + "}";
        if (const auto at = line.find(mark); at != std::string::npos)
            line.replace(at, mark.size(), FigureText(refusal.figures[i]));
    }
    return line;
}

void WriteRefusalLine(const Refusal& refusal) {
    if (refusal.reason == RefusalReason::None) return;
    // A reason with its figures runs longer than a report line: it is written smaller, so that
    // the window shows it whole, as a line of 63 characters at the report's size.
    const std::string text = RefusalLineText(refusal);
    ReportBlock block;
    LineFormat format = RedLine();
    if (Utf8Length(text) > kWholeLineChars) format.size = SizeWithin63(block.StartSize(), text);
    block.Add(text, format);
    block.Flush();
}

}  // namespace tubalyx
