#include "platform/core/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::SharedLibrary;

using MathFunction = double (*)(double);

double twoMore(double x) {
    return x + 2;
}

// An entry point is the linked function when there is one (nothing is opened then, so even a
// library that does not exist serves), else the library's function of that name.
TEST(SharedLibraryTest, AnEntryPointIsTheLinkedFunctionOrTheLibrarys) {
    struct Case {
        const char* file;
        const char* name;
        MathFunction linked;
        bool complete;
        double atZero;
    };
    for (const Case& c : {Case{"libm.so.6", "cos", nullptr, true, 1.0},
                          Case{"libm.so.6", "no_such_function", nullptr, false, 0},
                          Case{"libno-such-library.so.9", "cos", nullptr, false, 0},
                          Case{"libno-such-library.so.9", "cos", twoMore, true, 2.0}}) {
        SharedLibrary library(c.file);
        MathFunction entry = nullptr;
        if (c.linked)
            library.bind(entry, c.name, c.linked);
        else
            library.bind(entry, c.name, nullptr);
        EXPECT_EQ(library.complete(), c.complete) << c.file << " " << c.name;
        if (c.complete) {
            EXPECT_EQ(entry(0), c.atZero) << c.file << " " << c.name;
        }
    }
}

// One missing entry point leaves the whole table out, however many were found.
TEST(SharedLibraryTest, OneMissingEntryPointMakesTheTableIncomplete) {
    SharedLibrary library("libm.so.6");
    MathFunction cosine = nullptr, missing = nullptr, sine = nullptr;
    library.bind(cosine, "cos", nullptr);
    library.bind(missing, "no_such_function", nullptr);
    library.bind(sine, "sin", nullptr);
    EXPECT_FALSE(library.complete());
    ASSERT_NE(sine, nullptr);
    EXPECT_EQ(sine(0), 0);
}

struct Maths {
    MathFunction cosine;
};
struct FailingStart {
    MathFunction cosine;
};
int fills = 0;

// The table is filled on the first call only, and a failed start counts as a missing library.
TEST(SharedLibraryTest, TheTableIsFilledOnceAndNotKeptWhenItsStartFails) {
    auto fill = [](SharedLibrary& library, Maths& table) {
        ++fills;
        library.bind(table.cosine, "cos", nullptr);
    };
    const Maths* first = SharedLibrary::once<Maths>("libm.so.6", fill);
    const Maths* second = SharedLibrary::once<Maths>("libm.so.6", fill);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(first->cosine(0), 1.0);

    auto bindCosine = [](SharedLibrary& library, FailingStart& table) {
        library.bind(table.cosine, "cos", nullptr);
    };
    auto refuse = [](const FailingStart& table) { return table.cosine(0) != 1.0; };
    EXPECT_EQ(SharedLibrary::once<FailingStart>("libm.so.6", bindCosine, refuse), nullptr);
}

}  // namespace
