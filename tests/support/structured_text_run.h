#pragma once
// Runs the code of a generated density block as a controller would, for the tests that check
// what the code computes rather than how it reads: assignments of real expressions (+ - * /,
// parentheses, the functions ln and sqrt) and IF / ELSIF / ELSE / END_IF chains on one "<" or
// ">" comparison each. Names compare without case, as in ST, and are kept in lower case. It is
// no compiler: a construct it does not know comes back as the problem text, which fails the
// calling test.
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace tubalyx::sttest {

using Variables = std::map<std::string, double>;

namespace detail {

inline std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

inline std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One expression over the variables, read by recursive descent; `problem` tells what failed.
class Expression {
public:
    Expression(const std::string& text, const Variables& vars, std::string& problem)
        : text_(Lower(text)), vars_(vars), problem_(problem) {}

    double Value() {
        const double v = Sum();
        Blanks();
        if (at_ != text_.size() && problem_.empty()) problem_ = "unread text: " + text_.substr(at_);
        return v;
    }

private:
    void Blanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    bool Take(char c) {
        Blanks();
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    double Sum() {
        double v = Product();
        for (;;) {
            if (Take('+'))
                v += Product();
            else if (Take('-'))
                v -= Product();
            else
                return v;
        }
    }
    double Product() {
        double v = Factor();
        for (;;) {
            if (Take('*'))
                v *= Factor();
            else if (Take('/'))
                v /= Factor();
            else
                return v;
        }
    }
    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double v = Sum();
            if (!Take(')')) problem_ = "')' missing";
            return v;
        }
        if (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.')) {
            std::size_t used = 0;
            const double v = std::stod(text_.substr(at_), &used);
            at_ += used;
            return v;
        }
        std::string name;
        while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_'))
            name.push_back(text_[at_++]);
        if (Take('(')) {
            const double x = Sum();
            if (!Take(')')) problem_ = "')' missing";
            if (name == "ln") return std::log(x);
            if (name == "sqrt") return std::sqrt(x);
            problem_ = "unknown function '" + name + "'";
            return 0.0;
        }
        const auto found = vars_.find(name);
        if (found != vars_.end()) return found->second;
        problem_ = "unknown name '" + name + "' at " + text_.substr(at_);
        return 0.0;
    }

    std::string text_;
    const Variables& vars_;
    std::string& problem_;
    std::size_t at_ = 0;
};

}  // namespace detail

// The statements of the first block in the report window's lines: after "BEGIN" (Siemens) or
// after the "*)" that closes the ABB declarations, up to END_FUNCTION_BLOCK or a comment.
inline std::vector<std::string> CodePart(const std::vector<std::string>& lines) {
    std::size_t start = lines.size();
    for (std::size_t i = 0; i < lines.size() && start == lines.size(); ++i) {
        const std::string l = detail::Lower(detail::Trim(lines[i]));
        if (l == "begin" || (l == "*)" && i > 0 && lines[i - 1].starts_with("4."))) start = i + 1;
    }
    std::vector<std::string> code;
    for (std::size_t i = start; i < lines.size(); ++i) {
        const std::string l = detail::Trim(lines[i]);
        if (detail::Lower(l) == "end_function_block" || l.starts_with("(*")) break;
        code.push_back(l);
    }
    return code;
}

// Runs the statements of CodePart from `vars`, which it updates; the first problem met, or ""
// when every line ran.
inline std::string RunCode(const std::vector<std::string>& code, Variables& vars) {
    struct Chain {
        bool taken;   // one of its branches has run (or the chain's surroundings do not)
        bool active;  // the current branch runs
    };
    std::vector<Chain> chains;
    std::string problem;
    // "IF a<b then" or "IF a>b then" from `from`: whether it holds.
    const auto holds = [&](const std::string& line, std::size_t from) {
        const std::size_t op = line.find_first_of("<>", from), then = detail::Lower(line).rfind(" then");
        if (op == std::string::npos || then == std::string::npos || then < op) {
            problem = "no 'a<b then' or 'a>b then'";
            return false;
        }
        const double a = detail::Expression(line.substr(from, op - from), vars, problem).Value();
        const double b = detail::Expression(line.substr(op + 1, then - op - 1), vars, problem).Value();
        return line[op] == '<' ? a < b : a > b;
    };
    for (const std::string& line : code) {
        const std::string lower = detail::Lower(line);
        const bool running = chains.empty() || chains.back().active;
        if (lower.starts_with("if ")) {
            const bool h = running && holds(line, 3);
            chains.push_back({!running || h, h});
        } else if (lower.starts_with("elsif ") || lower == "else") {
            if (chains.empty()) return "outside IF: " + line;
            Chain& c = chains.back();
            c.active = !c.taken && (lower == "else" || holds(line, 6));
            c.taken = c.taken || c.active;
        } else if (lower == "end_if;") {
            if (chains.empty()) return "END_IF outside IF";
            chains.pop_back();
        } else if (running) {
            const std::size_t assign = line.find(":=");
            if (assign == std::string::npos || !line.ends_with(";")) return "no assignment: " + line;
            const double v =
                detail::Expression(line.substr(assign + 2, line.size() - assign - 3), vars, problem).Value();
            vars[detail::Lower(detail::Trim(line.substr(0, assign)))] = v;
        }
        if (!problem.empty()) return problem + " in: " + line;
    }
    return chains.empty() ? "" : "IF not closed";
}

}  // namespace tubalyx::sttest
