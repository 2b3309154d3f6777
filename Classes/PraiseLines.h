#pragma once
// The short words of praise the treatment screens say after a finished step, never the same one
// twice in a row.

namespace PraiseLines {

inline constexpr const char* kLines[] = {"great job.m4a", "well done.m4a", "super.m4a",
                                         "you did it.m4a"};

// The next praise line's file: never the one said last, and all four in turn.
const char* next();

}  // namespace PraiseLines
