// The whole game, with stand-ins for the desktop's opener and mailer that note their arguments.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/system/Files.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace lark {

class DesktopTest : public GameTest {
protected:
    DesktopTest() { setenv("PATH", ((home.Path() / "bin").string() + ":" + std::getenv("PATH")).c_str(), 1); }

    void InstallOpeners(int exitStatus) {
        for (const char* name : {"xdg-open", "xdg-email"}) {
            const std::filesystem::path program = home.Path() / "bin" / name;
            WriteFile(program, fmt::format("#!/bin/sh\nprintf '[%s]' {} \"$@\" > '{}'\nexit {}\n", name,
                                           opened.string(), exitStatus));
            chmod(program.c_str(), 0755);
        }
    }

    // Taps a dialog's button as on a real desktop, where it starts a program, and gives that program's arguments.
    std::string HandOver(const std::string& button) {
        std::filesystem::remove(opened);
        Words words("object \"" + button + "\"");
        const Vec2 point = driver->Await(Target(words));
        Shared<Application>().headless = false;
        driver->Tap(point);
        Shared<Application>().headless = true;
        siginfo_t ended{};
        waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT);
        driver->Wait(.5f);
        return ReadFile(opened).value_or("");
    }

    static std::string TextOf(const std::string& sheet) {
        const auto object = FindObject(sheet);
        return object ? object->FindDescendant("Text")->Get<Label>()->text : "(none)";
    }

    const std::filesystem::path opened = home.Path() / "opened";
};

}  // namespace lark
