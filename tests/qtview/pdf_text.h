#pragma once
// The printed report read back from its PDF by pdftotext, and texts compared word by word, whatever
// lines the words stand on.
#include <QProcess>
#include <QString>
#include <string>

namespace tubalyx::testsupport {

// The text with every run of blanks, tabs and line ends made one blank, ends trimmed.
inline std::string OneBlankBetweenWords(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// The text of an A4 PDF within each page less its right margin (a tenth of the width, as on the
// left), at 72 points per inch (595 x 842), its lines laid out as printed; empty when pdftotext
// fails.
inline std::string PdfTextWithinMargins(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", "-r", "72", "-x", "0", "-y", "0", "-W", "536", "-H", "842", pdf, "-"});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).toStdString();
}

}  // namespace tubalyx::testsupport
