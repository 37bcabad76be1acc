/*
 * Turns a job for the shared workers into a Wait whose condition polls the job's future.
 */
#include "engine/assets/Background.h"

#include "engine/assets/FileWait.h"
#include "engine/scene/Shared.h"
#include "engine/system/Application.h"

namespace lark {

bool Background::IsDone(const std::shared_future<void>& done) {
    // Waiting first means that the check below, which itself never blocks, finds the job done at
    // the first look.
    if (Shared<Application>().headless) Shared<FileWait>().HoldStillFor(done);
    return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Wait InBackground(std::function<void()> job) {
    return Until([done = Shared<Background>().Add(std::move(job))] { return Background::IsDone(done); });
}

}  // namespace lark
