#include "Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// One row describes a verb that takes only numbers. A new verb of that sort needs a row in the
// table and a case in the runner's switch.
struct Grammar {
    const char* name;
    Kind kind;
    int numbers;       // required numbers
    int optional = 0;  // optional numbers after them
    // When set, each number must be whole and from 0 to kMaxFrames.
    bool integers = false;
};

constexpr Grammar kGrammar[] = {
    {"wait", Kind::Wait, 1},
    {"frames", Kind::Frames, 1, 0, true},
    {"down", Kind::Down, 2},
    {"move", Kind::Move, 2},
    {"up", Kind::Up, 2},
    {"tap", Kind::Tap, 2},
    {"drag", Kind::Drag, 4, 1},
    {"background", Kind::Background, 0},
    {"foreground", Kind::Foreground, 0},
    {"dump", Kind::Dump, 0},
    {"quit", Kind::Quit, 0},
};

// Splits at white space, so a shot's file name cannot contain a space, and the carriage return of
// a Windows line ending disappears.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The most frames one command may advance; `wait` is held to the same in seconds.
constexpr double kMaxFrames = 1e7;
// About 166666.67 seconds; the error message cuts it to 166666.
constexpr double kMaxSeconds = kMaxFrames / 60;
// Points beyond this are far off any screen (and would not even fit a float).
constexpr double kMaxCoordinate = 1e6;

// The whole word must be a number: "12px" stops at the p and fails. errno is cleared first because
// strtod sets it only on an error, such as the overflow of "1e999". strtod also reads "inf" and
// "nan", which isfinite turns away.
bool toNumber(const std::string& text, bool integer, double& out) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(value))
        return false;
    // "1e3" passes as 1000, while "2.5" and "-1" fail.
    if (integer && (value != std::floor(value) || value < 0 || value > kMaxFrames)) return false;
    out = value;
    return true;
}

// "" when the value is in range for its place, else why not.
std::string outOfRange(Kind kind, int position, double value) {
    // Positions count from 1, as the words after the verb do.
    if (kind == Kind::Wait && (value < 0 || value > kMaxSeconds))
        return "wait takes 0 to " + std::to_string(int(kMaxSeconds)) + " seconds";
    // The runner divides by the step count, so 0 must not get through.
    if (kind == Kind::Drag && position == 5 && value < 1) return "drag takes at least 1 step";
    if (kind != Kind::Wait && kind != Kind::Frames && !(kind == Kind::Drag && position == 5) &&
        std::fabs(value) > kMaxCoordinate)
        return "points go from -1000000 to 1000000";
    return {};
}

const Grammar* grammarOf(const std::string& verb) {
    for (const Grammar& g : kGrammar)
        if (verb == g.name) return &g;
    return nullptr;
}

// Adds the number at `position` on a line to the command; "" when it is fine, else the message.
std::string addNumber(const Grammar& g, const std::string& word, int position, ScriptCommand& cmd) {
    // drag's optional step count is a whole number like frames.
    const bool integer = g.integers || (g.kind == Kind::Drag && position == 5);
    double value = 0;
    std::string bad = "bad number \"" + word + "\"";
    if (!toNumber(word, integer, value)) return bad;
    if (std::string why = outOfRange(g.kind, position, value); !why.empty())
        return bad + ": " + why;
    cmd.numbers.push_back(value);
    return {};
}

// Checks one line's words against the grammar; "" when it is fine, else the message.
std::string parseLine(const std::vector<std::string>& w, ScriptCommand& cmd) {
    const std::string& verb = w[0];
    if (verb == "key") {
        if (w.size() != 2 || w[1] != "back") return "expected \"key back\"";
        cmd.kind = Kind::KeyBack;
        return {};
    }
    if (verb == "shot") {
        if (w.size() != 2) return "shot needs one file name";
        cmd.kind = Kind::Shot;
        cmd.file = w[1];
        return {};
    }
    const Grammar* g = grammarOf(verb);
    if (!g) return "unknown command \"" + verb + "\"";
    const int given = int(w.size()) - 1;
    if (given < g->numbers || given > g->numbers + g->optional)
        return verb + " takes " + std::to_string(g->numbers) +
               (g->optional ? " or " + std::to_string(g->numbers + g->optional) : "") + " numbers";
    cmd.kind = g->kind;
    for (int i = 1; i <= given; ++i)
        if (std::string message = addNumber(*g, w[std::size_t(i)], i, cmd); !message.empty())
            return message;
    return {};
}

}  // namespace

bool parseScript(const std::string& name, const std::string& text, std::vector<ScriptCommand>& out,
                 std::string& error) {
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A '#' cuts the line wherever it stands, even inside a file name.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        const auto w = words(line);
        if (w.empty()) continue;
        // Quit only fills the place until parseLine sets the real kind.
        ScriptCommand cmd{Kind::Quit, {}, {}, number};
        if (std::string message = parseLine(w, cmd); !message.empty()) {
            // Once, as the script is refused.
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
            error = name + ":" + std::to_string(number) + ": " + message;
            return false;
        }
        // Commands are added as they are read, so after a fault the list still holds those of the
        // lines before it.
        out.push_back(std::move(cmd));
    }
    return true;
}

bool loadScript(const std::string& path, std::vector<ScriptCommand>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ":0: cannot read the script: " + std::strerror(errno);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseScript(path, text.str(), out, error);
}
