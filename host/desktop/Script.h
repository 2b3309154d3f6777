#pragma once
// The headless runner's script: one command a line, '#' starts a comment.
#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Down,
        Move,
        Up,
        Tap,
        Drag,
        KeyBack,
        Background,
        Foreground,
        Shot,
        Dump,
        Quit
    };
    Kind kind;
    std::vector<double> numbers;
    std::string file;  // for shot
    int line = 0;
};

// Reads and checks the whole script; on the first fault returns false with "FILE:LINE: message".
bool loadScript(const std::string& path, std::vector<ScriptCommand>& out, std::string& error);
bool parseScript(const std::string& name, const std::string& text, std::vector<ScriptCommand>& out,
                 std::string& error);
