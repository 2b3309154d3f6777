// Lints and format-checks the repository's Python with ruff's WebAssembly build and the root
// ruff.toml; exits 1 on any finding. --fix applies ruff's fixes and formatter instead.
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { PositionEncoding, Workspace } from "@astral-sh/ruff-wasm-nodejs";

const fix = process.argv.includes("--fix");
const root = execFileSync("git", ["rev-parse", "--show-toplevel"], { encoding: "utf8" }).trim();
process.chdir(root);

// Node reads no TOML; Python's own tomllib turns the configuration into the object ruff takes.
function settings() {
    const toJson = "import json, sys, tomllib; json.dump(tomllib.load(sys.stdin.buffer), sys.stdout)";
    return JSON.parse(execFileSync("python3", ["-c", toJson], { input: readFileSync("ruff.toml") }));
}

function pythonFiles() {
    return execFileSync("git", ["ls-files", "-z", "--", "*.py"], { encoding: "utf8" })
        .split("\0")
        .filter(Boolean);
}

// Ruff counts rows and columns from 1, columns in UTF-16 code units as JavaScript strings do.
function offsetOf(lineStarts, { row, column }) {
    return lineStarts[row - 1] + column - 1;
}

function lineStartsOf(text) {
    const starts = [0];
    for (let i = 0; i < text.length; i++) if (text[i] === "\n") starts.push(i + 1);
    starts.push(text.length);
    return starts;
}

// Applies the fixes that do not overlap, last first; the caller checks again for the rest.
function applyFixes(text, diagnostics) {
    const starts = lineStartsOf(text);
    const edits = diagnostics
        .filter((d) => d.fix)
        .flatMap((d) => d.fix.edits)
        .map((e) => ({
            from: offsetOf(starts, e.location),
            to: offsetOf(starts, e.end_location),
            content: e.content ?? "",
        }))
        .sort((a, b) => b.from - a.from);
    let result = text;
    let floor = Infinity;
    for (const e of edits) {
        if (e.to > floor) continue;
        result = result.slice(0, e.from) + e.content + result.slice(e.to);
        floor = e.from;
    }
    return result;
}

function fixFile(workspace, path) {
    let text = readFileSync(path, "utf8");
    for (let round = 0; round < 10; round++) {
        const next = applyFixes(text, workspace.check(text));
        if (next === text) break;
        text = next;
    }
    writeFileSync(path, workspace.format(text));
}

function report(workspace, path) {
    const text = readFileSync(path, "utf8");
    const findings = workspace.check(text).map((d) => {
        const at = `${path}:${d.start_location.row}:${d.start_location.column}`;
        return { code: d.code ?? "syntax", line: `${at}: ${d.code ?? ""} ${d.message}` };
    });
    if (workspace.format(text) !== text) findings.push({ code: "format", line: `${path}: not formatted` });
    return findings;
}

const workspace = new Workspace(settings(), PositionEncoding.Utf16);
const files = pythonFiles();
if (fix) {
    files.forEach((path) => fixFile(workspace, path));
    process.exit(0);
}
const findings = files.flatMap((path) => report(workspace, path));
findings.forEach((f) => console.log(f.line));
if (findings.length) {
    const counts = new Map();
    findings.forEach((f) => counts.set(f.code, (counts.get(f.code) ?? 0) + 1));
    console.log(`check-style: ruff ${Workspace.version()} findings per rule:`);
    [...counts].sort((a, b) => b[1] - a[1]).forEach(([code, n]) => console.log(`${String(n).padStart(7)} ${code}`));
    process.exit(1);
}
