/*
 * Hands pictures from the game's thread to a worker through a single slot, with one mutex guarding
 * the slot, the flags and the failure list. The worker encodes and writes outside the lock, so the
 * caller waits only for a free slot or in finish.
 */
#include "ShotWriter.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

using namespace engine;

// thread_ is declared last, so the members run() uses are built before the thread starts.
ShotWriter::ShotWriter() : thread_([this] { run(); }) {}

ShotWriter::~ShotWriter() {
    finish();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ShotWriter::write(std::string file, Image image) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_; });
    waiting_ = Job{std::move(file), std::move(image)};
    changed_.notify_all();
}

bool ShotWriter::finish() {
    std::vector<std::string> failures;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !waiting_ && !busy_; });
        failures.swap(failures_);
    }
    for (const std::string& failure : failures) logAt(LogLevel::Error, "%s", failure.c_str());
    return failures.empty();
}

void ShotWriter::run() {
    std::vector<std::uint8_t> png;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;
        Job job = std::move(*waiting_);
        waiting_.reset();
        // Set under the same lock that empties the slot, so finish cannot take a picture in hand
        // for done.
        busy_ = true;
        changed_.notify_all();
        lock.unlock();
        std::string error;
        const bool written = encodePngRgb(job.image, png, error) &&
                             FileUtils::writeFileAtomically(job.file, png, &error);
        lock.lock();
        busy_ = false;
        if (!written)
            failures_.push_back("shot " + job.file + ": cannot write the picture: " + error);
        changed_.notify_all();
    }
}
