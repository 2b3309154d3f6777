#pragma once
// Names each instance of a parameterised test after its case's `name`, so that test names read
// as words and stay the same from build to build.
#include <gtest/gtest.h>

#include <string>

namespace testing_support {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace testing_support
