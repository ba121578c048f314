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
    // A step that fails stops being told, and its failure waits for the
    // part's end: the thread can't be left running under the caller.
    bool stop = false;
    std::exception_ptr stepFailure;
    while (!ended) {
        if (!stop) {
            try {
                stop = !step(done, total);
            } catch (...) {
                stepFailure = std::current_exception();
                stop = true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
    if (stepFailure)
        std::rethrow_exception(stepFailure);
    if (stop)
        throw WorkCancelled();
}
