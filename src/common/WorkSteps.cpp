#include "common/WorkSteps.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

void WaitInSteps(const WorkStep &step, qint64 done, qint64 total, const std::function<void()> &part)
{
    if (!step) {
        part();
        return;
    }
    std::atomic<bool> ended{false};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            part();
        } catch (...) {
            failure = std::current_exception();
        }
        ended = true;
    });
    bool stop = false;
    while (!ended) {
        if (!stop && !step(done, total))
            stop = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
    if (stop)
        throw WorkCancelled();
}
