#include "engine/ProgressFolder.hpp"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets (or, with nullopt, unsets) a variable for the test's length.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~Variable() {
        if (was_) ::setenv(name_, was_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> was_;
};

}  // namespace

// The XDG rule: XDG_DATA_HOME counts only as an absolute path, and without a
// usable HOME the account's home folder stands in; the result is never
// relative to the folder the game was started in.
TEST(ProgressFolderDefault, FollowsTheXdgRule) {
    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_NE(pw, nullptr);
    const std::string account = std::string(pw->pw_dir) + "/.local/share/burger-kitchen";
    struct Case {
        std::optional<std::string> home, xdg;
        std::string expected;
    } cases[] = {
        {"/home/cook", "/data/xdg", "/data/xdg/burger-kitchen"},
        {"/home/cook", std::nullopt, "/home/cook/.local/share/burger-kitchen"},
        {"/home/cook", "", "/home/cook/.local/share/burger-kitchen"},
        {"/home/cook", "relative/share", "/home/cook/.local/share/burger-kitchen"},
        {std::nullopt, "relative/share", account},
        {std::nullopt, std::nullopt, account},
        {"", "/data/xdg", "/data/xdg/burger-kitchen"},
        {"not/absolute", std::nullopt, account},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("HOME=" + c.home.value_or("(unset)") + " XDG_DATA_HOME=" + c.xdg.value_or("(unset)"));
        Variable home("HOME", c.home), xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(ProgressFolder::Default(), c.expected);
    }
}
