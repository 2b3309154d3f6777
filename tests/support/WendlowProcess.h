#pragma once
// The built `wendlow` run as its own process, the way a user or a script starts it.
#include <string>

namespace testing_support {

struct ProcessResult {
    int code = -1;    // 124: killed at the time limit
    std::string out;  // standard output and standard error together
    double seconds = 0;
    // The largest resident size any child of this test process has reached so far, this run
    // included (the system keeps only that): a run that needs more than the ones before it
    // raises it.
    long peakKilobytes = 0;
};

// `environment` comes before the command ("NAME=value ..."); the run is killed after
// `limitSeconds`.
ProcessResult runWendlow(const std::string& args, const std::string& environment = "",
                         double limitSeconds = 120);

}  // namespace testing_support
