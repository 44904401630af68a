/*
 * Checks the host's table of callable methods, found by class, name and signature together.
 * callStatic reports whether a method was found and run. Tests share one Host instance, so the
 * fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include "eng/platform/Host.h"

namespace {

class HostTest : public ::testing::Test {
protected:
    void TearDown() override { host.clear(); }
    eng::Host& host = eng::Host::instance();
};

TEST_F(HostTest, MissingMethodDoesNothing) {
    int calls = 0;
    host.registerStatic("app/Main", "sendMail", "()V", [&] { ++calls; });
    struct Case {
        const char* cls;
        const char* name;
        const char* sig;
    };
    // Each row differs from the registered method in one part: the class, the letter case of the
    // name, or the signature.
    const Case misses[] = {{"app/Other", "sendMail", "()V"},
                           {"app/Main", "sendmail", "()V"},
                           {"app/Main", "sendMail", "(I)V"}};
    for (const Case& c : misses)
        EXPECT_FALSE(host.callStatic(c.cls, c.name, c.sig)) << c.name;
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(host.callStatic("app/Main", "sendMail", "()V"));
    EXPECT_EQ(calls, 1);
}

TEST_F(HostTest, RegistrationReplacesAndUnregisters) {
    int first = 0, second = 0;
    // The second registration under the same key takes the place of the first, so only second is
    // counted.
    host.registerStatic("A", "m", "()V", [&] { ++first; });
    host.registerStatic("A", "m", "()V", [&] { ++second; });
    EXPECT_TRUE(host.callStatic("A", "m", "()V"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    host.unregisterStatic("A", "m", "()V");
    EXPECT_FALSE(host.hasStatic("A", "m", "()V"));
    EXPECT_FALSE(host.callStatic("A", "m", "()V"));
}

TEST_F(HostTest, MethodMayUnregisterItselfWhileRunning) {
    int calls = 0;
    // The callback removes its own entry while it is running, so callStatic must cope with the
    // entry vanishing before the call returns. The second call finds nothing.
    host.registerStatic("A", "once", "()V", [&] {
        ++calls;
        host.unregisterStatic("A", "once", "()V");
    });
    EXPECT_TRUE(host.callStatic("A", "once", "()V"));
    EXPECT_FALSE(host.callStatic("A", "once", "()V"));
    EXPECT_EQ(calls, 1);
}

}  // namespace
